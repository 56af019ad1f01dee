// Built as C++17 (see CMakeLists.txt): ptz.h names hh_mm_ss unqualified
// after using both date and std::chrono, which C++20's own hh_mm_ss makes
// ambiguous. Nothing of C++20 is needed here.
#include "PosixZoneRule.h"

#include <date/ptz.h>

namespace kelvaro {

std::vector<TableOffset> OffsetsOfPosixRule(const std::string& rule) {
    const Posix::time_zone zone{rule};
    return OffsetsOf(zone);
}

}  // namespace kelvaro

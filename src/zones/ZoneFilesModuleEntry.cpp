// The entry of the zone files' module (ZoneFilesEntry.h): its version and the
// reader, under names without C++ mangling so the program can look them up.
#include "KelvaroVersion.h"
#include "ZoneFileOffsets.h"
#include "ZoneFilesEntry.h"

#include <type_traits>

extern "C" {

// The version text is a literal, so its view ends in a NUL.
[[gnu::visibility("default")]] const char* kelvaro_zone_files_version() {
    return kelvaro::KelvaroVersion.data();
}

[[gnu::visibility("default")]] void kelvaro_offsets_of_zone_file(
    const std::string& nameOrPath, std::optional<std::vector<kelvaro::TableOffset>>& offsets) {
    offsets = kelvaro::OffsetsOfZoneFile(nameOrPath);
}

}  // extern "C"

static_assert(
    std::is_same_v<decltype(&kelvaro_offsets_of_zone_file), kelvaro::ZoneFileOffsetsReader>);

// The offsets of a zone file of the system's zone data, read by Google's
// cctz. A zone file lists its changes only up to some year (2037 for
// Debian's) and gives the rest as a POSIX rule at its end; cctz goes on by
// that rule, so daylight saving holds to 2061 and beyond, as the C library
// reads the same file.
#pragma once

#include "ZoneOffsetTable.h"

#include <optional>
#include <string>
#include <vector>

namespace kelvaro {

// The table of a zone by name ("Europe/Berlin", read under the zone data's
// folder) or by absolute path ("/etc/localtime"); none where no zone file is
// there or it cannot be read.
std::optional<std::vector<TableOffset>> OffsetsOfZoneFile(const std::string& nameOrPath);

}  // namespace kelvaro

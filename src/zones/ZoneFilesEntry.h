// The zone files' reader as a module (kelvaro-zone-files.so): what the
// program looks up in it. The module is OffsetsOfZoneFile with cctz behind
// it; the program loads it at its first zone instead of linking cctz, whose
// loading alone (its streams' start-up) costs every start time and memory.
// The types that pass match only within one build, so the module carries
// its version and a module of another version is never called.
#pragma once

#include "ZoneOffsetTable.h"

#include <optional>
#include <string>
#include <vector>

namespace kelvaro {

using ZoneFileOffsetsReader = void (*)(const std::string& nameOrPath,
                                       std::optional<std::vector<TableOffset>>& offsets);

inline constexpr const char* ZoneFilesReaderSymbol = "kelvaro_offsets_of_zone_file";
inline constexpr const char* ZoneFilesVersionSymbol = "kelvaro_zone_files_version";

}  // namespace kelvaro

// OffsetsOfZoneFile for the desktop program: the reader is loaded from its
// module (ZoneFilesEntry.h) at the first zone the program reads, from a place
// fixed relative to the program's own file (never from the working folder or
// the environment), and stays loaded. Where it cannot be loaded, every zone
// file reads as missing, and the reason is written once to the error output.
#include "ZoneFileOffsets.h"
#include "ZoneFilesEntry.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "KelvaroVersion.h"

namespace kelvaro {
namespace {

std::filesystem::path ModulePath() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return (program.parent_path() / KELVARO_ZONE_FILES_FROM_PROGRAM).lexically_normal();
}

ZoneFileOffsetsReader Refuse(std::string_view reason) {
    std::fprintf(stderr,
                 "kelvaro: the zone files' reader cannot be used: %.*s; no zone can be read\n",
                 static_cast<int>(reason.size()), reason.data());
    return nullptr;
}

ZoneFileOffsetsReader Refuse(const std::filesystem::path& module, std::string_view reason) {
    return Refuse(module.string() + ": " + std::string(reason));
}

ZoneFileOffsetsReader LoadReader() {
    const std::filesystem::path module = ModulePath();
    if (module.empty()) return Refuse("the program's own file is unknown");
    // Loaded for the rest of the run: the reader is called as long as the
    // program reads zones.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        // The loader's words name the file.
        return Refuse(why != nullptr ? std::string(why)
                                     : module.string() + ": it cannot be loaded");
    }
    using VersionOf = const char* (*)();
    auto version = reinterpret_cast<VersionOf>(dlsym(handle, ZoneFilesVersionSymbol));
    if (version == nullptr || std::string_view(version()) != KelvaroVersion) {
        return Refuse(module, "it belongs to another version of Kelvaro");
    }
    auto reader = reinterpret_cast<ZoneFileOffsetsReader>(dlsym(handle, ZoneFilesReaderSymbol));
    if (reader == nullptr) return Refuse(module, "it has no reader");
    return reader;
}

}  // namespace

std::optional<std::vector<TableOffset>> OffsetsOfZoneFile(const std::string& nameOrPath) {
    static const ZoneFileOffsetsReader reader = LoadReader();
    if (reader == nullptr) return std::nullopt;
    std::optional<std::vector<TableOffset>> offsets;
    reader(nameOrPath, offsets);
    return offsets;
}

}  // namespace kelvaro

// The gettext calls. The catalog folder comes from the build, never from
// input: the locale folder at its place relative to the program's own file
// (KELVARO_CALC_LOCALE_FROM_PROGRAM, so a build runs as it stands and an
// installed tree may move), else the installed folder (KELVARO_CALC_LOCALEDIR).
#include "Words.h"

#include <libintl.h>
#include <clocale>
#include <filesystem>
#include <system_error>

namespace kelvaro::cli {
namespace {

std::string CatalogFolder() {
    std::error_code error;
    // The kernel's name for the running program's file: not an argument or
    // an environment variable that a caller could point elsewhere.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path folder =
            (program.parent_path() / KELVARO_CALC_LOCALE_FROM_PROGRAM).lexically_normal();
        if (std::filesystem::is_directory(folder, error)) return folder.string();
    }
    return KELVARO_CALC_LOCALEDIR;
}

}  // namespace

void StartTranslations() {
    std::setlocale(LC_MESSAGES, "");
    bindtextdomain(TextDomain, CatalogFolder().c_str());
    bind_textdomain_codeset(TextDomain, "UTF-8");
}

std::string_view Tr(const char* message) { return dgettext(TextDomain, message); }

std::string Filled(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    text.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            text += values[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string TrFilled(const char* message, const std::vector<std::string>& values) {
    return Filled(Tr(message), values);
}

std::string TrFilled(const char* message, std::initializer_list<std::string_view> values) {
    return Filled(Tr(message), std::vector<std::string>(values.begin(), values.end()));
}

std::size_t TerminalWidth(std::string_view utf8) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = lead < 0x80   ? lead
                        : lead < 0xE0 ? lead & 0x1F
                        : lead < 0xF0 ? lead & 0x0F
                                      : lead & 0x07;
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        // CJK ideographs, their punctuation and the full-width forms.
        const bool wide =
            (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
            (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
            (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
            (code >= 0xFFE0 && code <= 0xFFE6);
        width += wide ? 2 : 1;
        i += length;
    }
    return width;
}

}  // namespace kelvaro::cli

// The gettext calls. The catalog folder comes from the build
// (KELVARO_CALC_LOCALEDIR, the installed locale folder), never from input.
#include "Words.h"

#include <libintl.h>
#include <clocale>

namespace kelvaro::cli {

void StartTranslations() {
    std::setlocale(LC_MESSAGES, "");
    bindtextdomain(TextDomain, KELVARO_CALC_LOCALEDIR);
    bind_textdomain_codeset(TextDomain, "UTF-8");
}

std::string_view Tr(const char* message) { return dgettext(TextDomain, message); }

std::string TrFilled(const char* message, std::initializer_list<std::string_view> values) {
    const std::string_view pattern = Tr(message);
    std::string text;
    text.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            text += values.begin()[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace kelvaro::cli

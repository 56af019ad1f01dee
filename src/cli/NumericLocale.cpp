// The locale is switched on only to read its separator and then set back to
// "C", so no printf of the program's output ever writes a comma.
#include "NumericLocale.h"

#include <clocale>

namespace kelvaro::cli {

std::string LocaleDecimalSeparator() {
    std::string separator(".");
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const std::lconv* conventions = std::localeconv();
        if (conventions != nullptr && conventions->decimal_point != nullptr &&
            conventions->decimal_point[0] != '\0') {
            separator = conventions->decimal_point;
        }
    }
    std::setlocale(LC_NUMERIC, "C");
    return separator;
}

}  // namespace kelvaro::cli

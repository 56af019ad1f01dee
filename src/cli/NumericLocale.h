// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, LANG), for
// numbers typed on the command line the way the user writes them. Output
// stays in the C locale: scripts read it.
#pragma once

#include <string>

namespace kelvaro::cli {

// "," in a German locale, "." in the C locale or when the locale is unknown.
std::string LocaleDecimalSeparator();

}  // namespace kelvaro::cli

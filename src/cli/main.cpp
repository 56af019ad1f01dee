// kelvaro-calc: the command-line twin of the Kelvaro window. Hands the
// arguments, the standard streams and the system's local clock to the
// command runner, with the locale's decimal separator for a typed longitude,
// after the messages' language is taken from the environment.
#include "Commands.h"
#include "NumericLocale.h"
#include "Words.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    kelvaro::cli::StartTranslations();
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    const std::string separator = kelvaro::cli::LocaleDecimalSeparator();
    return kelvaro::cli::RunCommandLine(args, stdin, stdout, stderr, kelvaro::SystemUtcNow,
                                        separator);
}

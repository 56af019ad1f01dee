// kelvaro-calc's words for people (help, messages, the text output's words)
// in one translatable place, through GNU gettext's text domain
// "kelvaro-calc". What scripts read (JSON keys, CSV headers, iCalendar
// names) never passes through here. Where no catalog is installed every
// message is its own text, so the output stays as it is.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::cli {

inline constexpr const char* TextDomain = "kelvaro-calc";

// Binds the text domain to the installed catalogs (in UTF-8) and takes the
// language of messages from the environment: LC_MESSAGES only, so numbers
// are written as they always were.
void StartTranslations();

// The message in the user's language, or the message itself.
std::string_view Tr(const char* message);

// Tr(message) with %1, %2, ... replaced by the values in order; a translator
// may move them within the sentence.
std::string TrFilled(const char* message, std::initializer_list<std::string_view> values);

// `pattern` with %1, %2, ... replaced by the values in order, untranslated:
// for the English texts that programs read (JSON).
std::string Filled(std::string_view pattern, const std::vector<std::string>& values);
// Filled(Tr(message), values).
std::string TrFilled(const char* message, const std::vector<std::string>& values);

// The number of columns a text takes on a terminal: one per character, two
// for the wide characters of East Asian scripts, so that columns of
// translated words stay in line.
std::size_t TerminalWidth(std::string_view utf8);

// Marks a message kept in a constant for the catalog; Tr translates it where
// it is shown.
constexpr const char* Untranslated(const char* message) { return message; }

}  // namespace kelvaro::cli

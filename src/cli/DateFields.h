// DATE arguments and batch dates: "YEAR-MONTH-DAY" split into the three box
// texts of the YEAR, MONTH and DAY steps. The fields are not interpreted here;
// each step converts and range-tests its own text, so "2003--6" leaves the
// month box empty (it takes today's month) and "2003-12-x" fails in DAY.
#pragma once

#include "Words.h"

#include <optional>
#include <string_view>

namespace kelvaro::cli {

struct DateFields {
    std::string_view Year;
    std::string_view Month;
    std::string_view Day;
};

// Exactly two '-' separate exactly three fields; anything else has no fields.
// A year can therefore never be given with a sign ("-1-2-3" has four fields).
std::optional<DateFields> SplitDate(std::string_view text);

// Batch writes it into its JSON as it stands; standard error gets Tr's.
inline constexpr const char* DateFormMessage =
    Untranslated("DATE must have the form YEAR-MONTH-DAY, such as 2003-12-6");

}  // namespace kelvaro::cli

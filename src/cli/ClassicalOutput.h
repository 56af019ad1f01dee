// kelvaro-calc's words for the organ clock's classical points of a period,
// read from the core's one table by the period's meridian.
#pragma once

#include <cstdint>
#include <string>

namespace kelvaro::cli {

// "classical points: horary LU 8, sedation LU 5, tonification of Liver LR 8".
std::string ClassicalText(std::int32_t meridian);

// ,"horary":{"organ":"Lung","horary":"LU 8","sedation":"LU 5",
// "tonification_of":{"organ":"Liver","point":"LR 8"}} as a further member.
void AppendClassicalJson(std::string& out, std::int32_t meridian);

}  // namespace kelvaro::cli

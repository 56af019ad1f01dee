// The rows of a view as a CSV table (RFC 4180: CRLF line ends, a header row,
// fields quoted where they hold a comma, a quote or a line end), UTF-8.
#pragma once

#include "ExportRows.h"

#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

// date,weekday,from,to,hour_code,meridian,point, then hand and side for each
// chosen person (woman_hand,woman_side,man_hand,man_side), utc_offset, and
// with a `patient` named a last column `patient` with that name on each row.
std::string CsvTableOf(const std::vector<ScheduleRow>& rows, Persons persons,
                       std::string_view patient = {});

}  // namespace kelvaro

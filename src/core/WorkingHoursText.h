// Working hours as one line of text, read and written the same way by
// kelvaro-calc's --hours and the Planner's settings:
//   "mon-fri 09:00-12:30,14:00-18:00; sat 09:00-12:00"
// Groups are separated by ';'; a group is its days (a day, "mon-fri", or a
// list "mon,wed") then its ranges of clock time separated by ','. A range
// ends at a reading after its start; "24:00" ends a day. Ranges of one day
// may touch but not overlap. A problem names the part it could not read, so
// each front end words it in its own language.
#pragma once

#include "WorkingHours.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

enum class HoursProblem {
    None,
    Empty,            // no ranges at all
    UnknownDay,       // a day that is not mon..sun
    NoRanges,         // days without ranges
    BadRange,         // not "HH:MM-HH:MM"
    EndsBeforeStart,  // a range that does not end after it starts
    Overlaps,         // two ranges of one day share minutes
};

struct HoursReading {
    std::optional<WorkingWeek> Week;
    HoursProblem Problem = HoursProblem::None;
    std::string Part;  // the text the problem is about
};

// A whole week.
HoursReading ReadWorkingHours(std::string_view text);
// The ranges of one day: "09:00-12:30, 14:00-18:00", or empty for none.
// The week it gives holds them on Monday.
HoursReading ReadDayRanges(std::string_view text);

// The week as ReadWorkingHours reads it back; days with the same ranges
// share a group, in order from Monday.
std::string WorkingHoursText(const WorkingWeek& week);
// "09:00-12:30,14:00-18:00".
std::string DayRangesText(const std::vector<ClockRange>& ranges);
// "09:00-12:30".
std::string ClockRangeText(const ClockRange& range);

}  // namespace kelvaro

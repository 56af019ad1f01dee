// The practice's working hours and the one rule that keeps the part of an
// opening inside them. A week names, for each weekday, ranges of clock
// readings in the plan's zone; an opening (a row of the timeline, real
// minutes) keeps the minutes whose clock reading lies in a range of that
// reading's weekday. On a switch of the clocks only the readings that occur
// count: a skipped reading has no minutes, and a repeated one counts once,
// in its first pass. By the sun the same, for the hours are read by the
// clock whatever basis the periods follow.
#pragma once

#include "DaySchedule.h"
#include "Timeline.h"
#include "ZoneRules.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kelvaro {

// Clock readings of a day from First up to, not including, End (minutes
// 0..1440, so 24:00 ends a range at midnight).
struct ClockRange {
    std::int32_t First = 0;
    std::int32_t End = 0;

    friend bool operator==(const ClockRange&, const ClockRange&) = default;
};

inline constexpr std::int32_t DaysPerWeek = 7;

struct WorkingWeek {
    // Monday (index 0) to Sunday, each in time order and apart.
    std::array<std::vector<ClockRange>, DaysPerWeek> Days;

    bool Empty() const;
    // Whether the clock reading `minuteOfDay` of a weekday (1 Monday .. 7
    // Sunday, as WeekdayOf counts) lies in a range.
    bool Holds(std::int32_t weekday, std::int32_t minuteOfDay) const;

    friend bool operator==(const WorkingWeek&, const WorkingWeek&) = default;
};

// The part of an opening inside the hours: the row with its real start, end
// and clock readings cut to the part, and the whole opening it came from.
struct WorkingOpening {
    ScheduleRow Part;
    ScheduleRow Whole;
};

// The parts of `openings` (rows of the timeline in time order) inside the
// hours, in time order; parts shorter than `leastMinutes` are dropped. A
// part never crosses a clock midnight, so each is a row of one clock date.
std::vector<WorkingOpening> WithinHours(const std::vector<ScheduleRow>& openings,
                                        const WorkingWeek& week, const ZoneRules& zone,
                                        const TimeBasis& basis, std::int32_t leastMinutes = 0);

}  // namespace kelvaro

// A moment as the command line reports it: the accepted date and time, the
// four codes, the summary lines and the active point for Woman and for Man.
// Filled from the accepted date and time (at, now, batch) or from table
// entries (day, find); the JSON and text writers read it.
#pragma once

#include "ActivePoint.h"
#include "CalculationState.h"
#include "CalendarDate.h"
#include "MomentQuery.h"
#include "PointLabels.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro::cli {

// What one picture window would show for one person.
struct PersonPoint {
    ActivePoint Point;       // hand, side, window, point and its place on the picture
    std::string_view Label;  // three characters, a two-character label keeps its blank
    std::string LabelLine;
    std::string MeridianLine;
    std::string MarkerFlag;  // "1" or "0"
};

// With --solar: the true solar date and time whose codes the moment shows.
struct SolarMoment {
    CalendarDate Date;
    std::int32_t Minute = 0;
    double Longitude = 0.0;
};

// The other pass of a reading that the clocks repeat.
struct OtherPass {
    std::int32_t UtcOffset = 0;  // minutes east of UTC
    std::string HourCode;
    PersonPoint Woman;
    PersonPoint Man;
};

struct Moment {
    std::int32_t Year = 0;
    std::int32_t Month = 0;
    std::int32_t Day = 0;
    std::int32_t Hours = 0;
    std::int32_t Minutes = 0;
    std::string YearPair;
    std::string MonthPair;
    std::string DayPair;
    std::string HourCode;
    std::array<std::string, 4> Lines;
    PersonPoint Woman;
    PersonPoint Man;
    std::optional<SolarMoment> Solar;
    // Where the clocks switch: a reading that does not occur, or that
    // occurs twice (this moment is its first pass), and a line that says so.
    bool Occurs = true;
    // The reading occurs twice; batch says so without the other pass.
    bool Ambiguous = false;
    std::optional<OtherPass> Other;
    std::string SwitchNote;
};

// The codes, summary lines and both persons' points of an accepted date and
// minute (a clock reading after the steps, or the sun's), as the window's
// buttons show them. The moment is overwritten in place so that a batch run
// reuses its buffers.
void DescribeMoment(const DayMinute& reading, Moment& moment);

// The same from the moment query's answer at an instant (its period's codes,
// which by the sun are the sun's), with the clock's reading as the moment's.
void DescribeAnswer(const MomentAnswer& answer, Moment& moment);

// The person data of a point, for moments, schedules and searches.
PersonPoint PersonPointOf(const ActivePoint& point);

}  // namespace kelvaro::cli

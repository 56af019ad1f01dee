// What is active now and what comes next, for the Now strip, the Day
// table's current row and the reminders: read from the core's timeline at
// the clock's instant, by the clock or by the sun.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "PlannerDates.h"
#include "PlannerTime.h"
#include "Timeline.h"

namespace kelvaro {

// The last minutes of a period in which the Planner says what comes next.
inline constexpr std::int64_t NearChangeMinutes = 5;

struct NowPeriod {
    UtcMinute Now = 0;
    // The interval holding now, and the first one after it whose period
    // differs (a period cut by a switch of the clocks goes on); none
    // outside the range.
    std::optional<TimelineInterval> Current;
    std::optional<TimelineInterval> Next;
    UtcMinute ChangeAt = 0;  // where Next starts: the end of the current period
    // The readings of the current and the next period as a whole, each run
    // of them: a period cut by a switch of the clocks is named by all its
    // pieces, never by one.
    std::vector<ReadingRun> CurrentRuns;
    std::vector<ReadingRun> NextRuns;

    std::int64_t MinutesLeft() const { return ChangeAt - Now; }
    bool NearChange() const { return Current && Next && MinutesLeft() <= NearChangeMinutes; }
};

NowPeriod NowPeriodAt(UtcMinute now, const PlanTime& time);

// "13:00-14:59" from an interval's clock readings.
QString ClockSpanText(const TimelineInterval& interval);
// "13:00-14:59", "01:00-02:59, 02:00-02:59", "00:00": a period's runs.
QString RunsText(const std::vector<ReadingRun>& runs);
// "15:00": the clock reading of an instant.
QString ClockAtText(UtcMinute instant, const ZoneRules& zone);
// "Woman F3, right hand, back of the fingers; Man F3, left hand, palm".
QString BothPointsText(const PeriodPoints& period);
// The near-change notice: "In 4 minutes (15:00) the point changes to G2";
// empty when the change is further off.
QString NearChangeText(const NowPeriod& now, const ZoneRules& zone);

}  // namespace kelvaro

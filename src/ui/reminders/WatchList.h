// The points the user wants to be reminded of: a point by its label or a
// whole meridian, for the woman, the man or both, so many minutes before it
// opens. Kept in the Planner's settings (PlannerSettings) as one line per
// entry ("F3 man 10", "meridian:4 both 15"), each checked on reading.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "PlannerTime.h"
#include "ReminderTimes.h"
#include "Timeline.h"

namespace kelvaro {

struct WatchItem {
    std::int32_t Point = 0;      // when not a meridian
    std::int32_t Meridian = -1;  // 0..11: every point of it
    bool Woman = false;
    bool Man = true;
    int MinutesAhead = DefaultReminderMinutes;  // 0..LongestReminderMinutes

    bool Matches(std::int32_t point) const;
    friend bool operator==(const WatchItem&, const WatchItem&) = default;
};

// "F3 man 10"; none for a line the Planner does not write.
std::optional<WatchItem> WatchItemOfText(const QString& text);
QString TextOfWatchItem(const WatchItem& item);
// "F3 for a man, 10 minutes before".
QString WatchItemDescription(const WatchItem& item);

struct Reminder {
    UtcMinute At = 0;     // when to remind
    UtcMinute Opens = 0;  // when the point opens
    bool IsMan = false;
    ActivePoint Point;
    int MinutesAhead = 0;
};

// The first reminders due after `after` (the instant last handled): all
// that fall on the earliest minute, from the timeline around that instant.
// A point opens where a person's point differs from the minute before.
std::vector<Reminder> NextReminders(const std::vector<WatchItem>& items, UtcMinute after,
                                    const PlanTime& time);

// Whether a reminder's point, opened by `now`, has stayed the person's
// point from its opening through `now`.
bool PointStillOpen(const Reminder& reminder, UtcMinute now, const PlanTime& time);

// "F3 opens for a man at 13:00 (in 10 minutes): right hand, back of the fingers".
QString ReminderText(const Reminder& reminder, const ZoneRules& zone);
// A reminder told late, at `now`: "F3 opens for a man at 13:00 (in 3
// minutes): ..." before the point opens, "F3 opened for a man at 13:00 (12
// minutes ago): ..." after.
QString LateReminderText(const Reminder& reminder, UtcMinute now, const ZoneRules& zone);

}  // namespace kelvaro

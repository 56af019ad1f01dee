// Reminders are searched over the clock dates from the day before the
// instant to two months after it: a reminder may fall before midnight for a
// point that opens after it, and one point for one person may not open
// again for days.
#include "WatchList.h"

#include <QCoreApplication>
#include <algorithm>
#include <tuple>

#include "CoreTerms.h"
#include "CoreText.h"
#include "MomentQuery.h"
#include "NowPeriod.h"
#include "PlannerDates.h"
#include "PointLabels.h"

namespace kelvaro {

namespace {

// The catalogues' context of this file's texts; lupdate finds them through
// this class's tr().
struct WatchListTexts {
    Q_DECLARE_TR_FUNCTIONS(WatchList)
};

// Marks a saved entry that names a meridian by number, as in "meridian:4 both 10"; an entry
// without it starts with a point label.
const QString MeridianPrefix = QStringLiteral("meridian:");
constexpr std::int32_t Meridians = 12;
constexpr std::int32_t SearchedDays = 62;

// The middle word of a saved entry, one of the three WatchItemOfText accepts. An item with neither
// person set is written as "woman".
QString PersonsWord(const WatchItem& item) {
    if (item.Woman && item.Man) return QStringLiteral("both");
    return item.Man ? QStringLiteral("man") : QStringLiteral("woman");
}

// The window counts as well as the point: the same point in a different window is a new opening.
bool SamePoint(const ActivePoint& a, const ActivePoint& b) {
    return a.PointIndex == b.PointIndex && a.Window == b.Window;
}

}  // namespace

// A Meridian of 0 or more decides alone, and Point is then not looked at.
bool WatchItem::Matches(std::int32_t point) const {
    return Meridian >= 0 ? MeridianOfPoint(point) == Meridian : point == Point;
}

// Reads back what TextOfWatchItem writes: "meridian:4 both 10" gives Meridian 4, both persons and
// 10 minutes. Extra spaces are skipped, but any other number of words, or one word that cannot be
// read, refuses the whole entry.
std::optional<WatchItem> WatchItemOfText(const QString& text) {
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    if (words.size() != 3) {
        return std::nullopt;
    }
    WatchItem item;
    if (words[0].startsWith(MeridianPrefix)) {
        bool read = false;
        item.Meridian = words[0].mid(MeridianPrefix.size()).toInt(&read);
        // A failed toInt gives 0, which is a meridian number too, so `read` has to be checked
        // beside the range.
        if (!read || item.Meridian < 0 || item.Meridian >= Meridians) {
            return std::nullopt;
        }
    } else {
        const std::optional<std::int32_t> point = PointOfLabel(words[0].toStdString());
        if (!point) {
            return std::nullopt;
        }
        item.Point = *point;
    }
    if (words[1] == u"woman" || words[1] == u"man" || words[1] == u"both") {
        // Each person is left out only by the other's word, so "both" sets the two flags.
        item.Woman = words[1] != u"man";
        item.Man = words[1] != u"woman";
    } else {
        return std::nullopt;
    }
    bool read = false;
    item.MinutesAhead = words[2].toInt(&read);
    if (!read || item.MinutesAhead < 0 || item.MinutesAhead > LongestReminderMinutes) {
        return std::nullopt;
    }
    return item;
}

// The meridian is written as its number, not its name, so the saved text does not change with the
// user's language.
QString TextOfWatchItem(const WatchItem& item) {
    const QString what = item.Meridian >= 0 ? MeridianPrefix + QString::number(item.Meridian)
                                            : TextOf(LabelOf(item.Point));
    return QStringLiteral("%1 %2 %3").arg(what, PersonsWord(item)).arg(item.MinutesAhead);
}

QString WatchItemDescription(const WatchItem& item) {
    const QString what =
        item.Meridian >= 0 ? WatchListTexts::tr("Any point of %1").arg(MeridianText(item.Meridian))
                           : TextOf(LabelOf(item.Point));
    const QString who = item.Woman && item.Man ? WatchListTexts::tr("for a woman or a man")
                        : item.Man             ? WatchListTexts::tr("for a man")
                                               : WatchListTexts::tr("for a woman");
    return WatchListTexts::tr("%1 %2, %3 minutes before")
        .arg(what, who, QString::number(item.MinutesAhead));
}

// Gives the reminders that share the earliest instant strictly after `after`, or none when the
// searched dates hold none. Passing that instant back as `after` leads to the next group.
std::vector<Reminder> NextReminders(const std::vector<WatchItem>& items, UtcMinute after,
                                    const PlanTime& time) {
    std::vector<Reminder> found;
    if (items.empty()) {
        return found;
    }
    const CalendarDate date = ClockReadingAt(after, time.Zone).Date;
    const std::optional<CalendarDate> first = AddDays(date, -1);
    const std::optional<CalendarDate> last = AddDays(date, SearchedDays);
    const Timeline timeline = TimelineOf(first ? *first : ClampToRange(date),
                                         last ? *last : LastDate, time.Zone, time.Basis);
    // A point opens where a period starts whose point the one before it
    // did not have; the periods are the moment query's.
    const std::vector<PeriodSpan> periods = PeriodsOf(timeline.Intervals);
    // Starts at 1 because an opening is only seen against the period before it; the extra day in
    // front supplies that period for the openings of the date itself.
    for (std::size_t i = 1; i < periods.size(); ++i) {
        const PeriodSpan& before = periods[i - 1];
        const PeriodSpan& opening = periods[i];
        // Across a gap nothing tells whether the point was already open, so no opening is counted
        // there.
        if (opening.OutsideRange || before.End != opening.Start) {
            continue;
        }
        for (const bool isMan : {false, true}) {
            const ActivePoint& point = opening.Period.For(isMan);
            if (!before.OutsideRange && SamePoint(before.Period.For(isMan), point)) {
                continue;
            }
            for (const WatchItem& item : items) {
                if (!(isMan ? item.Man : item.Woman) || !item.Matches(point.PointIndex)) {
                    continue;
                }
                const UtcMinute at = opening.Start - item.MinutesAhead;
                // `found` holds reminders of one instant only, so its front stands for all. With
                // an opening at minute 1000 and 10 minutes ahead, `at` is 990: kept when `after`
                // is 989, dropped when it is 990.
                if (at <= after || (!found.empty() && at > found.front().At)) {
                    continue;
                }
                // A later opening can ring earlier: one at 1000 with 10 minutes ahead gives 990,
                // one at 1015 with 30 gives 985 and replaces it. The search therefore cannot stop
                // at its first find.
                if (!found.empty() && at < found.front().At) {
                    found.clear();
                }
                found.push_back({at, opening.Start, isMan, point, item.MinutesAhead});
            }
        }
    }
    // One reminder for each opening, even when two entries name its point.
    std::sort(found.begin(), found.end(), [](const Reminder& a, const Reminder& b) {
        // Brings equal openings side by side, as std::unique drops only neighbours. All share one
        // instant, so the same opening also means the same minutes ahead.
        return std::tie(a.Opens, a.IsMan, a.MinutesAhead) <
               std::tie(b.Opens, b.IsMan, b.MinutesAhead);
    });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const Reminder& a, const Reminder& b) {
                                return a.Opens == b.Opens && a.IsMan == b.IsMan;
                            }),
                found.end());
    return found;
}

bool PointStillOpen(const Reminder& reminder, UtcMinute now, const PlanTime& time) {
    if (now < reminder.Opens) {
        return false;
    }
    std::vector<TimelineInterval> since;
    // Ending at now + 1 keeps the span a minute long even when `now` is the opening itself.
    AppendIntervals(reminder.Opens, now + 1, time.Zone, time.Basis, since);
    // std::all_of is true of an empty list, hence the first test. A point that closed and opened
    // again in between does not count as still open.
    return !since.empty() && std::all_of(since.begin(), since.end(), [&](const auto& interval) {
        return !interval.OutsideRange &&
               SamePoint(interval.Period.For(reminder.IsMan), reminder.Point);
    });
}

QString ReminderText(const Reminder& reminder, const ZoneRules& zone) {
    // Plural messages: languages word the count in their own forms.
    const int ahead = reminder.MinutesAhead;
    // tr() puts `ahead` in for %n and picks the plural form by it; the numbered places are filled
    // afterwards.
    return WatchListTexts::tr("%1 opens for a %2 at %3 (in %n minutes): %4, %5", nullptr, ahead)
        .arg(TextOf(LabelOf(reminder.Point.PointIndex)),
             reminder.IsMan ? WatchListTexts::tr("man") : WatchListTexts::tr("woman"),
             ClockAtText(reminder.Opens, zone), HandWordsText(reminder.Point),
             FaceWordsText(reminder.Point));
}

QString LateReminderText(const Reminder& reminder, UtcMinute now, const ZoneRules& zone) {
    // Before the opening, the text counts the minutes really left: opening at 1000 and sent at
    // 993, it says 7, whatever the entry asked for. At the opening minute itself the past wording
    // is used, with 0 minutes.
    if (now < reminder.Opens) {
        Reminder left = reminder;
        left.MinutesAhead = static_cast<int>(reminder.Opens - now);
        return ReminderText(left, zone);
    }
    const int ago = static_cast<int>(now - reminder.Opens);
    return WatchListTexts::tr("%1 opened for a %2 at %3 (%n minutes ago): %4, %5", nullptr, ago)
        .arg(TextOf(LabelOf(reminder.Point.PointIndex)),
             reminder.IsMan ? WatchListTexts::tr("man") : WatchListTexts::tr("woman"),
             ClockAtText(reminder.Opens, zone), HandWordsText(reminder.Point),
             FaceWordsText(reminder.Point));
}

}  // namespace kelvaro

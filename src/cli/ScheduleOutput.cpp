// Row writers shared by day, week and find: one function lays out a row as
// text, one as JSON members, so the three commands always agree.
#include "ScheduleOutput.h"

#include "ClassicalOutput.h"
#include "CoreWords.h"
#include "CycleCodes.h"
#include "JsonText.h"
#include "Moment.h"
#include "MomentJson.h"
#include "PointLabels.h"
#include "SolarTime.h"
#include "Timeline.h"
#include "Words.h"

#include <algorithm>

namespace kelvaro::cli {
namespace {

// Room for one row of the JSON answer, so a long search grows its buffer once.
constexpr std::size_t RowJsonSize = 800;
// The longest meridian name, "Large Intestine", and two blanks.
constexpr std::size_t MeridianColumn = 17;

void AppendPadded(std::string& out, std::string_view text, std::size_t width) {
    out += text;
    const std::size_t taken = TerminalWidth(text);
    if (taken < width) out.append(width - taken, ' ');
}

// The meridian column fits the longest name in the user's language.
std::size_t MeridianColumnWidth() {
    std::size_t widest = 0;
    for (std::int32_t meridian = 0; meridian < 12; ++meridian) {
        widest = std::max(widest, TerminalWidth(MeridianWords(meridian, Wording::Translated)));
    }
    return std::max(MeridianColumn, widest + 2);
}

void AppendInterval(std::string& out, const ClockInterval& interval) {
    AppendMinuteOfDay(out, interval.First);
    out += '-';
    AppendMinuteOfDay(out, interval.Last);
}

void AppendQuotedDate(std::string& out, const CalendarDate& date) {
    out += '"';
    AppendDate(out, date);
    out += '"';
}

void AppendQuotedMinute(std::string& out, std::int32_t minuteOfDay) {
    out += '"';
    AppendMinuteOfDay(out, minuteOfDay);
    out += '"';
}

// The interval of the other row that shows the same period, for a Zi row.
const ClockInterval* SharedInterval(const std::vector<ScheduleRow>& rows, const ScheduleRow& row) {
    if (row.SharedWith < 0 || static_cast<std::size_t>(row.SharedWith) >= rows.size()) {
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(row.SharedWith)].Interval;
}

// "02:00-02:59 (+01:00)": the offset marks the pass of a repeated hour.
void AppendRowInterval(std::string& out, const ScheduleRow& row) { out += RowReadingsText(row); }

// An instant as "2010-03-28T01:00Z".
void AppendUtc(std::string& out, UtcMinute instant) {
    const DayMinute utc = DayMinuteOfReading(instant);
    out += '"';
    AppendDate(out, utc.Date);
    out += 'T';
    AppendMinuteOfDay(out, utc.Minute);
    out += "Z\"";
}

// "hh:mm-hh:mm", and " (+hh:mm)" on a repeated hour.
constexpr std::size_t IntervalColumn = 11;
constexpr std::size_t MarkedIntervalColumn = 20;

void AppendRowText(std::string& out, const ScheduleRow& row, Persons persons,
                   const ClockInterval* shared, std::size_t intervalWidth = IntervalColumn,
                   std::string_view note = {}) {
    const PeriodPoints& period = row.Period;
    std::string interval;
    AppendRowInterval(interval, row);
    AppendPadded(out, interval, intervalWidth);
    out += "  ";
    out += period.HourCode;
    out += "  ";
    AppendPadded(out, MeridianWords(period.Meridian, Wording::Translated), MeridianColumnWidth());
    if (IncludesWoman(persons)) {
        out += Tr("Woman");
        out += ": ";
        out += PointWords(period.Woman, Wording::Translated);
        if (IncludesMan(persons)) out += "  ";
    }
    if (IncludesMan(persons)) {
        out += Tr("Man");
        out += ": ";
        out += PointWords(period.Man, Wording::Translated);
    }
    if (shared != nullptr) {
        std::string interval;
        AppendInterval(interval, *shared);
        out += "  (";
        out += TrFilled("same period as %1", {interval});
        out += ')';
    }
    if (!note.empty()) {
        out += "  ";
        out += note;
    }
    out += '\n';
}

void AppendRowJsonMembers(std::string& out, const ScheduleRow& row, Persons persons,
                          const ClockInterval* shared) {
    const ClockInterval& interval = row.Interval;
    const PeriodPoints& period = row.Period;
    AppendJsonKey(out, "period", true);
    AppendJsonInteger(out, period.DoubleHour);
    AppendJsonKey(out, "date");
    AppendQuotedDate(out, interval.Date);
    AppendJsonKey(out, "from");
    AppendQuotedMinute(out, interval.First);
    AppendJsonKey(out, "to");
    AppendQuotedMinute(out, interval.Last);
    AppendJsonKey(out, "hour");
    AppendJsonString(out, period.HourCode);
    AppendJsonKey(out, "meridian");
    AppendJsonString(out, MeridianName(period.Meridian));
    if (shared != nullptr) {
        AppendJsonKey(out, "shared_with");
        out += '"';
        AppendInterval(out, *shared);
        out += '"';
    }
    if (IncludesWoman(persons)) {
        AppendJsonKey(out, "woman");
        AppendPersonJson(out, PersonPointOf(period.Woman));
    }
    if (IncludesMan(persons)) {
        AppendJsonKey(out, "man");
        AppendPersonJson(out, PersonPointOf(period.Man));
    }
    // The real minutes, so two passes of a repeated hour stay apart.
    AppendJsonKey(out, "start_utc");
    AppendUtc(out, row.Start);
    AppendJsonKey(out, "end_utc");
    AppendUtc(out, row.End);
    AppendJsonKey(out, "utc_offset");
    AppendJsonString(out, OffsetText(row.Offset));
    if (row.Repeated) {
        AppendJsonKey(out, "repeated");
        out += "true";
    }
    if (row.Solar) {
        AppendJsonKey(out, "solar_from");
        AppendQuotedMinute(out, row.SolarFirst.Minute);
        AppendJsonKey(out, "solar_to");
        AppendQuotedMinute(out, row.SolarLast.Minute);
        AppendJsonKey(out, "code_date");
        AppendQuotedDate(out, row.CodeDate);
    }
}

void AppendDayHeading(std::string& out, const DaySchedule& schedule) {
    AppendDate(out, schedule.Date);
    out += ' ';
    out += WeekdayWords(WeekdayOf(schedule.Date), Wording::Translated);
    out += "  ";
    out += TrFilled("day %1", {DayPairAt(schedule.DayEntry)});
}

}  // namespace

void AppendScheduleText(std::string& out, const DaySchedule& schedule, Persons persons,
                        bool classical) {
    AppendDayHeading(out, schedule);
    out += '\n';
    for (const ClockSwitch& change : schedule.Switches) {
        out += SwitchWords(change, Wording::Translated);
        out += '\n';
    }
    // Where a row carries its offset, every row's interval takes its width,
    // so the columns stay in line.
    const bool marked = std::any_of(schedule.Rows.begin(), schedule.Rows.end(),
                                    [](const ScheduleRow& row) { return row.Repeated; });
    for (const ScheduleRow& row : schedule.Rows) {
        AppendRowText(out, row, persons, SharedInterval(schedule.Rows, row),
                      marked ? MarkedIntervalColumn : IntervalColumn,
                      classical ? ClassicalText(row.Period.Meridian) : std::string());
    }
}

void AppendScheduleJson(std::string& out, const DaySchedule& schedule, Persons persons,
                        bool classical) {
    out += '{';
    AppendJsonKey(out, "date", true);
    AppendQuotedDate(out, schedule.Date);
    AppendJsonKey(out, "weekday");
    AppendJsonString(out, WeekdayName(WeekdayOf(schedule.Date)));
    AppendJsonKey(out, "day");
    AppendJsonString(out, DayPairAt(schedule.DayEntry));
    if (!schedule.Switches.empty()) {
        AppendJsonKey(out, "switches");
        out += '[';
        for (std::size_t i = 0; i < schedule.Switches.size(); ++i) {
            if (i != 0) out += ',';
            AppendJsonString(out, SwitchWords(schedule.Switches[i], Wording::English));
        }
        out += ']';
    }
    AppendJsonKey(out, "periods");
    out += '[';
    for (std::size_t i = 0; i < schedule.Rows.size(); ++i) {
        const ScheduleRow& row = schedule.Rows[i];
        if (i != 0) out += ',';
        out += '{';
        AppendRowJsonMembers(out, row, persons, SharedInterval(schedule.Rows, row));
        if (classical) AppendClassicalJson(out, row.Period.Meridian);
        out += '}';
    }
    out += "]}";
}

// A week's days share their rows' clock intervals on ordinary days by the
// clock; then the intervals head the rows. Otherwise (by the sun, or around
// a switch) every cell names its own interval, so no column borrows
// another's.
void AppendWeekText(std::string& out, const std::vector<DaySchedule>& week, Persons persons) {
    if (week.empty()) return;
    const bool shared = SameRows(week);
    // A cell: its own interval where rows differ, the label, then the side
    // code of each chosen person.
    constexpr std::size_t IntervalWidth = 13;
    const std::size_t ownInterval = shared ? 0 : IntervalWidth + 9;
    const std::size_t cellWidth = ownInterval + (persons == Persons::Both ? 12 : 9);
    std::size_t rowCount = 0;
    for (const DaySchedule& day : week) rowCount = std::max(rowCount, day.Rows.size());
    if (shared) out.append(IntervalWidth, ' ');
    for (const DaySchedule& day : week) {
        std::string heading(WeekdayName(WeekdayOf(day.Date)).substr(0, 3));
        heading += ' ';
        heading += std::string_view(DateText(day.Date).data(), 10).substr(5);  // "12-06"
        if (shared || &day != &week.front()) out += ' ';
        AppendPadded(out, heading, cellWidth);
    }
    while (out.back() == ' ') out.pop_back();
    out += '\n';
    for (std::size_t r = 0; r < rowCount; ++r) {
        if (shared) {
            AppendInterval(out, week.front().Rows[r].Interval);
            out += "  ";
        }
        for (const DaySchedule& day : week) {
            std::string cell;
            if (r < day.Rows.size()) {
                const ScheduleRow& row = day.Rows[r];
                if (!shared) {
                    AppendRowInterval(cell, row);
                    cell += ' ';
                }
                cell += LabelOf(row.Period.Point);
                if (IncludesWoman(persons)) {
                    cell += ' ';
                    cell += SideWordsOf(row.Period.Woman).Code;
                }
                if (IncludesMan(persons)) {
                    cell += ' ';
                    cell += SideWordsOf(row.Period.Man).Code;
                }
            }
            if (shared || &day != &week.front()) out += ' ';
            AppendPadded(out, cell, cellWidth);
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        out += '\n';
    }
}

void AppendWeekJson(std::string& out, const std::vector<DaySchedule>& week, Persons persons) {
    out += '{';
    if (!week.empty()) {
        AppendJsonKey(out, "first_day", true);
        AppendQuotedDate(out, week.front().Date);
        AppendJsonKey(out, "last_day");
        AppendQuotedDate(out, week.back().Date);
        AppendJsonKey(out, "days");
    } else {
        AppendJsonKey(out, "days", true);
    }
    out += '[';
    for (std::size_t i = 0; i < week.size(); ++i) {
        if (i != 0) out += ',';
        AppendScheduleJson(out, week[i], persons);
    }
    out += "]}";
}

void AppendSearchText(std::string& out, const SearchResult& result, Persons persons) {
    out.reserve(out.size() + result.Found.size() * 128);
    for (const FoundInterval& found : result.Found) {
        AppendDate(out, found.Interval.Date);
        out += "  ";
        AppendRowText(out, found, persons, nullptr);
    }
}

namespace {

// The members a search and its working-hours form begin with: the label and
// the days searched.
void AppendSearchHead(std::string& out, std::string_view label, const SearchResult& result) {
    out += '{';
    AppendJsonKey(out, "label", true);
    AppendJsonString(out, label);
    AppendJsonKey(out, "first_day");
    AppendQuotedDate(out, result.FirstDay);
    AppendJsonKey(out, "last_day");
    AppendQuotedDate(out, result.LastDay);
}

}  // namespace

void AppendSearchJson(std::string& out, std::string_view label, const SearchResult& result,
                      Persons persons) {
    out.reserve(out.size() + result.Found.size() * RowJsonSize);
    AppendSearchHead(out, label, result);
    AppendJsonKey(out, "periods");
    out += '[';
    for (std::size_t i = 0; i < result.Found.size(); ++i) {
        if (i != 0) out += ',';
        out += '{';
        AppendRowJsonMembers(out, result.Found[i], persons, nullptr);
        out += '}';
    }
    out += "]}";
}

void AppendOpeningsText(std::string& out, const std::vector<WorkingOpening>& openings,
                        Persons persons) {
    for (const WorkingOpening& opening : openings) {
        AppendDate(out, opening.Part.Interval.Date);
        out += "  ";
        std::string whole;
        AppendInterval(whole, opening.Whole.Interval);
        const std::string note =
            '(' + TrFilled("%1 minutes of %2", {std::to_string(opening.Part.Minutes()), whole}) +
            ')';
        AppendRowText(out, opening.Part, persons, nullptr, IntervalColumn, note);
    }
}

void AppendOpeningsJson(std::string& out, std::string_view label, const SearchResult& result,
                        const std::vector<WorkingOpening>& openings, std::string_view hours,
                        std::int32_t leastMinutes, Persons persons) {
    out.reserve(out.size() + openings.size() * RowJsonSize);
    AppendSearchHead(out, label, result);
    AppendJsonKey(out, "hours");
    AppendJsonString(out, hours);
    if (leastMinutes > 0) {
        AppendJsonKey(out, "at_least");
        AppendJsonInteger(out, leastMinutes);
    }
    AppendJsonKey(out, "periods");
    out += '[';
    for (std::size_t i = 0; i < openings.size(); ++i) {
        const WorkingOpening& opening = openings[i];
        if (i != 0) out += ',';
        out += '{';
        AppendRowJsonMembers(out, opening.Part, persons, nullptr);
        AppendJsonKey(out, "minutes");
        AppendJsonInteger(out, static_cast<std::int32_t>(opening.Part.Minutes()));
        // The whole period the part belongs to.
        AppendJsonKey(out, "opening_date");
        AppendQuotedDate(out, opening.Whole.Interval.Date);
        AppendJsonKey(out, "opening_from");
        AppendQuotedMinute(out, opening.Whole.Interval.First);
        AppendJsonKey(out, "opening_to");
        AppendQuotedMinute(out, opening.Whole.Interval.Last);
        AppendJsonKey(out, "opening_start_utc");
        AppendUtc(out, opening.Whole.Start);
        AppendJsonKey(out, "opening_end_utc");
        AppendUtc(out, opening.Whole.End);
        out += '}';
    }
    out += "]}";
}

}  // namespace kelvaro::cli

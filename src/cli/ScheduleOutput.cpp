// Row writers shared by day, week and find: one function lays out a row as
// text, one as JSON members, so the three commands always agree.
#include "ScheduleOutput.h"

#include "CycleCodes.h"
#include "JsonText.h"
#include "Moment.h"
#include "MomentJson.h"
#include "PointLabels.h"

namespace kelvaro::cli {
namespace {

// Room for one row of the JSON answer, so a long search grows its buffer once.
constexpr std::size_t RowJsonSize = 800;
// The longest meridian name, "Large Intestine", and two blanks.
constexpr std::size_t MeridianColumn = 17;

void AppendPadded(std::string& out, std::string_view text, std::size_t width) {
    out += text;
    if (text.size() < width) out.append(width - text.size(), ' ');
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

void AppendRowText(std::string& out, const ClockInterval& interval, const PeriodPoints& period,
                   Persons persons, const ClockInterval* shared) {
    AppendInterval(out, interval);
    out += "  ";
    out += period.HourCode;
    out += "  ";
    AppendPadded(out, MeridianName(period.Meridian), MeridianColumn);
    if (IncludesWoman(persons)) {
        out += "Woman: ";
        out += PointSummary(period.Woman);
        if (IncludesMan(persons)) out += "  ";
    }
    if (IncludesMan(persons)) {
        out += "Man: ";
        out += PointSummary(period.Man);
    }
    if (shared != nullptr) {
        out += "  (same period as ";
        AppendInterval(out, *shared);
        out += ')';
    }
    out += '\n';
}

void AppendRowJsonMembers(std::string& out, const ClockInterval& interval,
                          const PeriodPoints& period, Persons persons,
                          const ClockInterval* shared) {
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
}

void AppendDayHeading(std::string& out, const DaySchedule& schedule) {
    AppendDate(out, schedule.Date);
    out += ' ';
    out += WeekdayName(WeekdayOf(schedule.Date));
    out += "  day ";
    out += DayPairAt(schedule.DayEntry);
}

// The side code of a person's point: "Ldo", "Rup".
void AppendSideCode(std::string& out, const ActivePoint& point) {
    out += point.Side;
    out += point.Palm ? "up" : "do";
}

}  // namespace

void AppendScheduleText(std::string& out, const DaySchedule& schedule, Persons persons) {
    AppendDayHeading(out, schedule);
    out += '\n';
    for (const ScheduleRow& row : schedule.Rows) {
        AppendRowText(out, row.Interval, row.Period, persons, SharedInterval(schedule.Rows, row));
    }
}

void AppendScheduleJson(std::string& out, const DaySchedule& schedule, Persons persons) {
    out += '{';
    AppendJsonKey(out, "date", true);
    AppendQuotedDate(out, schedule.Date);
    AppendJsonKey(out, "weekday");
    AppendJsonString(out, WeekdayName(WeekdayOf(schedule.Date)));
    AppendJsonKey(out, "day");
    AppendJsonString(out, DayPairAt(schedule.DayEntry));
    AppendJsonKey(out, "periods");
    out += '[';
    for (std::size_t i = 0; i < schedule.Rows.size(); ++i) {
        const ScheduleRow& row = schedule.Rows[i];
        if (i != 0) out += ',';
        out += '{';
        AppendRowJsonMembers(out, row.Interval, row.Period, persons,
                             SharedInterval(schedule.Rows, row));
        out += '}';
    }
    out += "]}";
}

void AppendWeekText(std::string& out, const std::vector<DaySchedule>& week, Persons persons) {
    if (week.empty()) return;
    // A cell: the label, then the side code of each chosen person.
    const std::size_t cellWidth = persons == Persons::Both ? 12 : 9;
    constexpr std::size_t IntervalWidth = 13;
    out.append(IntervalWidth, ' ');
    for (const DaySchedule& day : week) {
        std::string heading(WeekdayName(WeekdayOf(day.Date)).substr(0, 3));
        heading += ' ';
        heading += std::string_view(DateText(day.Date).data(), 10).substr(5);  // "12-06"
        out += ' ';
        AppendPadded(out, heading, cellWidth);
    }
    while (out.back() == ' ') out.pop_back();
    out += '\n';
    for (std::size_t r = 0; r < week.front().Rows.size(); ++r) {
        AppendInterval(out, week.front().Rows[r].Interval);
        out += "  ";
        for (const DaySchedule& day : week) {
            const PeriodPoints& period = day.Rows[r].Period;
            std::string cell(LabelOf(period.Point));
            if (IncludesWoman(persons)) {
                cell += ' ';
                AppendSideCode(cell, period.Woman);
            }
            if (IncludesMan(persons)) {
                cell += ' ';
                AppendSideCode(cell, period.Man);
            }
            out += ' ';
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
        AppendRowText(out, found.Interval, found.Period, persons, nullptr);
    }
}

void AppendSearchJson(std::string& out, std::string_view label, const SearchResult& result,
                      Persons persons) {
    out.reserve(out.size() + result.Found.size() * RowJsonSize);
    out += '{';
    AppendJsonKey(out, "label", true);
    AppendJsonString(out, label);
    AppendJsonKey(out, "first_day");
    AppendQuotedDate(out, result.FirstDay);
    AppendJsonKey(out, "last_day");
    AppendQuotedDate(out, result.LastDay);
    AppendJsonKey(out, "periods");
    out += '[';
    for (std::size_t i = 0; i < result.Found.size(); ++i) {
        if (i != 0) out += ',';
        out += '{';
        AppendRowJsonMembers(out, result.Found[i].Interval, result.Found[i].Period, persons,
                             nullptr);
        out += '}';
    }
    out += "]}";
}

}  // namespace kelvaro::cli

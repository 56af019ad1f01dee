// Schedules from table entries: the day entry and the period give the hour
// entry, and ActivePointOf gives both persons' points without any text steps.
#include "DaySchedule.h"

#include "ActivePoint.h"
#include "CycleCodes.h"
#include "CycleTables.h"
#include "JsonText.h"
#include "MomentJson.h"
#include "MomentText.h"

namespace kelvaro::cli {
namespace {

// Indexed by double hour 0 to 11: entry h starts at (3 + 2h) mod 24 hours, so entry 10 is 23:00
// and entry 11 wraps round to 01:00. The order must match PeriodEnds, which is read with the same
// index.
constexpr std::array<std::string_view, PeriodsPerDay> PeriodStarts{
    "03:00", "05:00", "07:00", "09:00", "11:00", "13:00",
    "15:00", "17:00", "19:00", "21:00", "23:00", "01:00"};
// The last minute that still belongs to each period, 1 hour 59 minutes after its start; entry 10
// runs past midnight, from 23:00 to 00:59.
constexpr std::array<std::string_view, PeriodsPerDay> PeriodEnds{
    "04:59", "06:59", "08:59", "10:59", "12:59", "14:59",
    "16:59", "18:59", "20:59", "22:59", "00:59", "02:59"};

// Text as long as the width or longer goes out uncut. The size test also keeps the unsigned
// subtraction from wrapping to a huge blank count.
void AppendPadded(std::string& out, std::string_view text, std::size_t width) {
    out += text;
    if (text.size() < width) out.append(width - text.size(), ' ');
}

void AppendPersonSummary(std::string& out, std::string_view who, const PersonPoint& person) {
    out += who;
    out += ": ";
    out += HandOf(person);
    out += ", ";
    out += FaceOf(person);
    out += ", ";
    out += TrimmedLabel(person.Label);
}

}  // namespace

// The day entry and double hour fix the hour entry, and code, meridian and both points follow from
// it. doubleHour indexes the tables unchecked, so it must lie in 0 to 11.
SchedulePeriod PeriodOf(std::int32_t dayEntry, std::int32_t doubleHour) {
    const std::int32_t hourEntry = HourEntryOf(dayEntry, doubleHour);
    SchedulePeriod period;
    period.DoubleHour = doubleHour;
    period.From = PeriodStarts[static_cast<std::size_t>(doubleHour)];
    period.To = PeriodEnds[static_cast<std::size_t>(doubleHour)];
    period.HourCode = HourCodeAt(hourEntry);
    // The second character of the hour code, 'a' in "Ka1", picks the meridian: its position in
    // BranchOrder is the index into MeridianNames, so the two tables must keep the same order. The
    // letter must occur in BranchOrder, because find's npos would index far outside the names.
    period.Meridian = CycleTables::MeridianNames[CycleTables::BranchOrder.find(period.HourCode[1])];
    period.Woman = PersonPointOf(ActivePointOf(dayEntry, hourEntry, false), period.HourCode);
    period.Man = PersonPointOf(ActivePointOf(dayEntry, hourEntry, true), period.HourCode);
    return period;
}

// All twelve periods use the same day entry, including the two that reach past midnight.
std::array<SchedulePeriod, PeriodsPerDay> ScheduleOf(std::int32_t dayEntry) {
    std::array<SchedulePeriod, PeriodsPerDay> periods;
    for (std::int32_t h = 0; h < PeriodsPerDay; ++h) {
        periods[static_cast<std::size_t>(h)] = PeriodOf(dayEntry, h);
    }
    return periods;
}

// Each key here takes a leading comma, so the caller must already have opened the object and
// written a first member, and must close it afterwards.
void AppendPeriodJsonMembers(std::string& out, const SchedulePeriod& period, Persons persons) {
    AppendJsonKey(out, "from");
    AppendJsonString(out, period.From);
    AppendJsonKey(out, "to");
    AppendJsonString(out, period.To);
    AppendJsonKey(out, "hour");
    AppendJsonString(out, period.HourCode);
    AppendJsonKey(out, "meridian");
    AppendJsonString(out, period.Meridian);
    // Testing for the other person lets Both pass this test and the one below.
    if (persons != Persons::Man) {
        AppendJsonKey(out, "woman");
        AppendPersonJson(out, period.Woman);
    }
    if (persons != Persons::Woman) {
        AppendJsonKey(out, "man");
        AppendPersonJson(out, period.Man);
    }
}

void AppendPeriodText(std::string& out, const SchedulePeriod& period, Persons persons) {
    out += period.From;
    out += '-';
    out += period.To;
    out += "  ";
    out += period.HourCode;
    out += "  ";
    // 15 is the length of "Large Intestine"; "Lung" gets 11 blanks, so the person texts start in
    // the same column on each line.
    AppendPadded(out, period.Meridian, 15);
    if (persons != Persons::Man) {
        out += "  ";
        AppendPersonSummary(out, "Woman", period.Woman);
    }
    if (persons != Persons::Woman) {
        out += "  ";
        AppendPersonSummary(out, "Man", period.Man);
    }
}

void AppendScheduleText(std::string& out, std::string_view date, std::string_view dayPair,
                        const std::array<SchedulePeriod, PeriodsPerDay>& periods) {
    out += date;
    out += "  day ";
    out += dayPair;
    out += '\n';
    for (const SchedulePeriod& period : periods) {
        AppendPeriodText(out, period, Persons::Both);
        out += '\n';
    }
}

void AppendScheduleJson(std::string& out, std::string_view date, std::string_view dayPair,
                        const std::array<SchedulePeriod, PeriodsPerDay>& periods) {
    out += '{';
    AppendJsonKey(out, "date", true);
    AppendJsonString(out, date);
    AppendJsonKey(out, "day");
    AppendJsonString(out, dayPair);
    AppendJsonKey(out, "periods");
    out += '[';
    for (std::size_t i = 0; i < periods.size(); ++i) {
        if (i != 0) out += ',';
        out += '{';
        // Written as the first member, which gives the shared members below something for their
        // leading comma to follow.
        AppendJsonKey(out, "period", true);
        AppendJsonInteger(out, periods[i].DoubleHour);
        AppendPeriodJsonMembers(out, periods[i], Persons::Both);
        out += '}';
    }
    out += "]}";
}

}  // namespace kelvaro::cli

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

// `shared`: where else in the day the row's period is active, or empty.
void AppendRowText(std::string& out, const ScheduleRow& row, Persons persons,
                   std::string_view shared, std::size_t intervalWidth = IntervalColumn,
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
    if (!shared.empty()) {
        out += "  (";
        out += TrFilled("same period as %1", {std::string(shared)});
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
    for (std::size_t i = 0; i < schedule.Rows.size(); ++i) {
        const ScheduleRow& row = schedule.Rows[i];
        AppendRowText(out, row, persons, ReadingRunsText(SharedRunsOf(schedule.Rows, i)),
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

namespace {

// The columns a text takes on a terminal: a wide (CJK) character takes two.
std::size_t ColumnsOf(std::string_view text) { return TerminalWidth(text); }

void AppendColumn(std::string& out, std::string_view text, std::size_t width) {
    out += text;
    const std::size_t used = ColumnsOf(text);
    if (used < width) out.append(width - used, ' ');
}

// A row of the week: one period of the day in clock order (the Zi period's
// morning first and its evening last); by the sun, the period of the sun's
// reading, of the date itself or of the day before or after.
struct WeekSlot {
    std::int32_t DateOffset = 0;  // the codes' date less the column's date, in days
    std::int32_t Place = 0;       // 0 the Zi morning, 1..11 in clock order, 12 the Zi evening

    friend auto operator<=>(const WeekSlot&, const WeekSlot&) = default;
};

constexpr std::int32_t EveningPlace = PeriodsPerDay;

std::int32_t PlaceOf(std::int32_t doubleHour, std::int32_t minuteOfDay) {
    if (doubleHour == ZiPeriod) return minuteOfDay < MinutesPerDay / 2 ? 0 : EveningPlace;
    const auto* found =
        std::find(PeriodsInClockOrder.begin(), PeriodsInClockOrder.end(), doubleHour);
    return static_cast<std::int32_t>(found - PeriodsInClockOrder.begin());
}

WeekSlot SlotOf(const DaySchedule& day, const ScheduleRow& row) {
    const std::int32_t minute = row.Solar ? row.SolarFirst.Minute : row.Interval.First;
    return {SerialOf(row.CodeDate) - SerialOf(day.Date), PlaceOf(row.Period.DoubleHour, minute)};
}

// The readings a slot names: "03:00-04:59", the Zi period's two ends apart.
ClockInterval NominalSpan(const WeekSlot& slot) {
    if (slot.Place == 0) return {{}, 0, PeriodMinutes / 2 - 1};
    if (slot.Place == EveningPlace)
        return {{}, MinutesPerDay - PeriodMinutes / 2, MinutesPerDay - 1};
    const std::int32_t doubleHour = PeriodsInClockOrder[static_cast<std::size_t>(slot.Place)];
    return {{}, PeriodStartMinute(doubleHour), PeriodLastMinute(doubleHour)};
}

std::string SlotTitle(const WeekSlot& slot) {
    std::string title;
    AppendInterval(title, NominalSpan(slot));
    if (slot.DateOffset < 0) {
        title += ' ';
        title += Tr("(day before)");
    } else if (slot.DateOffset > 0) {
        title += ' ';
        title += Tr("(day after)");
    }
    return title;
}

// "K34 Ldo Rdo": the label and each chosen person's hand and side.
std::string PointCell(const PeriodPoints& period, Persons persons) {
    std::string cell(LabelOf(period.Point));
    if (IncludesWoman(persons)) {
        cell += ' ';
        cell += SideWordsOf(period.Woman).Code;
    }
    if (IncludesMan(persons)) {
        cell += ' ';
        cell += SideWordsOf(period.Man).Code;
    }
    return cell;
}

// A cell: the point, then where its readings are not the row's own (a
// switch of the clocks, or by the sun) each of its rows' readings on a line
// of its own, so the cell wraps within its column.
std::vector<std::string> CellLines(const std::vector<const ScheduleRow*>& rows,
                                   const WeekSlot& slot, Persons persons) {
    if (rows.empty()) return {};
    std::vector<std::string> lines{PointCell(rows.front()->Period, persons)};
    const ScheduleRow& only = *rows.front();
    const ClockInterval nominal = NominalSpan(slot);
    const bool asTitled = rows.size() == 1 && !only.Solar && !only.Repeated &&
                          only.Interval.First == nominal.First &&
                          only.Interval.Last == nominal.Last;
    if (asTitled) return lines;
    for (const ScheduleRow* row : rows) lines.push_back(RowReadingsText(*row));
    return lines;
}

// "Mon 12-06": a column heading of the week.
std::string WeekHeading(const DaySchedule& day) {
    const std::array<char, 10> digits = DateText(day.Date);  // "2003-12-06"
    const std::string_view date(digits.data(), digits.size());
    // Translators: a column heading of the week, "Mon 12-06": %1 the short
    // weekday, %2 the month and %3 the day, both of two digits. Write the
    // date as your language abbreviates it ("%1 %3.%2.").
    return TrFilled("%1 %2-%3", {ShortWeekdayWords(WeekdayOf(day.Date), Wording::Translated),
                                 date.substr(5, 2), date.substr(8, 2)});
}

bool AnyBySun(const std::vector<DaySchedule>& week) {
    return std::any_of(week.begin(), week.end(), [](const DaySchedule& day) {
        return std::any_of(day.Rows.begin(), day.Rows.end(),
                           [](const ScheduleRow& row) { return row.Solar; });
    });
}

// The table's rows: every period of the week once, in clock order.
std::vector<WeekSlot> WeekSlots(const std::vector<DaySchedule>& week) {
    std::vector<WeekSlot> slots;
    for (const DaySchedule& day : week) {
        for (const ScheduleRow& row : day.Rows) slots.push_back(SlotOf(day, row));
    }
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    return slots;
}

// cells[slot][day]: its lines.
using WeekCells = std::vector<std::vector<std::vector<std::string>>>;

WeekCells WeekCellsOf(const std::vector<DaySchedule>& week, const std::vector<WeekSlot>& slots,
                      Persons persons) {
    WeekCells cells(slots.size());
    for (std::size_t s = 0; s < slots.size(); ++s) {
        for (const DaySchedule& day : week) {
            std::vector<const ScheduleRow*> rows;
            for (const ScheduleRow& row : day.Rows) {
                if (SlotOf(day, row) == slots[s]) rows.push_back(&row);
            }
            cells[s].push_back(CellLines(rows, slots[s], persons));
        }
    }
    return cells;
}

// Each day's column as wide as its widest line and a blank, and never
// narrower than an ordinary week's.
std::vector<std::size_t> DayWidths(const std::vector<DaySchedule>& week, const WeekCells& cells,
                                   Persons persons) {
    std::vector<std::size_t> widths(week.size(), persons == Persons::Both ? 12 : 9);
    for (std::size_t d = 0; d < week.size(); ++d) {
        widths[d] = std::max(widths[d], ColumnsOf(WeekHeading(week[d])));
        for (const auto& row : cells) {
            for (const std::string& line : row[d]) {
                widths[d] = std::max(widths[d], ColumnsOf(line) + 1);
            }
        }
    }
    return widths;
}

void EndLine(std::string& out) {
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += '\n';
}

// One line of the table: its title column, then a text for each day.
void AppendWeekLine(std::string& out, const std::string& title, std::size_t titleWidth,
                    const std::vector<std::string>& texts, const std::vector<std::size_t>& widths) {
    AppendColumn(out, title, titleWidth);
    out += "  ";
    for (std::size_t d = 0; d < texts.size(); ++d) {
        out += ' ';
        AppendColumn(out, texts[d], widths[d]);
    }
    EndLine(out);
}

}  // namespace

// A column per day and a row per period in clock order, aligned however the
// days differ: a day whose clocks switch, or whose periods follow the sun,
// names its own readings under the point within its column, and the
// switches are told above the table. A week of ordinary days by the clock is
// one line per period, its intervals heading the rows.
void AppendWeekText(std::string& out, const std::vector<DaySchedule>& week, Persons persons) {
    if (week.empty()) return;
    for (const DaySchedule& day : week) {
        for (const ClockSwitch& change : day.Switches) {
            out += WeekHeading(day) + ": " + SwitchWords(change, Wording::Translated) + '\n';
        }
    }
    const std::vector<WeekSlot> slots = WeekSlots(week);
    const WeekCells cells = WeekCellsOf(week, slots, persons);
    const std::string corner = AnyBySun(week) ? std::string(Tr("by the sun")) : std::string();
    std::size_t titleWidth = std::max<std::size_t>(IntervalColumn, ColumnsOf(corner));
    for (const WeekSlot& slot : slots)
        titleWidth = std::max(titleWidth, ColumnsOf(SlotTitle(slot)));
    const std::vector<std::size_t> widths = DayWidths(week, cells, persons);

    std::vector<std::string> headings;
    for (const DaySchedule& day : week) headings.push_back(WeekHeading(day));
    AppendWeekLine(out, corner, titleWidth, headings, widths);
    for (std::size_t s = 0; s < slots.size(); ++s) {
        std::size_t height = 1;
        for (const auto& cell : cells[s]) height = std::max(height, cell.size());
        for (std::size_t line = 0; line < height; ++line) {
            std::vector<std::string> texts;
            for (const auto& cell : cells[s]) {
                texts.push_back(line < cell.size() ? cell[line] : std::string());
            }
            AppendWeekLine(out, line == 0 ? SlotTitle(slots[s]) : std::string(), titleWidth, texts,
                           widths);
        }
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
        AppendRowText(out, found, persons, {});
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
        AppendRowText(out, opening.Part, persons, {}, IntervalColumn, note);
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

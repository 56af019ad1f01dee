// Filling a Moment. The step path copies what SelectActivePoint wrote into the
// state; the entry path builds the same texts from the tables, and a test runs
// both over whole days so they cannot drift apart.
#include "Moment.h"

#include "CycleTables.h"
#include "SummaryTexts.h"

namespace kelvaro::cli {
namespace {

std::string_view LabelOf(std::int32_t pointIndex) {
    return CycleTables::PointCodes.substr(3 * static_cast<std::size_t>(pointIndex), 3);
}

void TakeSelection(CalculationState& state, bool isMan, PersonPoint& person) {
    state.IsMan = isMan;
    PointHandOver handOver = SelectActivePoint(state);
    person.SideFace = state.SideFace;
    person.Window = static_cast<std::int32_t>(handOver.Window);
    person.PointIndex = state.PointIndex;
    person.Label = LabelOf(state.PointIndex);
    person.LabelLine = std::move(handOver.LabelLine);
    person.MeridianLine = std::move(handOver.MeridianLine);
    person.X = handOver.PointX;
    person.Y = handOver.PointY;
    person.MarkerFlag = std::move(handOver.MarkerFlag);
}

std::string Joined(std::string_view head, std::string_view tail) {
    std::string text;
    text.reserve(head.size() + tail.size());
    text.append(head);
    text.append(tail);
    return text;
}

// The last decimal digit of a value that is not negative.
char Digit(std::int32_t value) { return static_cast<char>('0' + value % 10); }

}  // namespace

void DescribeMoment(CalculationState& state, Moment& moment) {
    moment.Year = state.Year;
    moment.Month = state.Month;
    moment.Day = state.Day;
    moment.Hours = state.Hours;
    moment.Minutes = state.Minutes;
    moment.YearPair = state.YearPair;
    moment.MonthPair = state.MonthPair;
    moment.DayPair = state.DayPair;
    moment.HourCode = state.HourCodeText;
    moment.Lines = BuildSummaryLines(state);
    TakeSelection(state, false, moment.Woman);
    TakeSelection(state, true, moment.Man);
}

PersonPoint PersonPointOf(const ActivePoint& point, std::string_view hourCode) {
    PersonPoint person;
    person.SideFace = {point.Side, point.Palm ? 'u' : 'd', point.Palm ? 'p' : 'o'};
    person.Window = static_cast<std::int32_t>(point.Window);
    person.PointIndex = point.PointIndex;
    person.Label = LabelOf(point.PointIndex);
    person.LabelLine = Joined("kelvaro - ", person.Label);
    const auto branch =
        hourCode.size() >= 2 ? CycleTables::BranchOrder.find(hourCode[1]) : std::string_view::npos;
    person.MeridianLine = Joined(
        "meridian - ", branch == std::string_view::npos ? "" : CycleTables::MeridianNames[branch]);
    person.X = point.X;
    person.Y = point.Y;
    person.MarkerFlag = std::string(1, point.TailRight ? '1' : '0');
    return person;
}

std::string_view TrimmedLabel(std::string_view label) {
    while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
    return label;
}

std::array<char, 5> ClockText(std::int32_t hours, std::int32_t minutes) {
    return {Digit(hours / 10), Digit(hours), ':', Digit(minutes / 10), Digit(minutes)};
}

std::array<char, 10> DateText(std::int32_t year, std::int32_t month, std::int32_t day) {
    return {Digit(year / 1000),
            Digit(year / 100),
            Digit(year / 10),
            Digit(year),
            '-',
            Digit(month / 10),
            Digit(month),
            '-',
            Digit(day / 10),
            Digit(day)};
}

void AppendClock(std::string& out, std::int32_t hours, std::int32_t minutes) {
    const auto text = ClockText(hours, minutes);
    out.append(text.data(), text.size());
}

void AppendDate(std::string& out, std::int32_t year, std::int32_t month, std::int32_t day) {
    const auto text = DateText(year, month, day);
    out.append(text.data(), text.size());
}

}  // namespace kelvaro::cli

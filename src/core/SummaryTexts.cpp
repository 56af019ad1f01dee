// Summary lines: code letters, label, organ names.
#include "SummaryTexts.h"

#include "CycleTables.h"

namespace kelvaro {
namespace {

// The year and day labels end in a blank, the month and time labels do not.
constexpr std::array<std::string_view, 4> LineLabels = {"-year- ", "-month-", "-day- ", "-time-"};

// The organ of a letter is found through its small form, so stems (capitals)
// and branches share one lookup; the stored code is never changed.
void AppendOrganOf(std::string& line, char letter) {
    const std::optional<std::int32_t> meridian = MeridianOfLetter(letter);
    if (!meridian) return;
    line += CycleTables::MeridianNames[static_cast<std::size_t>(*meridian)];
}

// The time line shows the hour code's letters but not its point digit.
std::string SummaryLine(std::string_view code, std::string_view label) {
    std::string line(code.substr(0, 2));
    line += label;
    AppendOrganNames(line, code, 2);
    return line;
}

}  // namespace

std::optional<std::int32_t> MeridianOfLetter(char letter) {
    const char small =
        (letter >= 'A' && letter <= 'Z') ? static_cast<char>(letter - 'A' + 'a') : letter;
    const auto position = CycleTables::BranchOrder.find(small);
    if (position == std::string_view::npos) return std::nullopt;
    return static_cast<std::int32_t>(position);
}

std::string_view SummaryLabelOf(std::size_t line) {
    return line < LineLabels.size() ? LineLabels[line] : std::string_view();
}

void AppendOrganNames(std::string& line, std::string_view code, std::int32_t mode) {
    if (mode == 2 && !code.empty()) {
        const std::size_t before = line.size();
        AppendOrganOf(line, code[0]);
        if (line.size() != before) line += ',';
    }
    if (code.size() >= 2) AppendOrganOf(line, code[1]);
}

void AppendOrganNames(CalculationState& state, std::string_view code, std::int32_t mode) {
    AppendOrganNames(state.LineBuffer, code, mode);
}

std::array<std::string, 4> SummaryLinesOf(const PeriodCodes& codes) {
    return {SummaryLine(YearPairAt(codes.YearEntry), LineLabels[0]),
            SummaryLine(MonthPairAt(codes.MonthEntry), LineLabels[1]),
            SummaryLine(DayPairAt(codes.DayEntry), LineLabels[2]),
            SummaryLine(HourCodeAt(codes.HourEntry), LineLabels[3])};
}

std::array<std::string, 3> DateSummaryLines(const CalendarDate& date) {
    auto lines = SummaryLinesOf(CodesOf(date, 0));
    return {std::move(lines[0]), std::move(lines[1]), std::move(lines[2])};
}

std::array<std::string, 4> BuildSummaryLines(CalculationState& state) {
    const std::array<std::string_view, 4> codes = {state.YearPair, state.MonthPair, state.DayPair,
                                                   state.HourCodeText};
    std::array<std::string, 4> lines;
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = SummaryLine(codes[i], LineLabels[i]);
    state.LineBuffer = lines[3];
    return lines;
}

}  // namespace kelvaro

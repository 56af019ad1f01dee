// Summary lines: code letters, label, organ names, built in LineBuffer.
#include "SummaryTexts.h"

#include "CycleTables.h"

namespace kelvaro {
namespace {

// The organ of a letter is found through its small form, so stems (capitals)
// and branches share one lookup; the stored code is never changed.
void AppendOrganOf(std::string& line, char letter) {
    const char small =
        (letter >= 'A' && letter <= 'Z') ? static_cast<char>(letter - 'A' + 'a') : letter;
    const auto position = CycleTables::BranchOrder.find(small);
    if (position == std::string_view::npos) return;
    line += CycleTables::MeridianNames[position];
}

}  // namespace

void AppendOrganNames(CalculationState& state, std::string_view code, std::int32_t mode) {
    if (mode == 2 && !code.empty()) {
        const std::size_t before = state.LineBuffer.size();
        AppendOrganOf(state.LineBuffer, code[0]);
        if (state.LineBuffer.size() != before) state.LineBuffer += ',';
    }
    if (code.size() >= 2) AppendOrganOf(state.LineBuffer, code[1]);
}

std::array<std::string, 4> BuildSummaryLines(CalculationState& state) {
    struct LineSource {
        const std::string& Code;
        std::string_view Label;
    };
    // The year and day labels end in a blank, the month and time labels do not.
    const LineSource sources[4] = {{state.YearPair, "-year- "},
                                   {state.MonthPair, "-month-"},
                                   {state.DayPair, "-day- "},
                                   {state.HourCodeText, "-time-"}};
    std::array<std::string, 4> lines;
    for (std::size_t i = 0; i < 4; ++i) {
        // The time line shows the hour code's letters but not its point digit.
        state.LineBuffer = std::string_view(sources[i].Code).substr(0, 2);
        state.LineBuffer += sources[i].Label;
        AppendOrganNames(state, sources[i].Code, 2);
        lines[i] = state.LineBuffer;
    }
    return lines;
}

}  // namespace kelvaro

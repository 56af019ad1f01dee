// Fuzzes the four entry steps as the window calls them. The first five bytes
// fix the clock (a plausible local time), the rest is split at '\n' into the
// YEAR, MONTH, DAY and TIME box texts. Properties: a step that is not
// accepted carries a message and changes no accepted value or code; accepted
// values are in range and their codes are the tables' entries for them; the
// summary lines fit their buffer; the point selection agrees with the value
// path for both persons.
#include "ActivePoint.h"
#include "CycleCodes.h"
#include "EntrySteps.h"
#include "FuzzRequire.h"
#include "SummaryTexts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

using kelvaro::fuzz::Require;
using namespace kelvaro;

namespace {

auto Accepted(const CalculationState& s) {
    return std::tie(s.Year, s.Month, s.Day, s.MinuteOfDay, s.YearOffset, s.MonthOffset, s.DayCount,
                    s.DoubleHour, s.HourCodeOffset, s.YearPair, s.MonthPair, s.DayPair,
                    s.HourCodeText);
}

// Copies of the accepted values, to compare after a step that was not accepted.
struct AcceptedCopy {
    std::int32_t Year, Month, Day, MinuteOfDay, YearOffset, MonthOffset, DayCount, DoubleHour,
        HourCodeOffset;
    std::string YearPair, MonthPair, DayPair, HourCodeText;
    explicit AcceptedCopy(const CalculationState& s)
        : Year(s.Year),
          Month(s.Month),
          Day(s.Day),
          MinuteOfDay(s.MinuteOfDay),
          YearOffset(s.YearOffset),
          MonthOffset(s.MonthOffset),
          DayCount(s.DayCount),
          DoubleHour(s.DoubleHour),
          HourCodeOffset(s.HourCodeOffset),
          YearPair(s.YearPair),
          MonthPair(s.MonthPair),
          DayPair(s.DayPair),
          HourCodeText(s.HourCodeText) {}
    bool Same(const CalculationState& s) const {
        return std::tie(Year, Month, Day, MinuteOfDay, YearOffset, MonthOffset, DayCount,
                        DoubleHour, HourCodeOffset, YearPair, MonthPair, DayPair,
                        HourCodeText) == Accepted(s);
    }
};

bool Step(const StepReturn& step, const AcceptedCopy& before, const CalculationState& state) {
    if (step.Outcome.Result == StepResult::Accepted) return true;
    Require(!step.Outcome.Message.empty(), "a step that is not accepted has a message");
    Require(before.Same(state), "a step that is not accepted changes no accepted value");
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    const LocalDateTime now{1990 + data[0] % 90, 1 + data[1] % 12, 1 + data[2] % 28, data[3] % 24,
                            data[4] % 60};
    const LocalClock clock = [now] { return now; };
    std::string_view rest(reinterpret_cast<const char*>(data + 5), size - 5);
    std::array<std::string_view, 4> boxes{};
    for (std::size_t i = 0; i < boxes.size() && !rest.empty(); ++i) {
        const auto end = rest.find('\n');
        boxes[i] = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }

    CalculationState state;
    if (!Step(EnterYear(state, boxes[0], clock), AcceptedCopy(state), state)) return 0;
    Require(state.Year >= FirstYear && state.Year <= LastYear, "year in range");
    if (!Step(EnterMonth(state, boxes[1]), AcceptedCopy(state), state)) return 0;
    Require(state.Month >= 1 && state.Month <= 12, "month in range");
    const AcceptedCopy beforeDay(state);
    if (!Step(EnterDay(state, boxes[2]), beforeDay, state)) return 0;
    Require(state.Day >= 1 && state.Day <= MonthLength(state.Year, state.Month), "day in range");
    const std::int32_t dayEntry = DayEntryOf(state.Year, state.Month, state.Day);
    Require(state.YearPair == YearPairAt(YearEntryOf(state.Year)), "year code");
    Require(state.MonthPair == MonthPairAt(MonthEntryOf(state.Year, state.Month)), "month code");
    Require(state.DayPair == DayPairAt(dayEntry), "day code");
    const AcceptedCopy beforeTime(state);
    if (!Step(EnterTime(state, boxes[3]), beforeTime, state)) return 0;
    Require(state.MinuteOfDay >= 0 && state.MinuteOfDay < 1440, "minute of the day in range");
    const std::int32_t hourEntry = HourEntryOf(dayEntry, DoubleHourOf(state.MinuteOfDay));
    Require(state.HourCodeText == HourCodeAt(hourEntry), "hour code");

    for (const std::string& line : BuildSummaryLines(state)) {
        Require(line.size() <= 40, "summary lines fit their buffer");
    }
    for (const bool isMan : {false, true}) {
        state.IsMan = isMan;
        const PointHandOver handOver = SelectActivePoint(state);
        const ActivePoint expected = ActivePointOf(dayEntry, hourEntry, isMan);
        Require(state.PointIndex == expected.PointIndex && handOver.Window == expected.Window &&
                    handOver.PointX == expected.X && handOver.PointY == expected.Y &&
                    (handOver.MarkerFlag == "1") == expected.TailRight,
                "the selection agrees with the value path");
    }
    return 0;
}

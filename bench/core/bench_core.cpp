// Codes and both persons' active points for every minute of 2002-2061
// (31,557,600 moments), by the value functions and, for comparison in the same
// run, by the entry steps that the window uses.
#include "ActivePoint.h"
#include "CycleCodes.h"
#include "EntrySteps.h"
#include "TextToInteger.h"

#include <benchmark/benchmark.h>

using namespace kelvaro;

namespace {

constexpr std::int64_t MomentsPerDay = 1440;

void AllMomentsByValue(benchmark::State& benchState) {
    std::int64_t moments = 0;
    for (auto _ : benchState) {
        std::int64_t checksum = 0;
        for (std::int32_t year = FirstYear; year <= LastYear; ++year) {
            const std::int32_t yearEntry = YearEntryOf(year);
            for (std::int32_t month = 1; month <= 12; ++month) {
                const std::int32_t monthEntry = MonthEntryOf(year, month);
                const std::int32_t days = MonthLength(year, month);
                for (std::int32_t day = 1; day <= days; ++day) {
                    const std::int32_t dayEntry = DayEntryOf(year, month, day);
                    for (std::int32_t minute = 0; minute < MomentsPerDay; ++minute) {
                        const std::int32_t hourEntry = HourEntryOf(dayEntry, DoubleHourOf(minute));
                        const ActivePoint woman = ActivePointOf(dayEntry, hourEntry, false);
                        const ActivePoint man = ActivePointOf(dayEntry, hourEntry, true);
                        checksum += yearEntry + monthEntry + hourEntry + woman.X + man.Y;
                    }
                }
                moments += days * MomentsPerDay;
            }
        }
        benchmark::DoNotOptimize(checksum);
    }
    benchState.counters["moments/s"] =
        benchmark::Counter(static_cast<double>(moments), benchmark::Counter::kIsRate);
}
BENCHMARK(AllMomentsByValue)->Unit(benchmark::kMillisecond)->Iterations(3);

// One day of minutes through the four text steps and SelectActivePoint, as the
// window does it; the whole range would take minutes.
void OneDayByEntrySteps(benchmark::State& benchState) {
    const LocalClock clock = [] { return LocalDateTime{2003, 12, 6, 14, 5}; };
    std::int64_t moments = 0;
    for (auto _ : benchState) {
        for (std::int32_t minute = 0; minute < MomentsPerDay; ++minute) {
            CalculationState state;
            EnterYear(state, "2003", clock);
            EnterMonth(state, "12");
            EnterDay(state, "6");
            EnterTime(state, IntegerToText(100 * (minute / 60) + minute % 60 + 10000).substr(1));
            state.IsMan = false;
            benchmark::DoNotOptimize(SelectActivePoint(state));
            state.IsMan = true;
            benchmark::DoNotOptimize(SelectActivePoint(state));
        }
        moments += MomentsPerDay;
    }
    benchState.counters["moments/s"] =
        benchmark::Counter(static_cast<double>(moments), benchmark::Counter::kIsRate);
}
BENCHMARK(OneDayByEntrySteps)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

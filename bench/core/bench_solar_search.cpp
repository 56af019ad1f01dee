// The search for a point over the whole range by the sun against the same
// search by the clock, in one run, side by side: each pair is timed in turn
// so a busy machine slows both alike, and the figure is the median ratio.
// The zones: UTC (no switch) and Europe/Berlin (two switches a year), as
// the system's zone data gives them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "CalendarDate.h"
#include "PointLabels.h"
#include "PointSearch.h"
#include "SystemTimeZone.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsOf(const kelvaro::ZoneRules& zone, const kelvaro::TimeBasis& basis,
                      std::size_t& found) {
    const auto start = Clock::now();
    const kelvaro::SearchResult result = kelvaro::FindActivePeriods(
        *kelvaro::PointOfLabel("K34"), kelvaro::FirstDate, kelvaro::DaysInRange, zone, basis);
    found = result.Found.size();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main() {
    constexpr int Runs = 9;
    std::printf("find K34 over 2002-2061 (%d days), %d pairs each\n", kelvaro::DaysInRange, Runs);
    std::printf("%-14s %10s %10s %8s %9s\n", "zone", "clock ms", "sun ms", "sun/clock",
                "intervals");
    for (const char* name : {"UTC", "Europe/Berlin"}) {
        const kelvaro::ZoneChoice zone = kelvaro::ZoneNamed(name);
        if (!zone.Zone) {
            std::printf("%-14s no zone data: %s\n", name, zone.Error.c_str());
            continue;
        }
        std::vector<double> clock;
        std::vector<double> sun;
        std::vector<double> ratios;
        std::size_t clockFound = 0;
        std::size_t sunFound = 0;
        for (int run = 0; run < Runs; ++run) {
            clock.push_back(MillisecondsOf(*zone.Zone, {}, clockFound));
            sun.push_back(MillisecondsOf(*zone.Zone, {true, 13.4}, sunFound));
            ratios.push_back(sun.back() / clock.back());
        }
        std::printf("%-14s %10.1f %10.1f %8.2f %4zu/%zu\n", name, Median(clock), Median(sun),
                    Median(ratios), clockFound, sunFound);
    }
    return 0;
}

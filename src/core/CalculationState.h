// What the main window keeps from one entry step to the next: the accepted
// values, the table offsets, the four codes, the person and the selected point.
// Steps write it, the summary lines and the point selection read it.
#pragma once

#include <cstdint>
#include <string>

namespace kelvaro {

struct CalculationState {
    std::string NowText;    // "yyyy mm dd.hh:mm" of the last YEAR step
    std::string EntryText;  // working text of the current step
    std::int32_t Year = 0;
    std::int32_t Month = 0;
    std::int32_t Day = 0;
    std::int32_t Hours = 0;
    std::int32_t Minutes = 0;
    std::int32_t MinuteOfDay = 0;
    std::int32_t YearOffset = 0;      // letter offset into YearPairs
    std::int32_t MonthOffset = 0;     // letter offset into MonthPairs
    std::int32_t DayCount = 0;        // letter offset into DayPairs (2 x day index)
    std::int32_t DoubleHour = 0;      // 0 = 03:00-04:59 ... 11 = 01:00-02:59
    std::int32_t HourCodeOffset = 0;  // character offset into HourCodes
    std::string YearPair;             // two letters once DAY was accepted
    std::string MonthPair;
    std::string DayPair;
    std::string HourCodeText;  // three characters once TIME was accepted
    bool IsMan = false;
    std::string LineBuffer;  // where summary and picture lines are built
    std::string SideFace;    // "Lup", "Ldo", "Rup" or "Rdo" after a selection
    std::int32_t PointIndex = 0;
    std::int32_t PointX = 0;
    std::int32_t PointY = 0;
};

}  // namespace kelvaro

// One two-hour period of a date: its hour code and both persons' points,
// from table entries alone.
#pragma once

#include "ActivePoint.h"
#include "PeriodLayout.h"

#include <cstdint>
#include <string_view>

namespace kelvaro {

struct PeriodPoints {
    std::int32_t DoubleHour = 0;  // 0 = 03:00-04:59 .. 9 = 21:00-22:59, 10 Zi, 11 = 01:00-02:59
    std::int32_t HourEntry = 0;
    std::string_view HourCode;
    std::int32_t Meridian = 0;  // place in BranchOrder
    std::int32_t Point = 0;     // the same for both persons; they differ in the hand
    ActivePoint Woman;
    ActivePoint Man;

    const ActivePoint& For(bool isMan) const { return isMan ? Man : Woman; }
};

PeriodPoints PeriodOf(std::int32_t dayEntry, std::int32_t doubleHour);

}  // namespace kelvaro

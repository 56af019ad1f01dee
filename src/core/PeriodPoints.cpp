// A period's codes and points from its day entry and double hour, without
// any text steps.
#include "PeriodPoints.h"

#include "CycleCodes.h"
#include "PointLabels.h"

namespace kelvaro {

PeriodPoints PeriodOf(std::int32_t dayEntry, std::int32_t doubleHour) {
    PeriodPoints period;
    period.DoubleHour = doubleHour;
    period.HourEntry = HourEntryOf(dayEntry, doubleHour);
    period.HourCode = HourCodeAt(period.HourEntry);
    period.Woman = ActivePointOf(dayEntry, period.HourEntry, false);
    period.Man = ActivePointOf(dayEntry, period.HourEntry, true);
    period.Point = period.Woman.PointIndex;
    period.Meridian = MeridianOfPoint(period.Point);
    return period;
}

}  // namespace kelvaro

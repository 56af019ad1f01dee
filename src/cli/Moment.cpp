// Filling a Moment from the core's values: the codes of the date and minute,
// their summary lines and the period's points.
#include "Moment.h"

#include "CycleCodes.h"
#include "PeriodPoints.h"
#include "PointLabels.h"
#include "SummaryTexts.h"

namespace kelvaro::cli {
namespace {

void FillPerson(const ActivePoint& point, PersonPoint& person) {
    person.Point = point;
    person.Label = PaddedLabelOf(point.PointIndex);
    person.LabelLine = LabelLineOf(point.PointIndex);
    person.MeridianLine = MeridianLineOf(MeridianOfPoint(point.PointIndex));
    person.MarkerFlag.assign(1, point.TailRight ? '1' : '0');
}

}  // namespace

void DescribeMoment(const DayMinute& reading, Moment& moment) {
    const std::int32_t doubleHour = DoubleHourOf(reading.Minute);
    const PeriodCodes codes = CodesOf(reading.Date, doubleHour);
    moment.Year = reading.Date.Year;
    moment.Month = reading.Date.Month;
    moment.Day = reading.Date.Day;
    moment.Hours = reading.Minute / 60;
    moment.Minutes = reading.Minute % 60;
    moment.YearPair.assign(YearPairAt(codes.YearEntry));
    moment.MonthPair.assign(MonthPairAt(codes.MonthEntry));
    moment.DayPair.assign(DayPairAt(codes.DayEntry));
    moment.HourCode.assign(HourCodeAt(codes.HourEntry));
    moment.Lines = SummaryLinesOf(codes);
    const PeriodPoints period = PeriodOf(codes.DayEntry, doubleHour);
    FillPerson(period.Woman, moment.Woman);
    FillPerson(period.Man, moment.Man);
}

PersonPoint PersonPointOf(const ActivePoint& point) {
    PersonPoint person;
    FillPerson(point, person);
    return person;
}

}  // namespace kelvaro::cli

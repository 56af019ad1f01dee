// Filling a Moment from the core's values: the codes of a period (the moment
// query's answer, or a date and minute's own), their summary lines and the
// period's points.
#include "Moment.h"

#include "CycleCodes.h"
#include "MomentQuery.h"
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
    // The flag is a one-character string; assign overwrites it in place, so a reused person keeps
    // its buffer.
    person.MarkerFlag.assign(1, point.TailRight ? '1' : '0');
}

}  // namespace

// Sets the date, time, codes, lines and persons only. Solar, Occurs, Ambiguous, Other and
// SwitchNote keep what the moment held before, so a caller that reuses a moment must set those
// itself.
void DescribePeriod(const DayMinute& clock, const PeriodCodes& codes, const PeriodPoints& period,
                    Moment& moment) {
    moment.Year = clock.Date.Year;
    moment.Month = clock.Date.Month;
    moment.Day = clock.Date.Day;
    // The minute counts from midnight: 1439 gives 23 hours and 59 minutes.
    moment.Hours = clock.Minute / 60;
    moment.Minutes = clock.Minute % 60;
    moment.YearPair.assign(YearPairAt(codes.YearEntry));
    moment.MonthPair.assign(MonthPairAt(codes.MonthEntry));
    moment.DayPair.assign(DayPairAt(codes.DayEntry));
    moment.HourCode.assign(HourCodeAt(codes.HourEntry));
    moment.Lines = SummaryLinesOf(codes);
    FillPerson(period.Woman, moment.Woman);
    FillPerson(period.Man, moment.Man);
}

// The date is passed on unshifted, so a reading at 01:30 takes the codes of its own calendar date.
void DescribeMoment(const DayMinute& reading, Moment& moment) {
    const std::int32_t doubleHour = DoubleHourOf(reading.Minute);
    const PeriodCodes codes = CodesOf(reading.Date, doubleHour);
    DescribePeriod(reading, codes, PeriodOf(codes.DayEntry, doubleHour), moment);
}

// The clock reading and the codes come from separate parts of the answer, so they may belong to
// different times when the codes follow the sun.
void DescribeAnswer(const MomentAnswer& answer, Moment& moment) {
    DescribePeriod(answer.Clock, answer.Period.Codes, answer.Period.Period, moment);
}

PersonPoint PersonPointOf(const ActivePoint& point) {
    PersonPoint person;
    FillPerson(point, person);
    return person;
}

}  // namespace kelvaro::cli

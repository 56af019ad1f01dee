// Filling a Moment. The step path copies what SelectActivePoint wrote into the
// state; the entry path builds the same texts from the tables, and a test runs
// both over whole days so they cannot drift apart.
#include "Moment.h"

#include "PointLabels.h"
#include "SummaryTexts.h"

namespace kelvaro::cli {
namespace {

void TakeSelection(CalculationState& state, bool isMan, PersonPoint& person) {
    state.IsMan = isMan;
    PointHandOver handOver = SelectActivePoint(state);
    person.SideFace = state.SideFace;
    person.Window = static_cast<std::int32_t>(handOver.Window);
    person.PointIndex = state.PointIndex;
    person.Label = PaddedLabelOf(state.PointIndex);
    person.LabelLine = std::move(handOver.LabelLine);
    person.MeridianLine = std::move(handOver.MeridianLine);
    person.X = handOver.PointX;
    person.Y = handOver.PointY;
    person.MarkerFlag = std::move(handOver.MarkerFlag);
}

}  // namespace

void DescribeMoment(CalculationState& state, Moment& moment) {
    moment.Year = state.Year;
    moment.Month = state.Month;
    moment.Day = state.Day;
    moment.Hours = state.Hours;
    moment.Minutes = state.Minutes;
    moment.YearPair = state.YearPair;
    moment.MonthPair = state.MonthPair;
    moment.DayPair = state.DayPair;
    moment.HourCode = state.HourCodeText;
    moment.Lines = BuildSummaryLines(state);
    TakeSelection(state, false, moment.Woman);
    TakeSelection(state, true, moment.Man);
}

PersonPoint PersonPointOf(const ActivePoint& point) {
    PersonPoint person;
    person.SideFace = {point.Side, point.Palm ? 'u' : 'd', point.Palm ? 'p' : 'o'};
    person.Window = static_cast<std::int32_t>(point.Window);
    person.PointIndex = point.PointIndex;
    person.Label = PaddedLabelOf(point.PointIndex);
    person.LabelLine = LabelLineOf(point.PointIndex);
    person.MeridianLine = MeridianLineOf(MeridianOfPoint(point.PointIndex));
    person.X = point.X;
    person.Y = point.Y;
    person.MarkerFlag = std::string(1, point.TailRight ? '1' : '0');
    return person;
}

}  // namespace kelvaro::cli

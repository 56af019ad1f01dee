// The steps of one moment. The reading, the codes, the period and the next
// change are the moment query's answer, and every other figure is taken from
// the functions it is built from (the zone's offsets, the equation of time,
// the code entries), never worked out a second way, so an explanation cannot
// disagree with the answer it explains.
#include "Explanation.h"

#include "CycleCodes.h"
#include "CycleTables.h"
#include "DecimalText.h"
#include "PointLabels.h"
#include "SolarTime.h"

#include <cstdio>

namespace kelvaro {
namespace {

StepValue TextValue(std::string text) {
    StepValue value;
    value.Text = std::move(text);
    return value;
}

StepValue MeridianValue(std::int32_t meridian) {
    StepValue value;
    value.Kind = StepValueKind::Meridian;
    value.Number = meridian;
    return value;
}

StepValue SwitchValue(const ClockSwitch& change) {
    StepValue value;
    value.Kind = StepValueKind::Switch;
    value.Switch = change;
    return value;
}

StepValue PointValue(const ActivePoint& point) {
    StepValue value;
    value.Kind = StepValueKind::Point;
    value.Point = point;
    return value;
}

StepValue HalfValue(bool firstHalf) {
    StepValue value;
    value.Kind = StepValueKind::Half;
    value.Number = firstHalf ? 1 : 2;
    return value;
}

std::string ReadingText(const DayMinute& reading);

ExplanationStep OutsideRange(const DayMinute& reading, StepPhrase phrase) {
    return {{phrase, {TextValue(ReadingText(reading))}}};
}

std::optional<ClockSwitch> SwitchOf(const Timeline& timeline, const DayMinute& reading) {
    for (const ClockSwitch& change : timeline.Switches) {
        if (change.Date == reading.Date && reading.Minute >= change.First &&
            reading.Minute <= change.Last) {
            return change;
        }
    }
    return std::nullopt;
}

// The pieces of the moment's period from the first to the last that carry
// its clock date: the period line names readings of that date, so a period
// of the sun that runs across clock midnight is told from midnight (or to
// it); pieces cut by a switch of the clocks are joined. Where the clocks go
// back across midnight, the date's readings come again after the next
// date's first: every piece between is kept, never only the first stretch.
PeriodSpan ClockDateRun(const MomentAnswer& answer) {
    const std::vector<TimelineInterval>& pieces = answer.Period.Pieces;
    const CalendarDate& date = answer.Piece().ClockFirst.Date;
    auto first = pieces.begin();
    while (first->ClockFirst.Date != date) ++first;
    auto last = pieces.end() - 1;
    while (last->ClockFirst.Date != date) --last;
    PeriodSpan run = answer.Period;
    run.Pieces.assign(first, last + 1);
    run.Start = first->Start;
    run.End = last->End;
    run.ClockFirst = first->ClockFirst;
    run.ClockLast = last->ClockLast;
    return run;
}

std::string ReadingText(const DayMinute& reading) {
    std::string text;
    AppendDate(text, reading.Date);
    text += ' ';
    AppendMinuteOfDay(text, reading.Minute);
    return text;
}

// The meridian of a code letter; stems (capitals) and branches share one
// lookup through the small letter.
std::int32_t MeridianOfLetter(char letter) {
    const char small =
        (letter >= 'A' && letter <= 'Z') ? static_cast<char>(letter - 'A' + 'a') : letter;
    return static_cast<std::int32_t>(CycleTables::BranchOrder.find(small));
}

// A code and the organs of its first two letters: "Kf (Kidney, Small
// Intestine)" in English.
void AppendCodeWithOrgans(std::vector<StepValue>& values, std::string_view code) {
    values.push_back(TextValue(std::string(code)));
    values.push_back(MeridianValue(MeridianOfLetter(code[0])));
    values.push_back(MeridianValue(MeridianOfLetter(code[1])));
}

std::string PeriodClockText(std::int32_t doubleHour) {
    std::string text = MinuteString(PeriodStartMinute(doubleHour));
    text += '-';
    text += MinuteString(PeriodLastMinute(doubleHour));
    return text;
}

// 1. The reading, its zone and the instant.
ExplanationStep ClockStep(const Explanation& e) {
    ExplanationStep clock;
    if (e.ZoneName.empty()) {
        clock.push_back({StepPhrase::ClockInThisZone,
                         {TextValue(ReadingText(e.Clock)), TextValue(OffsetText(e.Offset))}});
    } else {
        clock.push_back({StepPhrase::ClockIn,
                         {TextValue(ReadingText(e.Clock)), TextValue(e.ZoneName),
                          TextValue(OffsetText(e.Offset))}});
    }
    if (!e.Abbreviation.empty()) clock.push_back({StepPhrase::Aside, {TextValue(e.Abbreviation)}});
    if (e.Passes == 0) {
        clock.push_back({StepPhrase::DoesNotOccur, {}});
        if (e.Switch) clock.push_back({StepPhrase::Aside, {SwitchValue(*e.Switch)}});
        clock.push_back({StepPhrase::SwitchesAt, {TextValue(UtcText(e.Instant))}});
    } else {
        clock.push_back({StepPhrase::IsInstant, {TextValue(UtcText(e.Instant))}});
        if (e.Passes == 2) {
            clock.push_back({e.SecondPass ? StepPhrase::SecondPass : StepPhrase::FirstPass, {}});
            if (e.Switch) clock.push_back({StepPhrase::Aside, {SwitchValue(*e.Switch)}});
        }
    }
    return clock;
}

// 2. The sun: the longitude, the equation of time and the reading they give.
void AppendSolarSteps(std::vector<ExplanationStep>& steps, const Explanation& e) {
    if (!e.Basis.Solar) return;
    steps.push_back({{StepPhrase::Longitude,
                      {TextValue(LongitudeText(e.Basis.Longitude)),
                       TextValue(SignedDecimalText(e.LongitudeMinutes, 2))}}});
    steps.push_back(
        {{StepPhrase::EquationOfTime,
          {TextValue(UtcText(e.Instant)), TextValue(SignedDecimalText(e.EquationOfTime, 2))}}});
    steps.push_back(
        {{StepPhrase::SolarTime,
          {TextValue(ReadingText(e.Solar)), TextValue(SignedDecimalText(e.LongitudeMinutes, 2)),
           TextValue(SignedDecimalText(e.EquationOfTime, 2))}}});
    if (e.SolarDateChanged) {
        steps.push_back({{StepPhrase::SolarDate,
                          {TextValue(DateString(e.Solar.Date)), TextValue(DateString(e.Clock.Date)),
                           TextValue(DateString(e.Solar.Date))}}});
    }
}

// 3. The codes, each from its table row.
void AppendCodeSteps(std::vector<ExplanationStep>& steps, const Explanation& e) {
    const CalendarDate& date = e.CodeReading.Date;
    StepPart year{
        StepPhrase::YearCode,
        {TextValue(std::to_string(date.Year)), TextValue(std::to_string(e.Codes.YearEntry + 1)),
         TextValue(std::to_string(e.Codes.YearEntry + 1))}};
    AppendCodeWithOrgans(year.Values, YearPairAt(e.Codes.YearEntry));
    steps.push_back({std::move(year)});

    const std::int32_t monthCount = 12 * (date.Year - FirstYear) + date.Month;
    StepPart month{
        StepPhrase::MonthCode,
        {TextValue(std::to_string(date.Year) + "-" + std::string(DateText(date).data() + 5, 2)),
         TextValue(std::to_string(monthCount)), TextValue(std::to_string(e.Codes.MonthEntry + 1))}};
    AppendCodeWithOrgans(month.Values, MonthPairAt(e.Codes.MonthEntry));
    steps.push_back({std::move(month)});

    const std::string_view dayPair = DayPairAt(e.Codes.DayEntry);
    StepPart day{StepPhrase::DayCode,
                 {TextValue(DateString(date)), TextValue(std::to_string(e.DayNumber)),
                  TextValue(std::to_string(e.Codes.DayEntry)),
                  TextValue(std::to_string(e.Codes.DayEntry + 1))}};
    AppendCodeWithOrgans(day.Values, dayPair);
    steps.push_back({std::move(day)});

    const std::int32_t doubleHour = e.Period.DoubleHour;
    const std::string_view hourCode = HourCodeAt(e.Codes.HourEntry);
    ExplanationStep hour;
    hour.push_back(
        {StepPhrase::HourCode,
         {TextValue(MinuteString(e.CodeReading.Minute)), TextValue(PeriodClockText(doubleHour))}});
    if (doubleHour == ZiPeriod) hour.push_back({StepPhrase::BothEnds, {}});
    StepPart row{
        StepPhrase::HourRow,
        {TextValue(std::to_string(doubleHour)), TextValue(std::to_string(e.Codes.DayEntry)),
         TextValue(std::to_string(e.Codes.HourEntry)),
         TextValue(std::to_string(e.Codes.HourEntry + 1))}};
    AppendCodeWithOrgans(row.Values, hourCode);
    row.Values.push_back(TextValue(std::string(1, hourCode[2])));
    hour.push_back(std::move(row));
    steps.push_back(std::move(hour));
}

// 4. The point and the rule that chose hand and side.
void AppendPointSteps(std::vector<ExplanationStep>& steps, const Explanation& e) {
    const std::string_view dayPair = DayPairAt(e.Codes.DayEntry);
    const std::string_view hourCode = HourCodeAt(e.Codes.HourEntry);
    const bool stemFirst = DayStemInFirstHalf(e.Codes.DayEntry);
    const bool branchFirst = HourBranchInFirstHalf(e.Codes.HourEntry);
    const std::string branch(1, hourCode[1]);
    steps.push_back({{StepPhrase::Point,
                      {TextValue(std::string(LabelOf(e.Period.Woman.PointIndex))),
                       MeridianValue(MeridianOfPoint(e.Period.Woman.PointIndex)), TextValue(branch),
                       TextValue(std::string(1, hourCode[2]))}}});
    steps.push_back(
        {{stemFirst == branchFirst ? StepPhrase::HandSameHalf : StepPhrase::HandDifferentHalves,
          {TextValue(std::string(1, dayPair[0])), HalfValue(stemFirst), TextValue(branch),
           HalfValue(branchFirst)}}});
    steps.push_back({{branchFirst ? StepPhrase::SidePalm : StepPhrase::SideBack,
                      {TextValue(branch), HalfValue(branchFirst)}}});
    steps.push_back({{StepPhrase::Woman,
                      {PointValue(e.Period.Woman),
                       MeridianValue(MeridianOfPoint(e.Period.Woman.PointIndex))}}});
    steps.push_back(
        {{StepPhrase::Man,
          {PointValue(e.Period.Man), MeridianValue(MeridianOfPoint(e.Period.Man.PointIndex))}}});
}

// 5a. The period in real time, run by run where the clocks repeat it.
ExplanationStep PeriodStep(const Explanation& e) {
    if (!e.Span) return {{StepPhrase::NoPeriod, {}}};
    const std::vector<ReadingRun> runs = ReadingRunsOf(e.Span->Pieces);
    const std::string start = UtcText(e.Span->Start);
    const std::string end = UtcText(e.Span->End - 1);
    if (runs.size() == 1) {
        return {{StepPhrase::Period,
                 {TextValue(ReadingText(e.Span->ClockFirst)),
                  TextValue(ReadingText(e.Span->ClockLast)), TextValue(start), TextValue(end)}}};
    }
    // A stretch that the clocks repeat: each run of readings in turn.
    std::string stretches;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i != 0) stretches += ", ";
        stretches += DateString(runs[i].First.Date) + ' ' + ReadingRunsText({runs[i]});
    }
    return {
        {StepPhrase::PeriodStretches, {TextValue(stretches), TextValue(start), TextValue(end)}}};
}

// 5b. The next change and the points it brings.
ExplanationStep NextChangeStep(const Explanation& e) {
    if (!e.Next) return {{StepPhrase::NoNextChange, {}}};
    if (e.Next->OutsideRange) {
        return {{StepPhrase::NextChangeOutside,
                 {TextValue(ReadingText(e.Next->ClockFirst)), TextValue(UtcText(e.Next->Start))}}};
    }
    ExplanationStep next;
    next.push_back({StepPhrase::NextChange,
                    {TextValue(ReadingText(e.Next->ClockFirst)), TextValue(UtcText(e.Next->Start)),
                     TextValue(std::string(e.Next->Period.HourCode))}});
    if (e.Next->CodeDate != e.CodeReading.Date) {
        next.push_back({StepPhrase::OfDate, {TextValue(DateString(e.Next->CodeDate))}});
    }
    next.push_back({StepPhrase::NextPoints,
                    {PointValue(e.Next->Period.Woman), PointValue(e.Next->Period.Man)}});
    return next;
}

}  // namespace

std::string UtcText(UtcMinute instant) {
    std::string text = ReadingText(DayMinuteOfReading(instant));
    text += " UTC";
    return text;
}

ExplanationResult ExplainInstant(UtcMinute instant, const ZoneRules& zone, const TimeBasis& basis) {
    const std::optional<MomentAnswer> answer = MomentAt(instant, zone, basis);
    if (!answer) {
        return {std::nullopt, OutsideRange(ClockReadingAt(instant, zone), StepPhrase::DateOutside)};
    }
    Explanation e;
    e.Clock = answer->Clock;
    e.ZoneName = zone.Name();
    e.Offset = answer->Offset;
    e.Abbreviation = answer->Abbreviation;
    e.Instant = instant;
    e.Passes = answer->Pass == 0 ? 1 : 2;
    e.SecondPass = answer->Pass == 2;
    e.Switch = SwitchOf(TimelineOf(e.Clock.Date, e.Clock.Date, zone, TimeBasis{}), e.Clock);

    e.Basis = basis;
    e.CodeReading = answer->CodeReading;
    if (basis.Solar) {
        const DayMinute utc = DayMinuteOfReading(instant);
        e.LongitudeMinutes = 4.0 * basis.Longitude;
        e.EquationOfTime = EquationOfTime(utc.Date.Year, utc.Date.Month, utc.Date.Day, utc.Minute);
        e.Solar = answer->CodeReading;
        e.SolarDateChanged = e.Solar.Date != e.Clock.Date;
    }
    const PeriodSpan& period = answer->Period;
    if (period.OutsideRange) {
        return {std::nullopt, OutsideRange(e.Clock, StepPhrase::SolarDateOutside)};
    }
    e.DayNumber = DayNumberOf(period.CodeDate.Year, period.CodeDate.Month, period.CodeDate.Day);
    e.Codes = period.Codes;
    e.Period = period.Period;
    e.Span = ClockDateRun(*answer);
    e.Next = answer->Next;
    return {std::move(e), {}};
}

ExplanationResult ExplainReading(const DayMinute& reading, const ZoneRules& zone,
                                 const TimeBasis& basis) {
    if (!IsInRange(reading.Date))
        return {std::nullopt, OutsideRange(reading, StepPhrase::DateOutside)};
    const ReadingInstants passes = zone.InstantsOf(ReadingMinuteOf(reading.Date, reading.Minute));
    if (passes.Count != 0) return ExplainInstant(passes.First, zone, basis);

    const Timeline timeline = TimelineOf(reading.Date, reading.Date, zone, TimeBasis{});
    if (basis.Solar) {
        if (zone.Name().empty()) {
            return {std::nullopt,
                    {{StepPhrase::NoSolarReadingThisZone, {TextValue(ReadingText(reading))}}}};
        }
        return {std::nullopt,
                {{StepPhrase::NoSolarReading,
                  {TextValue(ReadingText(reading)), TextValue(zone.Name())}}}};
    }
    Explanation e;
    e.Clock = reading;
    e.ZoneName = zone.Name();
    // The offset the reading would have had: the one the switch ends.
    const ZoneOffset& before = zone.OffsetAt(passes.First - 1);
    e.Offset = before.Minutes;
    e.Abbreviation = before.Abbreviation;
    e.Instant = passes.First;
    e.Passes = 0;
    e.Switch = SwitchOf(timeline, reading);
    e.Basis = basis;
    e.CodeReading = reading;
    const std::int32_t doubleHour = DoubleHourOf(reading.Minute);
    e.DayNumber = DayNumberOf(reading.Date.Year, reading.Date.Month, reading.Date.Day);
    e.Codes = CodesOf(reading.Date, doubleHour);
    e.Period = PeriodOf(e.Codes.DayEntry, doubleHour);
    // The codes change at the switch, unless the readings after it still
    // carry the skipped reading's period.
    const std::optional<MomentAnswer> after = MomentAt(passes.First, zone, basis);
    if (after && (after->Period.OutsideRange || after->Period.Codes != e.Codes)) {
        e.Next = after->Piece();
    } else if (after) {
        e.Next = after->Next;
    }
    return {std::move(e), {}};
}

std::vector<ExplanationStep> ExplanationSteps(const Explanation& e) {
    std::vector<ExplanationStep> steps;
    steps.push_back(ClockStep(e));
    AppendSolarSteps(steps, e);
    AppendCodeSteps(steps, e);
    AppendPointSteps(steps, e);
    steps.push_back(PeriodStep(e));
    steps.push_back(NextChangeStep(e));
    return steps;
}

}  // namespace kelvaro

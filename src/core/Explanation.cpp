// The steps of one moment. The reading, the codes, the period and the next
// change are the moment query's answer, and every other figure is taken from
// the functions it is built from (the zone's offsets, the equation of time,
// the code entries), never worked out a second way, so an explanation cannot
// disagree with the answer it explains.
#include "Explanation.h"

#include "CycleCodes.h"
#include "DecimalText.h"
#include "PointLabels.h"
#include "SolarTime.h"
#include "SummaryTexts.h"

#include <cstdio>

namespace kelvaro {
namespace {

std::string OutsideRangeError(const DayMinute& reading, std::string_view what) {
    std::string message(what);
    AppendDate(message, reading.Date);
    message += ' ';
    AppendMinuteOfDay(message, reading.Minute);
    message += " lies outside 2002-2061";
    return message;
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

// "Kidney, Small Intestine": the organs of a code's first two letters.
std::string OrgansOf(std::string_view code) {
    std::string line;
    AppendOrganNames(line, code, 2);
    std::string organs;
    for (const char c : line) {
        organs += c;
        if (c == ',') organs += ' ';
    }
    return organs;
}

std::string CodeWithOrgans(std::string_view code) {
    std::string text(code);
    text += " (";
    text += OrgansOf(code);
    text += ')';
    return text;
}

std::string PeriodClockText(std::int32_t doubleHour) {
    std::string text = MinuteString(PeriodStartMinute(doubleHour));
    text += '-';
    text += MinuteString(PeriodLastMinute(doubleHour));
    return text;
}

std::string PersonLine(std::string_view who, const PeriodPoints& period, bool isMan) {
    const ActivePoint& point = period.For(isMan);
    std::string line(who);
    line += ": ";
    line += PointSummary(point);
    line += ", ";
    line += MeridianName(MeridianOfPoint(point.PointIndex));
    line += " meridian";
    return line;
}

std::string HalfText(bool firstHalf) { return firstHalf ? "first" : "second"; }

}  // namespace

std::string UtcText(UtcMinute instant) {
    std::string text = ReadingText(DayMinuteOfReading(instant));
    text += " UTC";
    return text;
}

ExplanationResult ExplainInstant(UtcMinute instant, const ZoneRules& zone, const TimeBasis& basis) {
    const std::optional<MomentAnswer> answer = MomentAt(instant, zone, basis);
    if (!answer) {
        return {std::nullopt, OutsideRangeError(ClockReadingAt(instant, zone), "the date of ")};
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
        return {std::nullopt, OutsideRangeError(e.Clock, "the true solar date of ")};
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
    if (!IsInRange(reading.Date)) return {std::nullopt, OutsideRangeError(reading, "the date of ")};
    const ReadingInstants passes = zone.InstantsOf(ReadingMinuteOf(reading.Date, reading.Minute));
    if (passes.Count != 0) return ExplainInstant(passes.First, zone, basis);

    const Timeline timeline = TimelineOf(reading.Date, reading.Date, zone, TimeBasis{});
    if (basis.Solar) {
        std::string message = ReadingText(reading);
        message += " does not occur in ";
        message += zone.Name().empty() ? std::string("this zone") : zone.Name();
        message += ", so the sun has no reading for it";
        return {std::nullopt, message};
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

std::vector<std::string> ExplanationLines(const Explanation& e) {
    std::vector<std::string> lines;

    // 1. The reading, its zone and the instant.
    std::string clock = "clock: " + ReadingText(e.Clock) + " in ";
    clock += e.ZoneName.empty() ? std::string("this zone") : e.ZoneName;
    clock += ", UTC offset " + OffsetText(e.Offset);
    if (!e.Abbreviation.empty()) clock += " (" + e.Abbreviation + ")";
    if (e.Passes == 0) {
        clock += "; this reading does not occur";
        if (e.Switch) clock += " (" + SwitchText(*e.Switch) + ")";
        clock += ", the clocks switch at " + UtcText(e.Instant);
    } else {
        clock += " = " + UtcText(e.Instant);
        if (e.Passes == 2) {
            clock += e.SecondPass ? "; the second pass of a repeated reading"
                                  : "; the first pass of a repeated reading";
            if (e.Switch) clock += " (" + SwitchText(*e.Switch) + ")";
        }
    }
    lines.push_back(std::move(clock));

    // 2. The sun.
    if (e.Basis.Solar) {
        lines.push_back("longitude " + LongitudeText(e.Basis.Longitude) +
                        ": 4 minutes per degree = " + SignedDecimalText(e.LongitudeMinutes, 2) +
                        " minutes");
        lines.push_back("equation of time at " + UtcText(e.Instant) + ": " +
                        SignedDecimalText(e.EquationOfTime, 2) + " minutes");
        lines.push_back("true solar time: " + ReadingText(e.Solar) + " (UTC " +
                        SignedDecimalText(e.LongitudeMinutes, 2) + " " +
                        SignedDecimalText(e.EquationOfTime, 2) + " minutes, rounded down)");
        if (e.SolarDateChanged) {
            std::string sentence = "the sun's date " + DateString(e.Solar.Date) +
                                   " is not the clock's date " + DateString(e.Clock.Date) +
                                   ", so the codes are those of " + DateString(e.Solar.Date);
            lines.push_back(std::move(sentence));
        }
    }

    // 3. The codes, each from its table row.
    const CalendarDate& date = e.CodeReading.Date;
    const std::string_view yearPair = YearPairAt(e.Codes.YearEntry);
    lines.push_back("year code: " + std::to_string(date.Year) + " is year " +
                    std::to_string(e.Codes.YearEntry + 1) +
                    " of the sixty-year cycle that starts in 2002, row " +
                    std::to_string(e.Codes.YearEntry + 1) +
                    " of the year table: " + CodeWithOrgans(yearPair));
    const std::int32_t monthCount = 12 * (date.Year - FirstYear) + date.Month;
    lines.push_back(
        "month code: " + std::to_string(date.Year) + "-" +
        std::string(DateText(date).data() + 5, 2) + " is month " + std::to_string(monthCount) +
        " counted from 2002-01, row " + std::to_string(e.Codes.MonthEntry + 1) +
        " of the 60-row month table: " + CodeWithOrgans(MonthPairAt(e.Codes.MonthEntry)));
    const std::string_view dayPair = DayPairAt(e.Codes.DayEntry);
    lines.push_back("day code: " + DateString(date) + " is " + std::to_string(e.DayNumber) +
                    " days after 2002-01-01; " + std::to_string(e.DayNumber) +
                    " modulo 60 = " + std::to_string(e.Codes.DayEntry) + ", row " +
                    std::to_string(e.Codes.DayEntry + 1) +
                    " of the day table: " + CodeWithOrgans(dayPair));
    const std::int32_t doubleHour = e.Period.DoubleHour;
    const std::string_view hourCode = HourCodeAt(e.Codes.HourEntry);
    std::string hour = "hour code: " + MinuteString(e.CodeReading.Minute) +
                       " lies in the two-hour period " + PeriodClockText(doubleHour);
    if (doubleHour == ZiPeriod) hour += " (both ends of the same date)";
    hour += ", period " + std::to_string(doubleHour) + " counted from 03:00-04:59 as 0; (12 x " +
            std::to_string(e.Codes.DayEntry) + " + " + std::to_string(doubleHour) +
            ") modulo 60 = " + std::to_string(e.Codes.HourEntry) + ", row " +
            std::to_string(e.Codes.HourEntry + 1) +
            " of the hour table: " + CodeWithOrgans(hourCode) + ", point digit " +
            std::string(1, hourCode[2]);
    lines.push_back(std::move(hour));

    // 4. The point and the rule that chose hand and side.
    const bool stemFirst = DayStemInFirstHalf(e.Codes.DayEntry);
    const bool branchFirst = HourBranchInFirstHalf(e.Codes.HourEntry);
    lines.push_back("point: " + std::string(LabelOf(e.Period.Woman.PointIndex)) + " on the " +
                    std::string(MeridianName(MeridianOfPoint(e.Period.Woman.PointIndex))) +
                    " meridian (hour branch " + std::string(1, hourCode[1]) + ", digit " +
                    std::string(1, hourCode[2]) + ")");
    std::string hand = "hand: the day stem " + std::string(1, dayPair[0]) + " is in the " +
                       HalfText(stemFirst) + " half of the stems (A D E H L | B C F G K), the " +
                       "hour branch " + std::string(1, hourCode[1]) + " in the " +
                       HalfText(branchFirst) +
                       " half of the branches (a d e h l i | b c f g k j): ";
    hand += stemFirst == branchFirst
                ? "the same half, so a woman takes the right hand and a man the left"
                : "different halves, so a woman takes the left hand and a man the right";
    lines.push_back(std::move(hand));
    lines.push_back("side: the hour branch " + std::string(1, hourCode[1]) + " is in the " +
                    HalfText(branchFirst) + " half, so " +
                    (branchFirst ? "the palm" : "the back of the fingers"));
    lines.push_back(PersonLine("woman", e.Period, false));
    lines.push_back(PersonLine("man", e.Period, true));

    // 5. The period and the next change.
    if (e.Span) {
        const std::vector<ReadingRun> runs = ReadingRunsOf(e.Span->Pieces);
        std::string period = "period: ";
        if (runs.size() == 1) {
            period += ReadingText(e.Span->ClockFirst) + " to " + ReadingText(e.Span->ClockLast);
        } else {
            // A stretch that the clocks repeat: each run of readings in turn.
            for (std::size_t i = 0; i < runs.size(); ++i) {
                if (i != 0) period += ", ";
                period += DateString(runs[i].First.Date) + ' ' + ReadingRunsText({runs[i]});
            }
        }
        lines.push_back(period + " (" + UtcText(e.Span->Start) + " to " + UtcText(e.Span->End - 1) +
                        ")");
    } else {
        lines.push_back("period: none, the reading does not occur");
    }
    if (!e.Next) {
        lines.push_back("next change: none before the end of 2061");
    } else if (e.Next->OutsideRange) {
        lines.push_back("next change: " + ReadingText(e.Next->ClockFirst) + " (" +
                        UtcText(e.Next->Start) + "), where the sun's date leaves 2002-2061");
    } else {
        std::string next = "next change: " + ReadingText(e.Next->ClockFirst) + " (" +
                           UtcText(e.Next->Start) + "): hour " +
                           std::string(e.Next->Period.HourCode);
        if (e.Next->CodeDate != e.CodeReading.Date) {
            next += " of " + DateString(e.Next->CodeDate);
        }
        next += "; woman " + PointSummary(e.Next->Period.Woman);
        next += "; man " + PointSummary(e.Next->Period.Man);
        lines.push_back(std::move(next));
    }
    return lines;
}

}  // namespace kelvaro

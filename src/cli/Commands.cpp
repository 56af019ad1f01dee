// The five commands. Each builds its whole output in memory (batch in blocks)
// and writes it at the end, so a rejected entry never leaves half an answer on
// standard output.
#include "Commands.h"
#include "CoreWords.h"

#include "BatchRunner.h"
#include "ClassicalOutput.h"
#include "CommandLine.h"
#include "CsvTable.h"
#include "CycleCodes.h"
#include "CycleTables.h"
#include "DateFields.h"
#include "ExplanationJson.h"
#include "ExportRows.h"
#include "IcsCalendar.h"
#include "KelvaroVersion.h"
#include "MomentEntry.h"
#include "MomentJson.h"
#include "MomentQuery.h"
#include "MomentText.h"
#include "NowEntry.h"
#include "PointLabels.h"
#include "ScheduleOutput.h"
#include "SecondClock.h"
#include "SolarTime.h"
#include "SystemTimeZone.h"
#include "Timeline.h"
#include "Words.h"
#include "WorkingHoursText.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

namespace kelvaro::cli {
namespace {

// Parses the arguments, settles which clock and which zone the readings come from, and hands over
// to the function for the command's kind. The day-based commands enter their date first, then
// resolve the zone, then ask the core for facts, word them into one string and pass it to Finish.
// Finish writes and flushes the text and returns the exit status, which RunCommandLine passes on
// unchanged. Refusals take another path: the helper that finds the problem writes the message to
// err and returns or sets the status, so its caller only has to return.
constexpr std::string_view ProgramName = "kelvaro-calc";

// An empty text counts as written, since fwrite returns 0 for a count of 0. True only means that
// the stream took the bytes; they may still sit in its buffer, which is why Finish flushes
// afterwards.
bool Write(std::FILE* stream, std::string_view text) {
    errno = 0;  // a failure's reason is its own, not an earlier call's
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

// Declared ahead because OutputFailed needs it before its definition further down.
void Complain(std::FILE* err, std::string_view message);

// Called right after the failed write or flush, while errno still says why.
int OutputFailed(std::FILE* err) {
    // Copied before anything else runs: Complain goes through Write, which sets errno to 0.
    const int reason = errno;
    // A reason of 0 means the library left none, and strerror(0) would describe no error at all,
    // so the message then stands without a cause.
    Complain(err, reason != 0
                      ? TrFilled("the output could not be written: %1", {std::strerror(reason)})
                      : std::string(Tr("the output could not be written")));
    return ExitFailedLines;
}

// The given status is returned only when both the write and the flush succeed. A full disk may
// show up only at the flush, because short texts fit in the stream's buffer. The test stops at the
// first step that fails, so errno still belongs to that step when OutputFailed reads it.
int Finish(std::FILE* out, std::FILE* err, std::string_view text, int status) {
    if (!Write(out, text) || std::fflush(out) != 0) return OutputFailed(err);
    return status;
}

// One line that says what is wrong and one that says where help is; the
// whole help only when asked for.
int UsageError(std::FILE* err, std::string_view problem) {
    std::string text(ProgramName);
    text += ": ";
    text += problem;
    text += '\n';
    text += TrFilled("Try '%1 --help'.", {ProgramName});
    text += '\n';
    // The result is not looked at: if err itself cannot be written there is nowhere left to say
    // so, and the exit status still tells the caller.
    Write(err, text);
    return ExitUsage;
}

// Every message on standard error names the program first; a step's own
// message follows as the window shows it.
void Complain(std::FILE* err, std::string_view message) {
    std::string text(ProgramName);
    text += ": ";
    text += message;
    text += '\n';
    Write(err, text);
}

// Gives the same status as UsageError but without the line about --help. It suits an argument
// whose form was fine and whose value a later step refused, and also a bad TZ, which the help text
// would not cure.
int Rejected(std::FILE* err, std::string_view message) {
    Complain(err, message);
    return ExitUsage;
}

// Writes the usage error itself, so a caller that gets nothing back must only return ExitUsage;
// another message would report the problem twice. Only the form is checked here. The fields still
// have to go through EnterDate or EnterMoment, which can refuse them.
std::optional<DateFields> DateOrUsageError(std::string_view text, std::FILE* err) {
    auto date = SplitDate(text);
    if (!date) UsageError(err, Tr(DateFormMessage));
    return date;
}

// Why there is no zone, worded from the zone reader's facts.
std::string ZoneRefusalWords(const ZoneChoice& choice) {
    const std::string_view subject = choice.Subject;
    switch (choice.Refusal) {
        case ZoneRefusal::NotAZoneFile:
            return TrFilled("'%1' is not a zone file", {subject});
        case ZoneRefusal::NotAZoneName:
            return TrFilled("'%1' is not the name of a time zone", {subject});
        case ZoneRefusal::UnknownZone:
            return TrFilled("unknown time zone '%1'", {subject});
        case ZoneRefusal::NotARule:
            return TrFilled("'%1' is neither a time zone nor a POSIX rule", {subject});
        case ZoneRefusal::SystemNotAFile:
            return TrFilled("the system time zone: '%1' is not a zone file", {subject});
        case ZoneRefusal::TzNotZoneOrRule:
            return TrFilled("TZ='%1' is neither a time zone nor a POSIX rule", {subject});
        case ZoneRefusal::None:
            break;
    }
    // Reached for None, and for any refusal that has no case above; the zone reader's own text is
    // used then.
    return choice.Error;
}

// The zone of the run: --zone, else TZ as the C library reads it.
std::optional<ZoneRules> ZoneOfCommand(const CommandLine& command, std::FILE* err, int& status) {
    const ZoneChoice choice = command.Zone ? ZoneNamed(*command.Zone) : LocalZone();
    // On success status keeps the caller's value. Callers start it at ExitDone and read it only
    // when no zone comes back.
    if (choice.Zone) return choice.Zone;
    const std::string problem = ZoneRefusalWords(choice);
    // A bad --zone is a mistake in the arguments and gets the hint about --help; a bad TZ or
    // system zone comes from the environment and gets the message alone. Either way the message is
    // out before this function returns.
    status = command.Zone ? UsageError(err, problem) : Rejected(err, problem);
    return std::nullopt;
}

// The optional is tested, not its value, so a longitude of 0 still selects the sun's time.
TimeBasis BasisOf(const CommandLine& command) {
    return command.Longitude ? TimeBasis{true, *command.Longitude} : TimeBasis{};
}

// "2010-03-28 02:30 does not occur in Europe/Berlin: clocks go forward at
// 02:00: 02:00-02:59 does not occur".
std::string SwitchNoteOf(const DayMinute& reading, const ZoneRules& zone, bool occurs,
                         bool secondPass = false) {
    std::string when;
    AppendDate(when, reading.Date);
    when += ' ';
    AppendMinuteOfDay(when, reading.Minute);
    // A zone can come without a name; a phrase then fills its place so that the sentence has no
    // gap.
    const std::string_view where = zone.Name().empty() ? Tr("this zone") : zone.Name();
    std::string note = occurs ? TrFilled("%1 occurs twice in %2", {when, where})
                              : TrFilled("%1 does not occur in %2", {when, where});
    // The switches are looked up in the clock's own schedule even when the command runs on the
    // sun's time, because the reading to be explained is a clock reading.
    const DaySchedule day = ScheduleOf(reading.Date, zone, TimeBasis{});
    for (const ClockSwitch& change : day.Switches) {
        // Both ends belong to the span. For 02:00-02:59 they are minutes 120 and 179, so 02:30
        // (150) matches and 03:00 (180) does not. When no switch matches, the note simply goes
        // without its bracketed part.
        if (reading.Minute >= change.First && reading.Minute <= change.Last) {
            note += " (";
            note += SwitchWords(change, Wording::Translated);
            note += ')';
        }
    }
    // Only a reading that occurs has a pass to name; for a skipped one secondPass is ignored.
    if (occurs) {
        note += secondPass ? Tr("; the answer is its second pass")
                           : Tr("; the answer is its first pass");
    }
    return note;
}

// Why --now names no instant, from the core's facts: "--now: 2010-03-28
// 02:30 does not occur in Europe/Berlin (the clocks skip it)".
std::string NowRefusalWords(const NowInstant& refused, const ZoneRules& zone) {
    const std::string_view where = zone.Name().empty() ? Tr("this zone") : zone.Name();
    if (refused.Refusal == NowRefusal::Skipped) {
        return TrFilled("--now: %1 does not occur in %2 (the clocks skip it)",
                        {refused.Reading, where});
    }
    // From here the number of offsets picks the wording: two are both named, one is named alone,
    // and with any other number the core's own text is used.
    if (refused.Offsets.size() == 2) {
        return TrFilled(
            "--now: %1 does not occur in %2 (its offsets at that reading are %3 and %4)",
            {refused.Reading, where, OffsetText(refused.Offsets[0]),
             OffsetText(refused.Offsets[1])});
    }
    if (refused.Offsets.size() == 1) {
        return TrFilled("--now: %1 does not occur in %2 (its offset at that reading is %3)",
                        {refused.Reading, where, OffsetText(refused.Offsets[0])});
    }
    return refused.Error;
}

// "the true solar date of 2061-12-31 23:59 at 179.00° E lies outside 2002-2061".
std::string OutsideRangeWords(const DayMinute& reading, double longitude) {
    std::string when;
    AppendDate(when, reading.Date);
    when += ' ';
    AppendMinuteOfDay(when, reading.Minute);
    // The years are part of the message itself, so the text and its translations have to change
    // together with the range of the tables.
    return TrFilled("the true solar date of %1 at %2 lies outside 2002-2061",
                    {when, LongitudeText(longitude)});
}

// The moment of a reading that occurs: the answer at the instant asked for
// and, in a repeated hour, the other pass's hour code and points. Words
// of refusal when the sun's date lies outside the tables.
std::optional<std::string> DescribeOccurring(const DayMinute& reading, const ZoneRules& zone,
                                             const TimeBasis& basis, UtcMinute answered,
                                             std::optional<UtcMinute> otherPass, Moment& moment) {
    const std::optional<MomentAnswer> answer = MomentAt(answered, zone, basis);
    if (!answer || answer->Period.OutsideRange) {
        return OutsideRangeWords(reading, basis.Longitude);
    }
    // The moment is filled only after the answer has been accepted, so a refusal leaves it as the
    // caller passed it.
    DescribeAnswer(*answer, moment);
    if (basis.Solar) {
        moment.Solar =
            SolarMoment{answer->CodeReading.Date, answer->CodeReading.Minute, basis.Longitude};
    }
    if (otherPass) {
        // This pass has the same clock reading but another instant, so it is worked out
        // separately. If it has no answer or falls outside the tables, Other just stays unset; the
        // main answer still stands.
        const std::optional<MomentAnswer> second = MomentAt(*otherPass, zone, basis);
        if (second && !second->Period.OutsideRange) {
            Moment other;
            DescribeAnswer(*second, other);
            moment.Other = OtherPass{second->Offset, other.HourCode, other.Woman, other.Man};
        }
    }
    return std::nullopt;
}

// The moment as JSON: the same reading explained adds its period and next
// change, and --classical its meridian's points; new members go last.
std::string MomentJsonOf(const CommandLine& command, const Moment& moment,
                         const ExplanationResult& explained) {
    std::string text;
    AppendMomentJson(text, moment);
    if (explained.Value) {
        // Takes off the closing brace so that more members can go into the same object, then puts
        // it back. This works only while the brace is the last character, which is why the newline
        // waits until the end. No comma is added here, so the appending functions have to bring
        // their own.
        text.pop_back();
        AppendPeriodMembers(text, *explained.Value);
        text += '}';
    }
    if (command.Classical) {
        text.pop_back();
        AppendClassicalJson(text, MeridianOfPoint(moment.Woman.Point.PointIndex));
        text += '}';
    }
    text += '\n';
    return text;
}

std::string MomentTextOf(const CommandLine& command, const Moment& moment) {
    std::string text;
    AppendMomentText(text, moment);
    if (command.Classical) {
        text += ClassicalText(MeridianOfPoint(moment.Woman.Point.PointIndex));
        text += '\n';
    }
    return text;
}

// `now` gives its instant: in a repeated hour the clock may be in the second
// pass, which the reading alone cannot tell.
int RunMoment(const CommandLine& command, const DateFields& date, std::string_view time,
              std::FILE* out, std::FILE* err, const LocalClock& clock,
              std::optional<UtcMinute> instant = std::nullopt) {
    // The entry is checked before the zone, so when both are wrong the message is about the entry.
    // Blank fields, such as those the now command passes, are filled from the clock.
    CalculationState state;
    if (const auto failure = EnterMoment(state, date, time, clock, Wording::Translated))
        return Rejected(err, *failure);
    int status = ExitDone;
    const auto zone = ZoneOfCommand(command, err, status);
    if (!zone) return status;
    const CalendarDate clockDate{state.Year, state.Month, state.Day};
    // Minutes are counted from midnight: 14:35 becomes 14 * 60 + 35 = 875.
    const DayMinute reading{clockDate, state.Hours * 60 + state.Minutes};
    const ReadingInstants passes = zone->InstantsOf(ReadingMinuteOf(clockDate, reading.Minute));
    // Without an instant a repeated reading is answered for its first pass. With one, the second
    // pass is chosen only if the instant equals it exactly, so the instant has to be in whole
    // minutes.
    const bool secondPass = instant && passes.Count == 2 && *instant == passes.Second;
    // When the reading is skipped this value names no real instant, and the branches below do not
    // use it.
    const UtcMinute answered = secondPass ? passes.Second : passes.First;
    const TimeBasis basis = BasisOf(command);
    Moment moment;
    if (passes.Count == 0) {
        // The sun needs a real instant; a skipped reading has none. By the
        // clock it keeps its own codes.
        if (basis.Solar) return Rejected(err, SwitchNoteOf(reading, *zone, false));
        DescribeMoment(reading, moment);
    } else {
        // Set only for a repeated reading, and then to whichever pass is not being answered.
        const std::optional<UtcMinute> otherPass =
            passes.Count == 2 ? std::optional(secondPass ? passes.First : passes.Second)
                              : std::nullopt;
        if (const auto refusal =
                DescribeOccurring(reading, *zone, basis, answered, otherPass, moment)) {
            return Rejected(err, *refusal);
        }
    }
    moment.Occurs = passes.Count != 0;
    // A reading that occurs exactly once needs no note; none and two both do, and the count tells
    // SwitchNoteOf which of them it is.
    if (passes.Count != 1) {
        moment.SwitchNote = SwitchNoteOf(reading, *zone, passes.Count == 2, secondPass);
    }
    if (command.Form != OutputForm::Json) {
        return Finish(out, err, MomentTextOf(command, moment), ExitDone);
    }
    // The second pass is explained from its instant, so that the period and next change in the
    // JSON belong to the same pass as the codes and points. If there is no explanation,
    // MomentJsonOf leaves those members out and the moment is still written.
    const ExplanationResult explained =
        secondPass ? ExplainInstant(answered, *zone, basis) : ExplainReading(reading, *zone, basis);
    return Finish(out, err, MomentJsonOf(command, moment, explained), ExitDone);
}

int RunExplain(const CommandLine& command, const DateFields& date, std::FILE* out, std::FILE* err,
               const LocalClock& clock) {
    CalculationState state;
    if (const auto failure = EnterMoment(state, date, command.Time, clock, Wording::Translated)) {
        return Rejected(err, *failure);
    }
    int status = ExitDone;
    const auto zone = ZoneOfCommand(command, err, status);
    if (!zone) return status;
    const DayMinute reading{{state.Year, state.Month, state.Day}, state.Hours * 60 + state.Minutes};
    const ExplanationResult explained = ExplainReading(reading, *zone, BasisOf(command));
    // The problem comes as a step like those of a successful explanation, so the same wording
    // function serves for it.
    if (!explained.Value) return Rejected(err, StepWords(explained.Problem, Wording::Translated));
    std::string text;
    if (command.Form == OutputForm::Json) {
        AppendExplanationJson(text, *explained.Value);
        text += '\n';
    } else {
        for (const ExplanationStep& step : ExplanationSteps(*explained.Value)) {
            text += StepWords(step, Wording::Translated);
            text += '\n';
        }
    }
    return Finish(out, err, text, ExitDone);
}

// The calendar file or the table of the rows a command found.
std::string ExportOf(const CommandLine& command, const std::vector<ScheduleRow>& rows,
                     const ZoneRules& zone) {
    // Callers deal with Text and Json first, so whatever is not Csv here is written as a calendar.
    // The alarm concerns only the calendar; the table returns before it is looked at.
    if (command.Form == OutputForm::Csv) return CsvTableOf(rows, command.Person);
    IcsSettings settings = IcsSettingsFor(zone);
    settings.AlarmMinutes = command.AlarmMinutes;
    return IcsCalendarOf(rows, command.Person, settings);
}

// The date of a DATE argument, entered through the window's own steps.
std::optional<CalendarDate> EnteredDate(std::string_view text, std::FILE* err,
                                        const LocalClock& clock, int& status) {
    // There are two ways to fail: a wrong form gets the usage error with its hint, and a date that
    // EnterDate refuses gets its message alone. In both cases status is set and the message
    // written, so the caller returns status and adds nothing.
    const auto fields = DateOrUsageError(text, err);
    if (!fields) {
        status = ExitUsage;
        return std::nullopt;
    }
    CalculationState state;
    if (const auto failure = EnterDate(state, *fields, clock, Wording::Translated)) {
        status = Rejected(err, *failure);
        return std::nullopt;
    }
    // Taken from the state and not from the typed fields, since EnterDate may have filled blank
    // ones from the clock.
    return CalendarDate{state.Year, state.Month, state.Day};
}

// Serves both day and week. The day forms use schedules.front(), so days must be at least 1; the
// callers pass 1 and 7.
int RunDays(const CommandLine& command, std::int32_t days, std::FILE* out, std::FILE* err,
            const LocalClock& clock) {
    int status = ExitDone;
    const auto first = EnteredDate(command.Date, err, clock, status);
    if (!first) return status;
    const auto zone = ZoneOfCommand(command, err, status);
    if (!zone) return status;
    const std::vector<DaySchedule> schedules = WeekOf(*first, *zone, BasisOf(command), days);
    std::string text;
    // The layout follows the command's kind and not the number of days. Only the single-day forms
    // receive the Classical flag.
    const bool week = command.Kind == CommandKind::Week;
    if (command.Form == OutputForm::Json) {
        if (week) {
            AppendWeekJson(text, schedules, command.Person);
        } else {
            AppendScheduleJson(text, schedules.front(), command.Person, command.Classical);
        }
        text += '\n';
    } else if (command.Form == OutputForm::Text) {
        if (week) {
            AppendWeekText(text, schedules, command.Person);
        } else {
            AppendScheduleText(text, schedules.front(), command.Person, command.Classical);
        }
    } else {
        text = ExportOf(command, RowsOfDays(schedules), *zone);
    }
    return Finish(out, err, text, ExitDone);
}

// The parts of a search's openings inside the working hours; the exports
// carry the parts as their rows, so an event is the clipped minutes.
int FinishHours(const CommandLine& command, std::int32_t point, const SearchResult& result,
                const ZoneRules& zone, std::FILE* out, std::FILE* err) {
    // Hours is dereferenced without a test, so this function may be called only when the option
    // was given; RunFind checks that first.
    const std::vector<WorkingOpening> openings =
        WithinHours(result.Found, *command.Hours, zone, BasisOf(command), command.LeastMinutes);
    std::string text;
    if (command.Form == OutputForm::Json) {
        AppendOpeningsJson(text, LabelOf(point), result, openings, WorkingHoursText(*command.Hours),
                           command.LeastMinutes, command.Person);
        text += '\n';
    } else if (command.Form == OutputForm::Text) {
        AppendOpeningsText(text, openings, command.Person);
    } else {
        // Copying the result keeps its first and last day; only the periods are swapped for their
        // clipped parts.
        SearchResult parts = result;
        parts.Found.clear();
        for (const WorkingOpening& opening : openings) parts.Found.push_back(opening.Part);
        text = ExportOf(command, RowsOfSearch(parts), zone);
    }
    // Periods that were found but lie wholly outside the hours, or whose parts are shorter than
    // LeastMinutes, count as nothing found.
    if (!openings.empty()) return Finish(out, err, text, ExitDone);
    std::string firstDay;
    AppendDate(firstDay, result.FirstDay);
    // Both end days are counted, hence the 1: a search from the 1st to the 7th has a difference of
    // 6 and covers 7 days.
    const std::string days =
        std::to_string(SerialOf(result.LastDay) - SerialOf(result.FirstDay) + 1);
    Complain(err, TrFilled("%1 does not open in the working hours from %2 in %3 days",
                           {LabelOf(point), firstDay, days}));
    if (command.Form == OutputForm::Text) return ExitNothingFound;
    return Finish(out, err, text, ExitNothingFound);
}

int RunFind(const CommandLine& command, std::FILE* out, std::FILE* err, const LocalClock& clock) {
    // The label is checked first, before the clock or the zone is asked for anything, so its
    // message wins over a bad date or zone.
    const auto point = PointOfLabel(command.Label);
    if (!point) {
        return Rejected(err, TrFilled("Unknown point label '%1'; the labels are: %2",
                                      {command.Label, ValidLabels()}));
    }
    int status = ExitDone;
    // The text "--" is a date with all three parts left blank, which the entry step fills with
    // today's date from the clock.
    const auto from = EnteredDate(command.From.value_or("--"), err, clock, status);
    if (!from) return status;
    const auto zone = ZoneOfCommand(command, err, status);
    if (!zone) return status;
    const SearchResult result =
        FindActivePeriods(*point, *from, command.Days, *zone, BasisOf(command));
    // FinishHours does its own reporting and picks its own status, so nothing below runs for a
    // search with hours.
    if (command.Hours) return FinishHours(command, *point, result, *zone, out, err);
    std::string text;
    if (command.Form == OutputForm::Json) {
        AppendSearchJson(text, LabelOf(*point), result, command.Person);
        text += '\n';
    } else if (command.Form == OutputForm::Text) {
        AppendSearchText(text, result, command.Person);
    } else {
        text = ExportOf(command, RowsOfSearch(result), *zone);
    }
    if (!result.Found.empty()) return Finish(out, err, text, ExitDone);
    // Nothing found is an answer, told as grep tells it: the machine forms
    // still write their empty document, and the status is 1.
    std::string firstDay;
    AppendDate(firstDay, result.FirstDay);
    const std::string days =
        std::to_string(SerialOf(result.LastDay) - SerialOf(result.FirstDay) + 1);
    // These are views into firstDay and days, which have to stay named variables: a view of a
    // temporary string would dangle before the message is built.
    const std::initializer_list<std::string_view> values = {LabelOf(*point), firstDay, days};
    Complain(err, command.Person == Persons::Woman
                      ? TrFilled("%1 is not active for a woman from %2 in %3 days", values)
                  : command.Person == Persons::Man
                      ? TrFilled("%1 is not active for a man from %2 in %3 days", values)
                      : TrFilled("%1 is not active from %2 in %3 days", values));
    if (command.Form == OutputForm::Text) return ExitNothingFound;
    return Finish(out, err, text, ExitNothingFound);
}

// `clock` gives the readings of the batch's lines, once a second at most.
int RunBatch(const CommandLine& command, std::FILE* in, std::FILE* out, std::FILE* err,
             const LocalClock& clock) {
    int status = ExitDone;
    auto zone = ZoneOfCommand(command, err, status);
    if (!zone) return status;
    // Output is written in blocks of about this size; input is read in blocks
    // of a quarter of it.
    constexpr std::size_t Block = 1 << 18;
    // The runner takes over the rules, so zone must not be read after this line.
    BatchRunner runner(clock, std::move(*zone));
    std::string answers;
    // The size is tested only after a whole input block has been answered, so the text can run
    // past Block. The extra room saves regrowing for a small overshoot; a larger one just makes
    // the string grow.
    answers.reserve(Block + 4096);
    std::string input(Block / 4, '\0');
    int readError = 0;
    for (;;) {
        errno = 0;
        const std::size_t count = std::fread(input.data(), 1, input.size(), in);
        if (count == 0) {
            readError = errno;  // why, while it still says (a folder: EISDIR)
            break;
        }
        // A block can end in the middle of a line, so the runner has to carry the remainder over
        // to the next call; Finish below deals with what is left at the end.
        runner.Feed(std::string_view(input.data(), count), answers);
        if (answers.size() >= Block) {
            if (!Write(out, answers)) return OutputFailed(err);
            answers.clear();
        }
    }
    const bool readFailed = std::ferror(in) != 0;
    // Also runs after a failed read, so the input that did arrive is still answered while the
    // status reports the failure.
    runner.Finish(answers);
    if (readFailed) {
        Complain(err, readError != 0 ? TrFilled("standard input could not be read: %1",
                                                {std::strerror(readError)})
                                     : std::string(Tr("standard input could not be read")));
    }
    // Asked only after the runner has finished, because the last line may be the one that fails.
    const bool allAccepted = runner.FailedLines() == 0 && !readFailed;
    return Finish(out, err, answers, allAccepted ? ExitDone : ExitFailedLines);
}

}  // namespace

int RunCommandLine(const std::vector<std::string_view>& args, std::FILE* in, std::FILE* out,
                   std::FILE* err, const InstantClock& systemClock,
                   std::string_view decimalSeparator) {
    const ParsedCommandLine parsed = ParseCommandLine(args, decimalSeparator);
    if (!parsed.Command) return UsageError(err, parsed.Error);
    const CommandLine& command = *parsed.Command;
    InstantClock instants = systemClock;
    // Readings in the process's zone as the C library has it, unless a zone
    // was named (or --now needed one's rules to find its instant).
    ReadingOf reading = ProcessReadingAt;
    if (command.Zone) {
        // A zone that cannot be found is passed over in silence here. The commands that need one
        // call ZoneOfCommand and report it there, so help and version still work beside a bad
        // --zone.
        if (const ZoneChoice zone = ZoneNamed(*command.Zone); zone.Zone) {
            reading = [rules = *zone.Zone](UtcInstant instant) {
                return ZoneReadingAt(instant, rules);
            };
        }
    }
    // Help and version read no clock, so a --now that cannot be resolved does not stop them.
    if (command.Now && command.Kind != CommandKind::Help && command.Kind != CommandKind::Version) {
        int status = ExitDone;
        const auto zone = ZoneOfCommand(command, err, status);
        if (!zone) return status;
        const NowInstant start = InstantOfNowEntry(*command.Now, *zone);
        if (!start.Instant) return Rejected(err, NowRefusalWords(start, *zone));
        instants = [fixed = *start.Instant] { return fixed; };
        // Set even without --zone: the instant was found by these rules, and only the same rules
        // are sure to turn it back into the reading that was typed.
        reading = [rules = *zone](UtcInstant instant) { return ZoneReadingAt(instant, rules); };
    }
    const LocalClock clock = [instants, reading] { return reading(instants()); };
    switch (command.Kind) {
        case CommandKind::Help:
            return Finish(out, err, UsageText(), ExitDone);
        case CommandKind::Version: {
            std::string text(ProgramName);
            text += ' ';
            text += KelvaroVersion;
            text += '\n';
            return Finish(out, err, text, ExitDone);
        }
        case CommandKind::At: {
            const auto date = DateOrUsageError(command.Date, err);
            if (!date) return ExitUsage;
            return RunMoment(command, *date, command.Time, out, err, clock);
        }
        case CommandKind::Now: {
            // The instant is taken once and used for both the reading and the pass. Asking the
            // clock twice could cross a minute and pair a reading with an instant that is not its
            // own.
            const UtcInstant now = instants();
            const LocalClock fixed = [now, reading] { return reading(now); };
            return RunMoment(command, DateFields{}, {}, out, err, fixed, MinuteOf(now));
        }
        case CommandKind::Explain: {
            const auto date = DateOrUsageError(command.Date, err);
            if (!date) return ExitUsage;
            return RunExplain(command, *date, out, err, clock);
        }
        case CommandKind::Day:
            return RunDays(command, 1, out, err, clock);
        case CommandKind::Week:
            return RunDays(command, 7, out, err, clock);
        case CommandKind::Find:
            return RunFind(command, out, err, clock);
        case CommandKind::Batch:
            return RunBatch(command, in, out, err, PerSecond(instants, reading));
    }
    // Reached only if Kind holds a value outside the cases above.
    return ExitUsage;
}

}  // namespace kelvaro::cli

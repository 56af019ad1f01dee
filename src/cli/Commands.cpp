// The five commands. Each builds its whole output in memory (batch in blocks)
// and writes it at the end, so a rejected entry never leaves half an answer on
// standard output.
#include "Commands.h"

#include "BatchRunner.h"
#include "CommandLine.h"
#include "CycleCodes.h"
#include "CycleTables.h"
#include "DateFields.h"
#include "DaySchedule.h"
#include "MomentEntry.h"
#include "MomentJson.h"
#include "MomentText.h"
#include "PointSearch.h"
#include "SecondClock.h"

#include <array>
#include <string>

namespace kelvaro::cli {
namespace {

constexpr std::string_view ProgramName = "kelvaro-calc";

bool Write(std::FILE* stream, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

int OutputFailed(std::FILE* err) {
    Write(err, std::string(ProgramName) + ": the output could not be written\n");
    return ExitFailedLines;
}

int Finish(std::FILE* out, std::FILE* err, std::string_view text, int status) {
    if (!Write(out, text) || std::fflush(out) != 0) return OutputFailed(err);
    return status;
}

int UsageError(std::FILE* err, std::string_view problem) {
    std::string text(ProgramName);
    text += ": ";
    text += problem;
    text += "\n\n";
    text += UsageText();
    Write(err, text);
    return ExitUsage;
}

int Rejected(std::FILE* err, std::string_view message) {
    std::string text(message);
    text += '\n';
    Write(err, text);
    return ExitUsage;
}

std::optional<DateFields> DateOrUsageError(std::string_view text, std::FILE* err) {
    auto date = SplitDate(text);
    if (!date) UsageError(err, DateFormMessage);
    return date;
}

int RunMoment(const CommandLine& command, const DateFields& date, std::string_view time,
              std::FILE* out, std::FILE* err, const LocalClock& clock) {
    CalculationState state;
    if (const auto failure = EnterMoment(state, date, time, clock)) return Rejected(err, *failure);
    Moment moment;
    DescribeMoment(state, moment);
    std::string text;
    if (command.Json) {
        AppendMomentJson(text, moment);
        text += '\n';
    } else {
        AppendMomentText(text, moment);
    }
    return Finish(out, err, text, ExitDone);
}

int RunDay(const CommandLine& command, std::FILE* out, std::FILE* err, const LocalClock& clock) {
    const auto date = DateOrUsageError(command.Date, err);
    if (!date) return ExitUsage;
    CalculationState state;
    if (const auto failure = EnterDate(state, *date, clock)) return Rejected(err, *failure);
    std::string dateText;
    AppendDate(dateText, state.Year, state.Month, state.Day);
    const auto periods = ScheduleOf(DayEntryOf(state.Year, state.Month, state.Day));
    std::string text;
    if (command.Json) {
        AppendScheduleJson(text, dateText, state.DayPair, periods);
        text += '\n';
    } else {
        AppendScheduleText(text, dateText, state.DayPair, periods);
    }
    return Finish(out, err, text, ExitDone);
}

int RunFind(const CommandLine& command, std::FILE* out, std::FILE* err, const LocalClock& clock) {
    const auto point = PointOfLabel(command.Label);
    if (!point) {
        return Rejected(
            err, "Unknown point label '" + command.Label + "'; the labels are: " + ValidLabels());
    }
    DateFields today;
    std::optional<DateFields> from = today;
    if (command.From) from = DateOrUsageError(*command.From, err);
    if (!from) return ExitUsage;
    CalculationState state;
    if (const auto failure = EnterDate(state, *from, clock)) return Rejected(err, *failure);

    const SearchResult result =
        FindActivePeriods(*point, {state.Year, state.Month, state.Day}, command.Days);
    std::string text;
    if (command.Json) {
        const std::string_view label =
            CycleTables::PointCodes.substr(3 * static_cast<std::size_t>(*point), 3);
        AppendSearchJson(text, TrimmedLabel(label), result, command.Person);
        text += '\n';
    } else {
        AppendSearchText(text, result, command.Person);
    }
    return Finish(out, err, text, ExitDone);
}

int RunBatch(std::FILE* in, std::FILE* out, std::FILE* err, const LocalClock& clock) {
    // Output is written in blocks of about this size; input is read in blocks
    // of a quarter of it.
    constexpr std::size_t Block = 1 << 18;
    BatchRunner runner(PerSecond(clock));
    std::string answers;
    answers.reserve(Block + 4096);
    std::string input(Block / 4, '\0');
    for (;;) {
        const std::size_t count = std::fread(input.data(), 1, input.size(), in);
        if (count == 0) break;
        runner.Feed(std::string_view(input.data(), count), answers);
        if (answers.size() >= Block) {
            if (!Write(out, answers)) return OutputFailed(err);
            answers.clear();
        }
    }
    const bool readFailed = std::ferror(in) != 0;
    runner.Finish(answers);
    if (readFailed) Write(err, std::string(ProgramName) + ": standard input could not be read\n");
    const bool allAccepted = runner.FailedLines() == 0 && !readFailed;
    return Finish(out, err, answers, allAccepted ? ExitDone : ExitFailedLines);
}

}  // namespace

int RunCommandLine(const std::vector<std::string_view>& args, std::FILE* in, std::FILE* out,
                   std::FILE* err, const LocalClock& clock) {
    const ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.Command) return UsageError(err, parsed.Error);
    const CommandLine& command = *parsed.Command;
    switch (command.Kind) {
        case CommandKind::Help:
            return Finish(out, err, UsageText(), ExitDone);
        case CommandKind::At: {
            const auto date = DateOrUsageError(command.Date, err);
            if (!date) return ExitUsage;
            return RunMoment(command, *date, command.Time, out, err, clock);
        }
        case CommandKind::Now:
            return RunMoment(command, DateFields{}, {}, out, err, clock);
        case CommandKind::Day:
            return RunDay(command, out, err, clock);
        case CommandKind::Find:
            return RunFind(command, out, err, clock);
        case CommandKind::Batch:
            return RunBatch(in, out, err, clock);
    }
    return ExitUsage;
}

}  // namespace kelvaro::cli

// The five commands. Each builds its whole output in memory (batch in blocks)
// and writes it at the end, so a rejected entry never leaves half an answer on
// standard output.
#include "Commands.h"

#include "BatchRunner.h"
#include "CommandLine.h"
#include "CsvTable.h"
#include "CycleCodes.h"
#include "CycleTables.h"
#include "DateFields.h"
#include "ExportRows.h"
#include "IcsCalendar.h"
#include "KelvaroVersion.h"
#include "MomentEntry.h"
#include "MomentJson.h"
#include "MomentText.h"
#include "PointLabels.h"
#include "ScheduleOutput.h"
#include "SecondClock.h"
#include "SystemTimeZone.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

namespace kelvaro::cli {
namespace {

constexpr std::string_view ProgramName = "kelvaro-calc";

bool Write(std::FILE* stream, std::string_view text) {
    errno = 0;  // a failure's reason is its own, not an earlier call's
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

void Complain(std::FILE* err, std::string_view message);

// Called right after the failed write or flush, while errno still says why.
int OutputFailed(std::FILE* err) {
    const int reason = errno;
    std::string message("the output could not be written");
    if (reason != 0) {
        message += ": ";
        message += std::strerror(reason);
    }
    Complain(err, message);
    return ExitFailedLines;
}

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
    text += "\nTry '";
    text += ProgramName;
    text += " --help'.\n";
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

int Rejected(std::FILE* err, std::string_view message) {
    Complain(err, message);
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
    if (command.Longitude) {
        // The clock's moment, read by the sun; its codes are those of the
        // solar date and time, entered through the same steps.
        const CalendarDate clockDate{state.Year, state.Month, state.Day};
        const DayMinute clockMoment{clockDate, state.Hours * 60 + state.Minutes};
        const auto solar = SolarMomentOf(clockMoment, LocalSolarSetting(*command.Longitude));
        if (!solar) {
            std::string message("the true solar date of ");
            AppendDate(message, clockDate);
            message += ' ';
            AppendMinuteOfDay(message, clockMoment.Minute);
            message += " at ";
            message += LongitudeText(*command.Longitude);
            message += " lies outside 2002-2061";
            return Rejected(err, message);
        }
        const std::string year = std::to_string(solar->Date.Year);
        const std::string month = std::to_string(solar->Date.Month);
        const std::string day = std::to_string(solar->Date.Day);
        const std::string solarTime = MinuteString(solar->Minute);
        CalculationState solarState;
        if (const auto failure = EnterMoment(solarState, {year, month, day}, solarTime, clock)) {
            return Rejected(err, *failure);
        }
        DescribeMoment(solarState, moment);
        moment.Year = clockDate.Year;
        moment.Month = clockDate.Month;
        moment.Day = clockDate.Day;
        moment.Hours = state.Hours;
        moment.Minutes = state.Minutes;
        moment.Solar = SolarMoment{solar->Date, solar->Minute, *command.Longitude};
    } else {
        DescribeMoment(state, moment);
    }
    std::string text;
    if (command.Json) {
        AppendMomentJson(text, moment);
        text += '\n';
    } else {
        AppendMomentText(text, moment);
    }
    return Finish(out, err, text, ExitDone);
}

// The calendar file or the table of the rows a command found.
std::string ExportOf(const CommandLine& command, const std::vector<ScheduleRow>& rows) {
    if (command.Form == OutputForm::Csv) return CsvTableOf(rows, command.Person);
    return IcsCalendarOf(rows, command.Person, LocalIcsSettings());
}

// The date of a DATE argument, entered through the window's own steps.
std::optional<CalendarDate> EnteredDate(std::string_view text, std::FILE* err,
                                        const LocalClock& clock, int& status) {
    const auto fields = DateOrUsageError(text, err);
    if (!fields) {
        status = ExitUsage;
        return std::nullopt;
    }
    CalculationState state;
    if (const auto failure = EnterDate(state, *fields, clock)) {
        status = Rejected(err, *failure);
        return std::nullopt;
    }
    return CalendarDate{state.Year, state.Month, state.Day};
}

int RunDay(const CommandLine& command, std::FILE* out, std::FILE* err, const LocalClock& clock) {
    int status = ExitDone;
    const auto date = EnteredDate(command.Date, err, clock, status);
    if (!date) return status;
    const DaySchedule schedule = command.Longitude
                                     ? SolarScheduleOf(*date, LocalSolarSetting(*command.Longitude))
                                     : ScheduleOf(*date);
    std::string text;
    if (command.Form == OutputForm::Json) {
        AppendScheduleJson(text, schedule, command.Person);
        text += '\n';
    } else if (command.Form == OutputForm::Text) {
        AppendScheduleText(text, schedule, command.Person);
    } else {
        text = ExportOf(command, RowsOfDays({schedule}));
    }
    return Finish(out, err, text, ExitDone);
}

int RunWeek(const CommandLine& command, std::FILE* out, std::FILE* err, const LocalClock& clock) {
    int status = ExitDone;
    const auto first = EnteredDate(command.Date, err, clock, status);
    if (!first) return status;
    std::vector<DaySchedule> week = WeekOf(*first);
    if (command.Longitude) {
        for (DaySchedule& day : week)
            day = SolarScheduleOf(day.Date, LocalSolarSetting(*command.Longitude));
    }
    std::string text;
    if (command.Form == OutputForm::Json) {
        AppendWeekJson(text, week, command.Person);
        text += '\n';
    } else if (command.Form == OutputForm::Text) {
        AppendWeekText(text, week, command.Person);
    } else {
        text = ExportOf(command, RowsOfDays(week));
    }
    return Finish(out, err, text, ExitDone);
}

int RunFind(const CommandLine& command, std::FILE* out, std::FILE* err, const LocalClock& clock) {
    const auto point = PointOfLabel(command.Label);
    if (!point) {
        return Rejected(
            err, "Unknown point label '" + command.Label + "'; the labels are: " + ValidLabels());
    }
    int status = ExitDone;
    const auto from = EnteredDate(command.From.value_or("--"), err, clock, status);
    if (!from) return status;
    const SearchResult result =
        command.Longitude
            ? FindActivePeriods(*point, *from, command.Days, LocalSolarSetting(*command.Longitude))
            : FindActivePeriods(*point, *from, command.Days);
    std::string text;
    if (command.Form == OutputForm::Json) {
        AppendSearchJson(text, LabelOf(*point), result, command.Person);
        text += '\n';
    } else if (command.Form == OutputForm::Text) {
        AppendSearchText(text, result, command.Person);
    } else {
        text = ExportOf(command, RowsOfSearch(result));
    }
    if (!result.Found.empty()) return Finish(out, err, text, ExitDone);
    // Nothing found is an answer, told as grep tells it: the machine forms
    // still write their empty document, and the status is 1.
    std::string message(LabelOf(*point));
    message += " is not active";
    if (command.Person == Persons::Woman) message += " for a woman";
    if (command.Person == Persons::Man) message += " for a man";
    message += " from ";
    AppendDate(message, result.FirstDay);
    message += " in ";
    message += std::to_string(SerialOf(result.LastDay) - SerialOf(result.FirstDay) + 1);
    message += " days";
    Complain(err, message);
    if (command.Form == OutputForm::Text) return ExitNothingFound;
    return Finish(out, err, text, ExitNothingFound);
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
    if (readFailed) Complain(err, "standard input could not be read");
    const bool allAccepted = runner.FailedLines() == 0 && !readFailed;
    return Finish(out, err, answers, allAccepted ? ExitDone : ExitFailedLines);
}

}  // namespace

int RunCommandLine(const std::vector<std::string_view>& args, std::FILE* in, std::FILE* out,
                   std::FILE* err, const LocalClock& systemClock,
                   std::string_view decimalSeparator) {
    const ParsedCommandLine parsed = ParseCommandLine(args, decimalSeparator);
    if (!parsed.Command) return UsageError(err, parsed.Error);
    const CommandLine& command = *parsed.Command;
    const LocalClock clock =
        command.Now ? LocalClock([fixed = *command.Now] { return fixed; }) : systemClock;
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
        case CommandKind::Now:
            return RunMoment(command, DateFields{}, {}, out, err, clock);
        case CommandKind::Day:
            return RunDay(command, out, err, clock);
        case CommandKind::Week:
            return RunWeek(command, out, err, clock);
        case CommandKind::Find:
            return RunFind(command, out, err, clock);
        case CommandKind::Batch:
            return RunBatch(in, out, err, clock);
    }
    return ExitUsage;
}

}  // namespace kelvaro::cli

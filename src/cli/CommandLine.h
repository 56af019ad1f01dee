// The arguments of kelvaro-calc and its usage text. Only the exact option
// names are options; every other argument is a positional one, so a DATE or
// TIME that starts with '-' ("-1:00") reaches its step and gets the step's
// message instead of being taken for an option.
#pragma once

#include "NowEntry.h"
#include "Persons.h"
#include "WorkingHours.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::cli {

enum class CommandKind { Help, Version, At, Now, Explain, Day, Week, Find, Batch };

// How day, week and find write their rows; at and now know text and JSON.
enum class OutputForm { Text, Json, Ics, Csv };

struct CommandLine {
    CommandKind Kind = CommandKind::Help;
    OutputForm Form = OutputForm::Text;
    std::optional<double> Longitude;  // --solar: true solar time at this longitude
    std::string Date;                 // at, day, week
    std::string Time;                 // at, explain
    std::string Label;                // find
    std::optional<std::string> From;  // find; none: today
    std::int32_t Days = 7;
    Persons Person = Persons::Both;
    std::optional<NowEntry> Now;               // --now: the clock for every default
    std::optional<std::string> Zone;           // --zone: a zone instead of TZ's
    std::optional<std::int32_t> AlarmMinutes;  // --alarm: a reminder before each event
    std::optional<WorkingWeek> Hours;          // find --hours: only the parts inside them
    std::int32_t LeastMinutes = 0;             // find --at-least: shorter parts dropped
    bool Classical = false;                    // --classical: the organ clock's points
};

struct ParsedCommandLine {
    std::optional<CommandLine> Command;  // empty on a usage error
    std::string Error;                   // what is wrong, for the usage error
};

// `decimalSeparator`: the locale's, which a longitude may use besides '.'.
ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& args,
                                   std::string_view decimalSeparator = ".");

std::string_view UsageText();

}  // namespace kelvaro::cli

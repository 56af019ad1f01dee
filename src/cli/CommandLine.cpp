// Hand-made argument parsing: five commands, four options, and positional
// texts that may begin with '-', which general-purpose parsers take for
// options.
#include "CommandLine.h"

#include "CalendarDate.h"
#include "LongitudeEntry.h"
#include "NowEntry.h"
#include "ReminderLimit.h"
#include "Words.h"
#include "WorkingHoursText.h"

namespace kelvaro::cli {
namespace {

// The core's words for a --now it cannot read, marked for the catalogue.
constexpr const char* NowFormWords = Untranslated(
    "--now needs a date and time such as \"2003-12-06 14:05\" or \"2010-10-31 02:30+01:00\"");
// Compares the characters, not the pointers, at compile time. The words are repeated above so that
// they can be marked for translation; if the core's message changes alone, the build stops here
// instead of the two drifting apart.
static_assert(std::string_view(NowFormWords) == std::string_view(NowFormMessage));

// One single message for the catalogue, so any edit changes the text that translations are looked
// up by. Its limits, such as 21915 days and 1440 minutes, are typed in by hand and must be kept in
// step with the checks further down.
constexpr const char* Usage = Untranslated(
    R"(Usage: kelvaro-calc [--json|--ics [--alarm MINUTES]|--csv] [--solar LONGITUDE]
                    [--zone NAME] [--now "YYYY-MM-DD HH:MM[+HH:MM]"]
                    COMMAND [ARGUMENTS]

Cycle codes and the active point of a moment, from the same steps as the
Kelvaro window.

Commands:
  at DATE TIME   the moment DATE TIME
  now            the current local moment
  explain DATE TIME
                 why the moment DATE TIME has its point, one line per step:
                 the clock reading, its zone, offset and UTC instant; with
                 --solar the longitude's minutes, the equation of time and
                 the true solar date and time; the year, month, day and hour
                 codes with the table row each comes from; the point for
                 Woman and for Man with the rule that chose hand and side;
                 the period's interval and the next change of codes
  day DATE [--person woman|man] [--classical]
                 the calendar day DATE in clock order, 00:00 to 23:59: each
                 interval with its hour code, meridian and the point with its
                 hand and side for Woman and for Man, or for the chosen one.
                 Every minute takes the codes of its own date, so the day's
                 last period covers 00:00-00:59 and 23:00-23:59 (13 lines on
                 an ordinary day; a switch of the clocks is told in a line,
                 and the two passes of a repeated hour carry their offset)
  week DATE [--person woman|man]
                 seven days from DATE: the same intervals as rows, each day a
                 column with the point's label and the side of the fingers
                 (Ldo, Rup: left or right hand, back or palm)
  find LABEL [--from DATE] [--days N] [--person woman|man]
       [--hours HOURS [--at-least MINUTES]]
                 every clock interval of N days (default 7) from DATE (default
                 today) in which the point LABEL (such as A11 or B2, letters
                 in any case) is active, each on its own date, with the hand
                 and side for each person or for the chosen one; the search
                 ends at 2061-12-31. With --hours only the part of each
                 interval inside the working hours, with its length in
                 minutes and the whole period it belongs to
  batch          reads lines "DATE TIME" from standard input and writes one
                 JSON object per line (JSON Lines), in input order

Arguments:
  DATE   YEAR-MONTH-DAY, such as 2003-12-6: exactly three fields separated by
         '-'. Each field is read as the window reads its box (leading blanks,
         decimal or hexadecimal with $, x or 0x); an empty field takes today's
         value, as an empty box does. Years 2002 to 2061.
  TIME   as typed into the TIME box: "1405", "14.05", "14:05" or "9" (09 and
         the current minute); an empty TIME ("") takes the current time.
  N      1 to 21915 days.

Options:
  --json          write at, now, explain, day, week and find as JSON (batch
                  always does)
  --ics           write day, week and find as an iCalendar file: one event per
                  interval of real time, in the zone (TZ or --zone)
  --alarm MINUTES with --ics: a reminder MINUTES (1 to 1440) before each event
  --csv           write day, week and find as a CSV table with a header row
  --solar LONGITUDE
                  at, now, explain, day, week and find by true solar time at
                  LONGITUDE
                  (degrees, east positive, -180 to 180, with the locale's
                  decimal separator or '.', or with E or W: 13.4, 75 W)
                  instead of the clock:
                  solar = clock - the zone's offset from UTC + 4 minutes per
                  degree + the equation of time, rounded down to the minute
  --zone NAME     plan in the time zone NAME (such as Australia/Sydney)
                  instead of the local one; the same as TZ=NAME; batch reads
                  its lines in it
  --person woman|man
                  day, week and find: that person only (any case)
  --hours HOURS   find: keep only the parts of the intervals inside the
                  working hours HOURS, read by the clock of the zone even
                  with --solar, such as
                  "mon-fri 09:00-12:30,14:00-18:00; sat 09:00-12:00": groups
                  separated by ';', each its days (mon..sun, a span mon-fri
                  or a list mon,wed) and its ranges separated by ','; a range
                  ends before its second time (24:00 ends the day). On a
                  switch of the clocks a skipped reading has no minutes and
                  a repeated one counts once, in its first pass
  --at-least MINUTES
                  with --hours: drop parts shorter than MINUTES (1 to 1440)
  --classical     at, now and day: also the organ clock's classical points of
                  the period: the organ's horary and sedation points and the
                  tonification point of the organ before (points on the body,
                  not on the finger photographs). JSON adds "horary"
                  {"organ","horary","sedation","tonification_of":{"organ",
                  "point"}}
  --now "YYYY-MM-DD HH:MM[+HH:MM]"
                  the clock for every default (empty fields, now, find
                  without --from), so a script gets the same answer each time:
                  a reading in the zone (TZ or --zone), its first pass where
                  the clocks go back, or the pass the offset names (+01:00);
                  a reading the zone skips, or an offset it does not have
                  there, is refused
  --help, -h      show this text
  --version, -V   show the version
  --              every later argument is a DATE, TIME or LABEL

Text of at and now: the four summary lines, then for Woman and for Man the
hand and side of the fingers, the picture window, the label line, the
meridian line, the point's coordinates and the marker flag. Their JSON ends
with "period" {"from","to"}: the clock readings of the period's first and
last minute (null for a reading the clocks skip), and "next_change"
{"date","time","utc","hour","woman","man"}: the next minute whose codes
differ (null after 2061).

JSON of explain: "clock" {"date","time","zone","utc_offset_minutes","utc"},
with --solar "solar" {"longitude","longitude_minutes",
"equation_of_time_minutes","date","time","date_changed"}, "codes" {"year",
"month","day","hour"}, "woman" and "man" {"label","meridian","hand","side"},
"period" and "next_change" as above, and "steps": the text's lines.

Batch: DATE is the line up to the first blank, the rest of the line is the
TIME text; a CR before the line end is ignored. An accepted line gives the
same object as "at --json" without "period" and "next_change", read in the
zone (TZ or --zone): a reading the clocks skip adds "occurs":false, one
they repeat "ambiguous":true; a line that fails gives
{"input":"<line>","error":"<message>"} and the run goes on. A line longer
than 65536 bytes is not entered; its error echoes its first 65536 bytes.
Bytes that are not valid UTF-8 are written as the escape \u00XX of the
byte's value.

Exit status:
  0  done; batch: every line accepted
  1  find: the point is not active in the days searched (as grep finds
     nothing); batch: at least one line failed; or the output could not be
     written
  2  usage error, unknown label, or a date or time that a step rejected (the
     step's message goes to standard error after "kelvaro-calc: ")
)");

// The cap of five characters comes before the loop, so the value cannot pass 99999 and the
// multiplication cannot overflow. Leading zeros count towards the cap: "00007" reads as 7, while
// "000007" is refused. Signs and blanks are refused as non-digits.
std::optional<std::int32_t> ParseDays(std::string_view text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    std::int32_t days = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        days = days * 10 + (c - '0');
    }
    if (days < 1 || days > DaysInRange) return std::nullopt;
    return days;
}

// Has no length limit of its own, so a caller must bound the text first or a long one would
// overflow the value. Both callers pass at most four characters, which keeps the result at 9999 or
// less. Empty text gives nothing, not zero.
std::optional<std::int32_t> Digits(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// One row per command word. Arguments counts the texts that must follow the word, and Form is
// quoted in the usage error when that count is wrong.
struct PositionalCount {
    std::string_view Name;
    CommandKind Kind;
    std::size_t Arguments;
    std::string_view Form;
};

// ChooseCommand searches this table and checks the count against it, and PlacePositionals then
// indexes by Kind without checking again. A new command with arguments therefore needs a row here
// and a case there.
constexpr PositionalCount Commands[] = {
    {"at", CommandKind::At, 2, "at DATE TIME"},
    {"now", CommandKind::Now, 0, "now"},
    {"explain", CommandKind::Explain, 2, "explain DATE TIME"},
    {"day", CommandKind::Day, 1, "day DATE [--person woman|man] [--classical]"},
    {"week", CommandKind::Week, 1, "week DATE [--person woman|man]"},
    {"find", CommandKind::Find, 1,
     "find LABEL [--from DATE] [--days N] [--person woman|man] [--hours HOURS [--at-least "
     "MINUTES]]"},
    {"batch", CommandKind::Batch, 0, "batch"},
};

// What the arguments say before they are checked against each other: the
// positional texts and each option's text as given.
struct GivenArguments {
    // Holds the command word at the front and its arguments after it. Like the option texts below,
    // these are views into the caller's argument strings and copy nothing.
    std::vector<std::string_view> Positionals;
    OutputForm Form = OutputForm::Text;
    bool Help = false;
    bool Version = false;
    // An empty optional means the option was not given, while one holding an empty text means it
    // was given as "--from=". The place checks and the test for a second value rely on that
    // difference.
    std::optional<std::string_view> From;
    std::optional<std::string_view> Days;
    std::optional<std::string_view> Person;
    std::optional<std::string_view> Solar;
    std::optional<std::string_view> Now;
    std::optional<std::string_view> Zone;
    std::optional<std::string_view> Alarm;
    std::optional<std::string_view> Hours;
    std::optional<std::string_view> AtLeast;
    bool Classical = false;
};

// What is wrong with the arguments, for the usage error; nothing when they fit.
using Problem = std::optional<std::string>;

// Each name here needs its own branch in SlotOf as well; a name added only to this list would be
// stored as the value of --now.
constexpr std::string_view ValuedOptions[] = {"--from",   "--now",   "--days",
                                              "--zone",   "--solar", "--alarm",
                                              "--person", "--hours", "--at-least"};

bool IsValuedOption(std::string_view name) {
    for (const std::string_view known : ValuedOptions) {
        if (name == known) return true;
    }
    return false;
}

// Matches by prefix so that "--days=3" is recognised along with "--days". It also lets through
// "--daysoff", which ReadValuedOption then refuses by comparing the whole name with
// IsValuedOption.
bool StartsAValuedOption(std::string_view arg) {
    for (const std::string_view known : ValuedOptions) {
        if (arg.starts_with(known)) return true;
    }
    return false;
}

// The last branch takes every name not listed before it, so the name must already have passed
// IsValuedOption. The result is a reference into given, through which the caller both tests and
// fills the slot.
std::optional<std::string_view>& SlotOf(GivenArguments& given, std::string_view name) {
    return name == "--from"       ? given.From
           : name == "--days"     ? given.Days
           : name == "--person"   ? given.Person
           : name == "--solar"    ? given.Solar
           : name == "--zone"     ? given.Zone
           : name == "--alarm"    ? given.Alarm
           : name == "--hours"    ? given.Hours
           : name == "--at-least" ? given.AtLeast
                                  : given.Now;
}

// "--name=value" or "--name value"; `i` moves past a separate value.
Problem ReadValuedOption(const std::vector<std::string_view>& args, std::size_t& i,
                         GivenArguments& given) {
    const std::string_view arg = args[i];
    // Without '=' find gives npos and the name is the whole argument, so equal sizes below mean
    // that no value is attached. For "--days=3" the name has 6 of 8 characters and the value is
    // "3". A bare "--days=" yields an empty value, not a missing one.
    const std::string_view name = arg.substr(0, arg.find('='));
    std::optional<std::string_view> value;
    if (name.size() < arg.size()) {
        value = arg.substr(name.size() + 1);
    } else if (i + 1 < args.size()) {
        // The next argument is taken whatever it looks like, which is what lets "--solar -75"
        // work. Advancing i here keeps ReadArguments from reading the value again as an argument
        // of its own.
        value = args[++i];
    }
    // Tested before SlotOf is called, which would otherwise file an unknown name under --now. That
    // a following argument may already have been consumed does no harm, since the problem ends the
    // reading.
    if (!IsValuedOption(name)) return TrFilled("unknown option '%1'", {arg});
    if (!value) return TrFilled("%1 needs a value", {name});
    // A second value would silently replace the first, and the first
    // may have swallowed an option ("--from --json"); refuse both.
    std::optional<std::string_view>& slot = SlotOf(given, name);
    if (slot) return TrFilled("%1 is given twice", {name});
    slot = value;
    return std::nullopt;
}

// The caller passes only the three form options, so whatever is neither --json nor --ics is --csv.
// Repeating the same form is accepted; only two different ones clash.
Problem ReadOutputForm(std::string_view arg, GivenArguments& given) {
    const OutputForm form = arg == "--json"  ? OutputForm::Json
                            : arg == "--ics" ? OutputForm::Ics
                                             : OutputForm::Csv;
    if (given.Form != OutputForm::Text && given.Form != form) {
        return std::string(Tr("--json, --ics and --csv exclude each other"));
    }
    given.Form = form;
    return std::nullopt;
}

// Sorts every argument into options and positionals, in order; the first
// argument that is wrong on its own ends the reading.
Problem ReadArguments(const std::vector<std::string_view>& args, GivenArguments& given) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        Problem problem;
        // An empty argument does not begin with '-', so it is kept as a positional; this is how ""
        // reaches the TIME field. After "--" everything lands here, even a second "--" or a text
        // such as "--json".
        if (optionsEnded || !arg.starts_with("-")) {
            given.Positionals.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            given.Help = true;
        } else if (arg == "--version" || arg == "-V") {
            given.Version = true;
        } else if (arg == "--classical") {
            given.Classical = true;
        } else if (arg == "--json" || arg == "--ics" || arg == "--csv") {
            // These are matched as whole words only. "--json=1" falls through to the branch for
            // unknown options.
            problem = ReadOutputForm(arg, given);
        } else if (StartsAValuedOption(arg)) {
            // May move i one further, past a value given as a separate argument. This test must
            // come before the general one for "--", which would refuse every valued option as
            // unknown.
            problem = ReadValuedOption(args, i, given);
        } else if (arg.starts_with("--")) {
            problem = TrFilled("unknown option '%1'", {arg});
        } else {
            // A single '-' begins a text such as "-1:00", which its step rejects.
            given.Positionals.push_back(arg);
        }
        // Stops at the first bad argument, and what was gathered so far is not used. A --help
        // elsewhere on the line therefore does not hide an unknown option.
        if (problem) return problem;
    }
    return std::nullopt;
}

// The command and its positional arguments.
Problem ChooseCommand(const GivenArguments& given, CommandLine& command) {
    const std::vector<std::string_view>& positionals = given.Positionals;
    // Reached with options alone, such as "--json", since those never enter the positionals.
    if (positionals.empty()) return std::string(Tr("a command is missing"));
    const PositionalCount* form = nullptr;
    for (const PositionalCount& candidate : Commands) {
        if (candidate.Name == positionals.front()) form = &candidate;
    }
    if (form == nullptr) {
        // "-x" where a command belongs is an option nobody knows, not a command.
        if (positionals.front().starts_with("-")) {
            return TrFilled("unknown option '%1'", {positionals.front()});
        }
        return TrFilled("unknown command '%1'", {positionals.front()});
    }
    // The command word itself is taken off the count. "at 2003-12-6" leaves 1 where 2 are needed
    // and is refused, so a default time has to be asked for with an explicit empty text. Extra
    // arguments are refused the same way.
    if (positionals.size() - 1 != form->Arguments) {
        return TrFilled("the form is: kelvaro-calc %1", {form->Form});
    }
    command.Kind = form->Kind;
    return std::nullopt;
}

// Which command each option goes with.
Problem CheckOptionPlaces(const GivenArguments& given, CommandKind kind) {
    // The commands that list intervals. --person, --ics and --csv are limited to these three.
    const bool lists =
        kind == CommandKind::Find || kind == CommandKind::Day || kind == CommandKind::Week;
    if ((given.From || given.Days) && kind != CommandKind::Find) {
        return std::string(Tr("--from and --days go with find"));
    }
    if (given.Person && !lists) return std::string(Tr("--person goes with day, week and find"));
    if ((given.Form == OutputForm::Ics || given.Form == OutputForm::Csv) && !lists) {
        return std::string(Tr("--ics and --csv go with day, week and find"));
    }
    if ((given.Hours || given.AtLeast) && kind != CommandKind::Find) {
        return std::string(Tr("--hours and --at-least go with find"));
    }
    // The check before this has already tied both options to find, so only the missing partner is
    // left to test. ReadHours relies on this and reads the two values separately.
    if (given.AtLeast && !given.Hours) return std::string(Tr("--at-least goes with --hours"));
    if (given.Classical && kind != CommandKind::At && kind != CommandKind::Now &&
        kind != CommandKind::Day) {
        return std::string(Tr("--classical goes with at, now and day"));
    }
    // Only day can get this far with both options: at and now were already refused --ics and --csv
    // above, and week and find were refused --classical.
    if (given.Classical && (given.Form == OutputForm::Ics || given.Form == OutputForm::Csv)) {
        return std::string(Tr("--classical goes with the text and --json"));
    }
    // The last of the place checks. --zone and --now have none here and are accepted with every
    // command, while --alarm is checked in ReadOptionValues.
    if (given.Solar && kind == CommandKind::Batch)
        return std::string(Tr("--solar does not go with batch"));
    return std::nullopt;
}

// Indexes without looking at the size, so it may run only after ChooseCommand has matched the
// number of arguments. Index 0 is the command word. The texts are handed on as typed; reading a
// date or label is left to later steps.
void PlacePositionals(const GivenArguments& given, CommandLine& command) {
    const std::vector<std::string_view>& positionals = given.Positionals;
    switch (command.Kind) {
        case CommandKind::At:
        case CommandKind::Explain:
            command.Date = positionals[1];
            command.Time = positionals[2];
            break;
        case CommandKind::Day:
        case CommandKind::Week:
            command.Date = positionals[1];
            break;
        case CommandKind::Find:
            command.Label = positionals[1];
            break;
        // now and batch take no arguments, so there is nothing to place.
        default:
            break;
    }
}

std::optional<Persons> PersonNamed(std::string_view text) {
    std::string name(text);
    // Folds only A to Z, independent of the locale, so "WOMAN" and "Woman" both match. Other bytes
    // stay as they are and make the comparison fail.
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (name == "woman") return Persons::Woman;
    if (name == "man") return Persons::Man;
    return std::nullopt;
}

// Why --solar's text is no longitude, worded from the core's facts.
std::string LongitudeRefusalWords(const LongitudeEntry& refused) {
    switch (refused.Refusal) {
        case LongitudeRefusal::Empty:
            return TrFilled("No longitude given: type degrees such as %1, -75 or 75 W",
                            {refused.Example});
        case LongitudeRefusal::Unreadable:
            return TrFilled("%1 is not a longitude: type degrees such as %2, -75 or 75 W",
                            {refused.Typed, refused.Example});
        case LongitudeRefusal::OutOfRange:
            return TrFilled("%1 is outside the longitudes -180 to 180 degrees", {refused.Typed});
        // Not expected from the caller, which asks only when no degrees were read. It leaves the
        // switch so that the entry's own problem text is returned and the function still has an
        // answer.
        case LongitudeRefusal::None:
            break;
    }
    return refused.Problem;
}

// The options' values, each read and range-tested (--alarm's place is told
// after --solar's value, as it always was).
Problem ReadOptionValues(const GivenArguments& given, std::string_view decimalSeparator,
                         CommandLine& command) {
    // The values are read in a fixed order, and the first bad one is the one reported, whatever
    // the order on the command line. A value already stored in command does not matter then,
    // because ParseCommandLine returns only the error.
    if (given.Solar) {
        LongitudeEntry longitude = ReadLongitude(*given.Solar, decimalSeparator);
        if (!longitude.Degrees) return TrFilled("--solar: %1", {LongitudeRefusalWords(longitude)});
        command.Longitude = longitude.Degrees;
    }
    if (given.Alarm) {
        // --ics itself has passed CheckOptionPlaces by now, so this one test also limits --alarm
        // to day, week and find.
        if (given.Form != OutputForm::Ics) return std::string(Tr("--alarm goes with --ics"));
        // A text of more than four characters is swapped for an empty one, which Digits refuses;
        // this bounds the number before any arithmetic. "1440" is read, "0005" gives 5 and "10000"
        // is refused for its length.
        const auto minutes = Digits(given.Alarm->size() <= 4 ? *given.Alarm : std::string_view{});
        if (!minutes || *minutes < 1 || *minutes > LongestReminderMinutes) {
            return TrFilled("--alarm needs a whole number of minutes from 1 to %1",
                            {std::to_string(LongestReminderMinutes)});
        }
        command.AlarmMinutes = *minutes;
    }
    // The zone name and the --from date are only passed on here. Neither is checked at this point,
    // so a wrong one is not a usage error of this parser.
    if (given.Zone) command.Zone = std::string(*given.Zone);
    if (given.From) command.From = *given.From;
    if (given.Days) {
        // ParseDays tests the range too, so a count that is present is already between 1 and
        // DaysInRange. The message spells out the upper limit and has to follow that constant.
        const auto count = ParseDays(*given.Days);
        if (!count) return std::string(Tr("--days needs a whole number from 1 to 21915"));
        command.Days = *count;
    }
    if (given.Person) {
        const auto person = PersonNamed(*given.Person);
        if (!person) return std::string(Tr("--person must be woman or man"));
        command.Person = *person;
    }
    return std::nullopt;
}

// "--hours: cannot read 'mox': not a day (mon, tue, wed, thu, fri, sat or sun)".
std::string HoursProblemText(const HoursReading& reading) {
    // Each reason is only marked for the catalogue here and translated once, at the return. The
    // last branch serves every problem not named before it, so a new HoursProblem without its own
    // branch would be reported as a bad range.
    const char* reason =
        reading.Problem == HoursProblem::Empty ? Untranslated("no working hours are given")
        : reading.Problem == HoursProblem::UnknownDay
            ? Untranslated(
                  "not a day (mon, tue, wed, thu, fri, "
                  "sat or sun, or a span such as mon-fri)")
        : reading.Problem == HoursProblem::NoRanges
            ? Untranslated("the days need ranges of clock time, such as 09:00-12:30")
        : reading.Problem == HoursProblem::EndsBeforeStart
            ? Untranslated("the range does not end after it starts")
        : reading.Problem == HoursProblem::Overlaps ? Untranslated("the ranges overlap")
                                                    : Untranslated(
                                                          "not a range of clock time such as "
                                                          "09:00-12:30");
    return TrFilled("--hours: cannot read '%1': %2", {reading.Part, Tr(reason)});
}

Problem ReadHours(const GivenArguments& given, CommandLine& command) {
    if (given.Hours) {
        const HoursReading reading = ReadWorkingHours(*given.Hours);
        // The reading carries either a week or the part that could not be read, and the message
        // quotes that part. An absent --hours leaves the command's own default in place.
        if (!reading.Week) return HoursProblemText(reading);
        command.Hours = reading.Week;
    }
    if (given.AtLeast) {
        // Bounded to four characters before Digits for the same reason as --alarm. The limits
        // appear both in the test and in the message, so they must be changed together.
        const auto minutes =
            Digits(given.AtLeast->size() <= 4 ? *given.AtLeast : std::string_view{});
        if (!minutes || *minutes < 1 || *minutes > 1440) {
            return std::string(Tr("--at-least needs a whole number of minutes from 1 to 1440"));
        }
        command.LeastMinutes = *minutes;
    }
    // A plain switch with no value to read. CheckOptionPlaces has already refused it for commands
    // and output forms that cannot show the points.
    command.Classical = given.Classical;
    return std::nullopt;
}

// The result holds either a command or the words of an error. Here the command stays empty, which
// is how a caller can tell a refusal from a parsed line.
ParsedCommandLine UsageError(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& args,
                                   std::string_view decimalSeparator) {
    GivenArguments given;
    if (Problem problem = ReadArguments(args, given)) return UsageError(std::move(*problem));
    // Help wins over --version and over a missing or wrong command, since none of the later checks
    // has run yet. The command returned is simply a default one.
    if (given.Help) return {CommandLine{}, {}};
    CommandLine command;
    // Returned before the command is chosen, so "--version" alone is enough and option values that
    // came with it are not examined.
    if (given.Version) {
        command.Kind = CommandKind::Version;
        return {command, {}};
    }
    if (given.Now) {
        // Read before the command is looked at, so an unreadable --now is reported ahead of a
        // missing or unknown command.
        command.Now = ParseNowEntry(*given.Now);
        if (!command.Now) {
            return UsageError(std::string(Tr(NowFormWords)));
        }
    }
    command.Form = given.Form;
    // The checks run in this order and each is skipped once a problem is known, so the user sees
    // only the first. The order matters: CheckOptionPlaces needs the Kind set by ChooseCommand,
    // and the two value readers assume that each option fits its command.
    Problem problem = ChooseCommand(given, command);
    if (!problem) problem = CheckOptionPlaces(given, command.Kind);
    if (!problem) problem = ReadOptionValues(given, decimalSeparator, command);
    if (!problem) problem = ReadHours(given, command);
    if (problem) return UsageError(std::move(*problem));
    // Runs last, once the kind and the number of arguments are known to agree.
    PlacePositionals(given, command);
    return {command, {}};
}

// Usage is only marked for the catalogue where it is defined; the lookup happens here, at each
// call.
std::string_view UsageText() { return Tr(Usage); }

}  // namespace kelvaro::cli

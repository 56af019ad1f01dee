// The version comes from the project's CMake version, so the text can never
// lag behind a release. The options are read with Qt's own parser, so the
// long forms, "--now=..." and bundled short options behave as in other Qt
// programs.
#include "StartOptions.h"

#include "KelvaroVersion.h"
#include "NowEntry.h"
#include "SystemTimeZone.h"
#include "Timeline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <string_view>

namespace kelvaro {

namespace {

// The texts are worded in the language of the catalogues main installs
// before it reads the command line; without them they are the English here.
// Each call names its context as a literal, the one form lupdate reads.
// The core's words for a --now it cannot read, marked for the catalogue.
constexpr const char* NowForm = QT_TRANSLATE_NOOP(
    "kelvaro::StartOptions",
    "--now needs a date and time such as \"2003-12-06 14:05\" or \"2010-10-31 02:30+01:00\"");
static_assert(std::string_view(NowForm) == std::string_view(NowFormMessage));

// An option argument ("--colour=red", "-x") whose name the parser did not
// know.
bool IsUnknownOption(const QString& argument, const QStringList& unknown) {
    if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-") ||
        argument == QLatin1String("--")) {
        return false;
    }
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    name = name.section(QLatin1Char('='), 0, 0);
    return unknown.contains(name);
}

StartOptions Refused(const QString& problem) {
    return StartOptions{StartMode::UsageError, std::nullopt, problem.toStdString(), {}};
}

QStringList ArgumentsOf(int argc, const char* const* argv) {
    QStringList arguments{QStringLiteral("kelvaro")};
    for (int i = 1; i < argc; ++i) {
        if (argv[i] != nullptr) {
            arguments << QString::fromLocal8Bit(argv[i]);
        }
    }
    return arguments;
}

// The window's arguments have never changed what it does: an unknown one
// is set aside, named, and the rest read again without it.
bool ParseSettingAside(QCommandLineParser& parser, const QStringList& arguments,
                       std::vector<std::string>& ignored) {
    bool parsed = parser.parse(arguments);
    if (!parsed && !parser.unknownOptionNames().isEmpty()) {
        const QStringList unknown = parser.unknownOptionNames();
        QStringList kept;
        for (const QString& argument : std::as_const(arguments)) {
            if (IsUnknownOption(argument, unknown)) {
                ignored.push_back(argument.toStdString());
            } else {
                kept << argument;
            }
        }
        parsed = parser.parse(kept);
    }
    return parsed;
}

// Why --now names no instant, worded from the core's facts in the user's
// language: "--now: 2010-03-28 02:30 does not occur in Europe/Berlin (the
// clocks skip it)".
QString NowRefusalText(const NowInstant& refused, const ZoneRules& zone) {
    const QString reading = QString::fromStdString(refused.Reading);
    const QString where = zone.Name().empty()
                              ? QCoreApplication::translate("kelvaro::StartOptions", "this zone")
                              : QString::fromStdString(zone.Name());
    const auto offset = [&](std::size_t i) {
        return QString::fromStdString(OffsetText(refused.Offsets[i]));
    };
    if (refused.Refusal == NowRefusal::Skipped) {
        return QCoreApplication::translate("kelvaro::StartOptions",
                                           "--now: %1 does not occur in %2 (the clocks skip it)")
            .arg(reading, where);
    }
    if (refused.Offsets.size() == 2) {
        return QCoreApplication::translate(
                   "kelvaro::StartOptions",
                   "--now: %1 does not occur in %2 (its offsets at that reading are %3 and %4)")
            .arg(reading, where, offset(0), offset(1));
    }
    if (refused.Offsets.size() == 1) {
        return QCoreApplication::translate(
                   "kelvaro::StartOptions",
                   "--now: %1 does not occur in %2 (its offset at that reading is %3)")
            .arg(reading, where, offset(0));
    }
    return QString::fromStdString(refused.Error);
}

// The options with the instant --now names, or the refusal of its values.
StartOptions WithNow(StartOptions options, const QStringList& values) {
    if (values.size() > 1) {
        return Refused(
            QCoreApplication::translate("kelvaro::StartOptions", "--now is given twice"));
    }
    const std::optional<NowEntry> entry = ParseNowEntry(values.constFirst().toStdString());
    if (!entry) {
        return Refused(QCoreApplication::translate("kelvaro::StartOptions", NowForm));
    }
    // A reading of the process's zone, which the main window reads too.
    const ZoneChoice zone = LocalZone();
    const NowInstant start = InstantOfNowEntry(*entry, zone.Zone ? *zone.Zone : UtcZone());
    if (!start.Instant) {
        return Refused(NowRefusalText(start, zone.Zone ? *zone.Zone : UtcZone()));
    }
    options.Now = start.Instant;
    return options;
}

}  // namespace

StartOptions ReadStartOptions(int argc, const char* const* argv) {
    const QStringList arguments = ArgumentsOf(argc, argv);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("V"), QStringLiteral("version")});
    const QCommandLineOption planner(QStringLiteral("planner"));
    const QCommandLineOption tray(QStringLiteral("tray"));
    const QCommandLineOption now(QStringLiteral("now"), QString(), QStringLiteral("moment"));
    QCommandLineParser parser;
    parser.addOptions({help, version, planner, tray, now});
    std::vector<std::string> ignored;
    if (!ParseSettingAside(parser, arguments, ignored)) {
        QString problem = parser.errorText();
        problem.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return Refused(problem);
    }
    for (const QString& name : parser.optionNames()) {
        if (help.names().contains(name)) {
            return StartOptions{StartMode::Help, std::nullopt, {}, {}};
        }
        if (version.names().contains(name)) {
            return StartOptions{StartMode::Version, std::nullopt, {}, {}};
        }
    }
    for (const QString& argument : parser.positionalArguments()) {
        ignored.push_back(argument.toStdString());
    }
    StartOptions options;
    options.Ignored = std::move(ignored);
    options.Mode = parser.isSet(planner) ? StartMode::Planner
                   : parser.isSet(tray)  ? StartMode::Tray
                                         : StartMode::MainWindow;
    return parser.isSet(now) ? WithNow(std::move(options), parser.values(now)) : options;
}

StartMode StartModeOf(int argc, const char* const* argv) {
    return ReadStartOptions(argc, argv).Mode;
}

std::string HelpText() {
    return QCoreApplication::translate(
               "kelvaro::StartOptions",
               "Usage: kelvaro [--planner | --tray] [--now \"YYYY-MM-DD HH:MM[+HH:MM]\"]\n"
               "\n"
               "Biorhythmic acupuncture calculator: the cycle codes and the active point\n"
               "of a moment, and the Planner with a day's periods, a week's points and\n"
               "when a point opens.\n"
               "\n"
               "Options:\n"
               "  --planner       open the Planner on its own; the program ends when it\n"
               "                  closes\n"
               "  --tray          start in the desktop's tray with the reminders, as at\n"
               "                  login: the main window opens from the tray's menu, and\n"
               "                  only Quit there ends the program; without a tray the\n"
               "                  main window opens\n"
               "  --now \"YYYY-MM-DD HH:MM[+HH:MM]\"\n"
               "                  run on a clock that starts at that moment and moves on\n"
               "                  from there: the main window's empty boxes and the\n"
               "                  Planner's today and current period follow it; a\n"
               "                  reading of the local zone (TZ), its first pass where\n"
               "                  the clocks go back, or the pass an offset such as\n"
               "                  +01:00 names; a reading the zone skips is refused\n"
               "  --help, -h      show this text\n"
               "  --version, -V   show the version\n"
               "\n"
               "In the main window, F2 or the context menu opens the Planner.\n"
               "\n"
               "Other arguments are named on standard error and ignored.\n"
               "\n"
               "Exit status: 0 when the program was closed, 1 when it could not start\n"
               "(no display, a window that could not be built), 2 when --now cannot be\n"
               "read.\n")
        .toStdString();
}

std::string VersionText() { return "kelvaro " + std::string(KelvaroVersion) + "\n"; }

std::string UsageErrorText(const std::string& problem) {
    return QCoreApplication::translate("kelvaro::StartOptions",
                                       "kelvaro: %1\nTry 'kelvaro --help'.\n")
        .arg(QString::fromStdString(problem))
        .toStdString();
}

std::string IgnoredArgumentText(const std::string& argument) {
    return QCoreApplication::translate("kelvaro::StartOptions",
                                       "kelvaro: '%1' ignored; see kelvaro --help\n")
        .arg(QString::fromStdString(argument))
        .toStdString();
}

}  // namespace kelvaro

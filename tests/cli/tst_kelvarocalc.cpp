// kelvaro-calc as other tools see it: the built program is started for each
// case, its JSON is parsed and checked member by member, and its messages and
// exit statuses are compared. Schedules and searches are checked against the
// step path by feeding the same moments through batch.
#include <QtTest>

#include "GoldenMoments.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <cmath>

using namespace kelvaro;

namespace {

// A default Run is what a caller gets when the program does not start or is killed at the time
// limit. No row expects status -1, so a status check fails then.
struct Run {
    int Status = -1;  // -1: crashed or did not finish
    QByteArray Out;
    QByteArray Err;
};

// `settings`: "NAME=value" to set, "NAME=" to remove from the environment.
Run RunCalc(const QStringList& args, const QByteArray& input = {}, const QByteArray& zone = {},
            const QStringList& settings = {}) {
    QProcess process;
    // The child gets the environment of the test process with changes on top. The zone is set
    // first and the settings follow, so a setting for TZ would win over the zone argument.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!zone.isEmpty()) environment.insert("TZ", QString::fromLatin1(zone));
    for (const QString& setting : settings) {
        const QString name = setting.section(u'=', 0, 0);
        // Everything after the first '=' belongs to the value, so a value may itself contain '='.
        // An empty value removes the variable, which means that a variable cannot be set to the
        // empty string this way.
        const QString value = setting.section(u'=', 1);
        if (value.isEmpty()) {
            environment.remove(name);
        } else {
            environment.insert(name, value);
        }
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KELVARO_CALC_PATH), args);
    if (!process.waitForStarted(10000)) return {};
    process.write(input);
    // batch reads standard input to its end. Without closing the channel the program would keep
    // waiting for more lines until the time limit below. Data already written is still delivered
    // before the channel closes.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        // After the kill the process is waited for, so that the QProcess is not destroyed while
        // its child is still running.
        process.kill();
        process.waitForFinished();
        return {};
    }
    Run run;
    // The exit code means something only after a normal exit. After a crash Status keeps its -1,
    // while whatever was written before is still returned in Out and Err.
    if (process.exitStatus() == QProcess::NormalExit) run.Status = process.exitCode();
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}

// Bad JSON gives an empty object and a warning with the offending text, so the test log shows what
// the program wrote next to the comparison that fails because of it.
QJsonObject ParseObject(const QByteArray& line) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning("not a JSON object (%s): %s", qPrintable(error.errorString()), line.constData());
        return {};
    }
    return document.object();
}

// The columns a text takes on a terminal: two for each wide East Asian
// character, as kelvaro-calc counts them to align its week.
qsizetype TerminalColumns(const QString& text) {
    // The loop counts UTF-16 units. For example "周一 10" takes 4 + 1 + 2 = 7 columns although it
    // has only five characters, and "Mon 10" takes 6.
    qsizetype columns = 0;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        columns += (code >= 0x2E80 && code <= 0xA4CF) || (code >= 0xFF00 && code <= 0xFF60) ? 2 : 1;
    }
    return columns;
}

// Splitting text that ends in a newline leaves one empty item at the end, which is dropped. Only
// one is dropped, so an extra blank line at the end still counts. Empty output gives an empty
// list.
QList<QByteArray> OutputLines(const QByteArray& out) {
    QList<QByteArray> lines = out.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    return lines;
}

// A point of an explanation: {"label","meridian","hand","side"}.
bool HasPointShape(const QJsonValue& value) {
    // toObject gives an empty object for a value of another type. The exact size of 4 refuses an
    // added member as well as a missing one.
    const QJsonObject point = value.toObject();
    return value.isObject() && point.size() == 4 && point["label"].isString() &&
           point["meridian"].isString() &&
           (point["hand"] == QString("left") || point["hand"] == QString("right")) &&
           (point["side"] == QString("palm") || point["side"] == QString("back"));
}

// "period" {"from","to"} and "next_change" {"date","time","utc","hour","woman","man"},
// each may be null.
bool HasPeriodMembers(const QJsonObject& object) {
    // A member that is missing altogether is undefined, not null. It therefore falls through to
    // the size checks, where its empty object has 0 members and fails: both members may be null,
    // but neither may be left out.
    const QJsonValue period = object.value("period");
    const QJsonValue next = object.value("next_change");
    if (!period.isNull() &&
        (period.toObject().size() != 2 || !period["from"].isString() || !period["to"].isString())) {
        return false;
    }
    if (next.isNull()) return true;
    const QJsonObject change = next.toObject();
    return change.size() == 6 && change["date"].isString() && change["time"].isString() &&
           change["utc"].isString() && change["hour"].isString() &&
           HasPointShape(change["woman"]) && HasPointShape(change["man"]);
}

// The member names and JSON types of the moment object, which other tools
// read; at and now add "period" and "next_change" after them.
bool HasMomentShape(QJsonObject moment) {
    // The two members come as a pair: one without the other is an error. After the check they are
    // removed from this function's own copy, so that the counts below apply to every form of the
    // moment alike.
    if (moment.contains("period") || moment.contains("next_change")) {
        if (!moment.contains("period") || !moment.contains("next_change") ||
            !HasPeriodMembers(moment)) {
            return false;
        }
        moment.remove("period");
        moment.remove("next_change");
    }
    for (const char* key : {"date", "time", "year", "month", "day", "hour"}) {
        if (!moment.value(key).isString()) return false;
    }
    const QJsonArray lines = moment.value("lines").toArray();
    if (lines.size() != 4) return false;
    for (const auto& line : lines) {
        if (!line.isString()) return false;
    }
    // Each person has five strings and four numbers, nine members in all, and the size check
    // refuses any tenth.
    for (const char* who : {"woman", "man"}) {
        const QJsonObject person = moment.value(who).toObject();
        for (const char* key :
             {"side_face", "label", "label_line", "meridian_line", "marker_flag"}) {
            if (!person.value(key).isString()) return false;
        }
        for (const char* key : {"window", "point", "x", "y"}) {
            if (!person.value(key).isDouble()) return false;
        }
        if (person.size() != 9) return false;
    }
    // By the sun, three members follow the contract's nine.
    if (moment.contains("longitude")) {
        return moment.size() == 12 && moment.value("solar_date").isString() &&
               moment.value("solar_time").isString() && moment.value("longitude").isDouble();
    }
    // The nine are six strings, the summary lines and the two persons. Any further member, such as
    // "occurs", "ambiguous" or "horary", makes the check fail, and batchMarksSwitches relies on
    // that.
    return moment.size() == 9;
}

// The four codes in one string, such as "Hf Kk Hl Df3", so that a test row can name them in a
// single column and a failure shows all of them together.
QString Codes(const QJsonObject& moment) {
    return QStringList{moment["year"].toString(), moment["month"].toString(),
                       moment["day"].toString(), moment["hour"].toString()}
        .join(' ');
}

const QByteArray ContractExample =
    R"({"date":"2003-12-06","time":"14:05","year":"Hf","month":"Kk","day":"Hl","hour":"Df3",)"
    R"("lines":["Hf-year- Kidney,Small Intestine","Kk-month-Gall Bladder,Gall Bladder",)"
    R"("Hl-day- Kidney,Liver","Df-time-Spleen,Small Intestine"],)"
    R"("woman":{"side_face":"Ldo","window":2,"point":42,"label":"F3","label_line":"kelvaro - F3 ",)"
    R"("meridian_line":"meridian - Small Intestine","x":370,"y":152,"marker_flag":"0"},)"
    R"("man":{"side_face":"Rdo","window":3,"point":42,"label":"F3","label_line":"kelvaro - F3 ",)"
    R"("meridian_line":"meridian - Small Intestine","x":118,"y":153,"marker_flag":"1"}})";

// Every period start and end of the given days as batch lines, in order.
QByteArray PeriodBatch(const QList<QDate>& days, const QJsonArray& periods) {
    // The order of the lines is what callers count on. With 13 periods a day takes 26 lines, and
    // the start and the end of period r stand at 2r and 2r + 1 within it.
    QByteArray input;
    for (const QDate& day : days) {
        const QByteArray date = day.toString("yyyy-M-d").toLatin1();
        for (const auto& period : periods) {
            for (const char* edge : {"from", "to"}) {
                input += date + ' ' + period.toObject()[edge].toString().toLatin1() + '\n';
            }
        }
    }
    return input;
}

bool IsValidUtf8(const QByteArray& bytes) {
    // A decoder without state reports a sequence that is cut off at the end as an error. A decoder
    // with state would keep the bytes and wait for more.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder does its work only when its result is turned into a QString, so this variable is
    // needed although nothing reads it. Without it hasError would have nothing to report.
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

}  // namespace

// Each test starts the program anew, so no state passes from one test to the next through it. The
// only thing the slots share is the German locale, which initTestCase prepares before the others
// run and solarLongitudeAsTyped reads.
class TestKelvaroCalc : public QObject {
    Q_OBJECT
 private slots:
    // A German locale of its own (LOCPATH), so the comma is tried even where
    // the system has only C.
    void initTestCase() {
        QVERIFY(germanFolder_.isValid());
        QProcess localedef;
        // The output name contains a slash, so localedef writes a folder there and leaves the
        // system's own locales alone.
        localedef.start("localedef",
                        {"-i", "de_DE", "-f", "UTF-8", germanFolder_.filePath("de_DE.UTF-8")});
        localedef.waitForFinished(60000);
        // Success is judged by the file that holds the number format, not by how localedef ended.
        // If the tool or its sources are absent the flag is false, and the German rows are
        // skipped, not failed.
        germanLocale_ = QFileInfo(germanFolder_.filePath("de_DE.UTF-8/LC_NUMERIC")).exists();
    }

    void contractObject() {
        const Run run = RunCalc({"--json", "at", "2003-12-6", "14:05"});
        QCOMPARE(run.Status, 0);
        QVERIFY(run.Err.isEmpty());
        QCOMPARE(OutputLines(run.Out).size(), 1);
        const QJsonObject moment = ParseObject(run.Out);
        QVERIFY(HasMomentShape(moment));
        // The period and the next change are taken out first, because next_change carries a UTC
        // time and so depends on the zone the test runs in. What remains is compared as a whole
        // object, so a member too many fails as well.
        QJsonObject contract = moment;
        contract.remove("period");
        contract.remove("next_change");
        QCOMPARE(contract, ParseObject(ContractExample));
    }

    void moments_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("codes");
        QTest::newRow("time without separator")
            << QStringList{"at", "2003-12-6", "1405"} << "2003-12-06"
            << "14:05"
            << "Hf Kk Hl Df3";
        QTest::newRow("time with a point")
            << QStringList{"at", "2003-12-6", "14.05"} << "2003-12-06"
            << "14:05"
            << "Hf Kk Hl Df3";
        // The first two characters are the hour and the rest are the minutes: "123" is 12 and 3,
        // so 12:03 and not 1:23.
        QTest::newRow("three-digit time") << QStringList{"at", "2003-12-6", "123"} << "2003-12-06"
                                          << "12:03"
                                          << "Hf Kk Hl Ce3";
        // Three ways to write a hexadecimal number in one date: $7D3 is 7*256 + 13*16 + 3 = 2003,
        // 0xC is 12 and x6 is 6.
        QTest::newRow("hexadecimal fields")
            << QStringList{"at", "$7D3-0xC-x6", "14:05"} << "2003-12-06"
            << "14:05"
            << "Hf Kk Hl Df3";
        QTest::newRow("leading blank in a field")
            << QStringList{"at", "2003- 12- 6", "1405"} << "2003-12-06"
            << "14:05"
            << "Hf Kk Hl Df3";
        QTest::newRow("start of the cycles")
            << QStringList{"at", "2002-1-1", "0300"} << "2002-01-01"
            << "03:00"
            << "Ge Al Dd Fa2";
        // 2 March is 60 days after 1 January 2002 (30 days to the end of January, 28 of February,
        // 2 of March). The day code is Dd again, as in the row above.
        QTest::newRow("sixty days later") << QStringList{"at", "2002-3-2", "03:00"} << "2002-03-02"
                                          << "03:00"
                                          << "Ge Hb Dd Fa2";
        QTest::newRow("leap day late") << QStringList{"at", "2004-2-29", "23:30"} << "2004-02-29"
                                       << "23:30"
                                       << "Kg Fa Ca Gk1";
        QTest::newRow("last minute") << QStringList{"at", "2061-12-31", "23:59"} << "2061-12-31"
                                     << "23:59"
                                     << "Ad Bk Hf Gk1";
        // The test puts --json in front of these arguments too, so this row gives the flag twice.
        // That is accepted, unlike an option with a value such as --from, which may be given only
        // once.
        QTest::newRow("time text after --")
            << QStringList{"--json", "at", "--", "2002-1-1", "0300"} << "2002-01-01"
            << "03:00"
            << "Ge Al Dd Fa2";
    }
    void moments() {
        QFETCH(QStringList, args);
        const Run run = RunCalc(QStringList{"--json"} + args);
        QCOMPARE(run.Status, 0);
        const QJsonObject moment = ParseObject(run.Out);
        QVERIFY(HasMomentShape(moment));
        QTEST(moment["date"].toString(), "date");
        QTEST(moment["time"].toString(), "time");
        QTEST(Codes(moment), "codes");
        // Each summary line starts with its code's letters; the time line has no digit.
        const QJsonArray lines = moment["lines"].toArray();
        QVERIFY(lines[0].toString().startsWith(moment["year"].toString() + "-year- "));
        // "Df3" has to match a line that starts with "Df-time-", hence only the first two
        // characters of the hour code.
        QVERIFY(lines[3].toString().startsWith(moment["hour"].toString().left(2) + "-time-"));
        for (const char* who : {"woman", "man"}) {
            const QJsonObject person = moment[who].toObject();
            // A field width of -3 pads on the right: F3 gets one blank behind it and K34 none.
            QCOMPARE(person["label_line"].toString(),
                     QString("kelvaro - %1").arg(person["label"].toString(), -3));
        }
    }

    void points_data() { golden::AddMomentRows(); }
    // A golden moment describes one person, so each row checks either the woman or the man of the
    // answer. The row itself holds only an index, and the expected values are looked up with it.
    void points() {
        QFETCH(int, moment);
        const golden::GoldenMoment& expected = golden::FetchMoment(moment);
        const Run run = RunCalc({"--json", "at", expected.Date, expected.Time});
        QCOMPARE(run.Status, 0);
        const QJsonObject point = ParseObject(run.Out)[expected.IsMan ? "man" : "woman"].toObject();
        QCOMPARE(point["side_face"].toString(), QString(expected.SideFace));
        QCOMPARE(point["window"].toInt(), expected.Window);
        QCOMPARE(point["point"].toInt(), expected.Point);
        QCOMPARE(point["label"].toString(), QString(expected.Label));
        QCOMPARE(point["label_line"].toString(), golden::LabelLine(expected));
        QCOMPARE(point["meridian_line"].toString(), "meridian - " + QString(expected.Meridian));
        QCOMPARE(point["x"].toInt(), expected.X);
        QCOMPARE(point["y"].toInt(), expected.Y);
        QCOMPARE(point["marker_flag"].toString(), QString(expected.MarkerFlag));
    }

    void textReport() {
        const Run run = RunCalc({"at", "2003-12-6", "14:05"});
        QCOMPARE(run.Status, 0);
        const QStringList lines = QString::fromUtf8(run.Out).split('\n');
        const QStringList summary{"Hf-year- Kidney,Small Intestine",
                                  "Kk-month-Gall Bladder,Gall Bladder", "Hl-day- Kidney,Liver",
                                  "Df-time-Spleen,Small Intestine"};
        // The four summary lines come first, which puts the woman's heading at index 4. The man's
        // block must follow hers.
        QCOMPARE(lines.mid(0, 4), summary);
        const int woman = lines.indexOf(QRegularExpression("^Woman: left hand, back.*window 2$"));
        const int man = lines.indexOf(QRegularExpression("^Man: right hand, back.*window 3$"));
        QVERIFY(woman == 4 && man > woman);
        // The label line keeps the blank that pads a two-character label.
        QCOMPARE(lines[woman + 1].trimmed(), QString("kelvaro - F3"));
        QVERIFY(lines[woman + 1].endsWith("kelvaro - F3 "));
        // The third line under a heading holds the position and ends with the marker flag. The
        // numbers are those of ContractExample: x 370 and flag 0 for the woman, 118 and 1 for the
        // man.
        QVERIFY(lines[woman + 3].contains("370") && lines[woman + 3].endsWith("0"));
        QVERIFY(lines[man + 3].contains("118") && lines[man + 3].endsWith("1"));
    }

    void errors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("firstLine");
        // This tells whether the pointer to --help must follow the message. It is false for a date
        // or time of the right form whose value is refused, and true where the arguments do not
        // make a valid command line.
        QTest::addColumn<bool>("usage");
        const auto row = [](const char* name, QStringList args, int status, const char* first,
                            bool usage) {
            QTest::newRow(name) << args << status << QString(first) << usage;
        };
        row("day of February in a common year", {"at", "2005-2-29", "1"}, 2,
            "kelvaro-calc: Invalid DAY, day range: 1-28", false);
        row("day that is not an integer", {"at", "2003-12-x", "1"}, 2,
            "kelvaro-calc: 'x' is not a valid integer value", false);
        row("year with a trailing blank", {"at", "2005 -1-1", "1"}, 2,
            "kelvaro-calc: '2005 ' is not a valid integer value", false);
        row("year after the range", {"at", "2062-1-1", "1"}, 2,
            "kelvaro-calc: Invalid YEAR, year range: 2002-2061", false);
        row("month after the range", {"at", "2003-13-1", "1"}, 2,
            "kelvaro-calc: Invalid MONTH, month range: 1-12", false);
        row("negative hour", {"at", "2003-12-6", "-1:00"}, 2,
            "kelvaro-calc: Invalid HOUR, hours range: 00-23)", false);
        row("minutes after the range", {"at", "2003-12-6", "12:60"}, 2,
            "kelvaro-calc: Invalid MINUTES, minutes range: 00-59", false);
        // The hour is the first two characters, as in "123" above, so "9:30" is read with the hour
        // "9:" and refused. A one-digit hour with minutes needs a leading zero.
        row("hours with a separator", {"at", "2003-12-6", "9:30"}, 2,
            "kelvaro-calc: '9:' is not a valid integer value", false);
        // The separator promises minutes, so nothing behind it is an error. A time of the hour
        // alone, without the separator, is accepted.
        row("empty minutes", {"at", "2003-12-6", "12:"}, 2,
            "kelvaro-calc: '' is not a valid integer value", false);
        row("schedule of a missing day", {"day", "2004-2-30"}, 2,
            "kelvaro-calc: Invalid DAY, day range: 1-29", false);
        row("search from before the range", {"find", "A11", "--from", "2001-12-31"}, 2,
            "kelvaro-calc: Invalid YEAR, year range: 2002-2061", false);
        row("no command", {}, 2, "kelvaro-calc: a command is missing", true);
        row("unknown command", {"bogus"}, 2, "kelvaro-calc: unknown command 'bogus'", true);
        row("alarm of no minutes", {"--ics", "--alarm", "0", "day", "2003-12-6"}, 2,
            "kelvaro-calc: --alarm needs a whole number of minutes from 1 to 1440", true);
        // A day has 24 * 60 = 1440 minutes, so 1441 is the first value too long. This row also
        // uses the form with '=' where the row above gives the value as an argument of its own.
        row("alarm longer than a day", {"--ics", "--alarm=1441", "day", "2003-12-6"}, 2,
            "kelvaro-calc: --alarm needs a whole number of minutes from 1 to 1440", true);
        row("alarm that is no number", {"--ics", "--alarm", "1h", "day", "2003-12-6"}, 2,
            "kelvaro-calc: --alarm needs a whole number of minutes from 1 to 1440", true);
        row("alarm without a calendar", {"--alarm", "10", "day", "2003-12-6"}, 2,
            "kelvaro-calc: --alarm goes with --ics", true);
        row("explain without its time", {"explain", "2003-12-6"}, 2,
            "kelvaro-calc: the form is: kelvaro-calc explain DATE TIME", true);
        // A reading that the clocks skip has no instant, and the sun's time is worked out from an
        // instant. The same reading without --solar is explained, as a row of explain_data shows.
        row("explain of a skipped reading by the sun",
            {"--zone", "Europe/Berlin", "--solar", "13.4", "explain", "2010-3-28", "02:30"}, 2,
            "kelvaro-calc: 2010-03-28 02:30 does not occur in Europe/Berlin, so the sun has no "
            "reading for it",
            false);
        row("time missing", {"at", "2003-12-6"}, 2,
            "kelvaro-calc: the form is: kelvaro-calc at DATE TIME", true);
        row("date with two fields", {"at", "2003-12", "14:05"}, 2,
            "kelvaro-calc: DATE must have the form YEAR-MONTH-DAY, such as 2003-12-6", true);
        // The leading '-' does not make this an unknown option: it is taken as the date. Split at
        // '-', it has four fields, the first of them empty, so its form is wrong.
        row("date with a signed year", {"day", "-1-2-3"}, 2,
            "kelvaro-calc: DATE must have the form YEAR-MONTH-DAY, such as 2003-12-6", true);
        row("search option elsewhere", {"now", "--days", "3"}, 2,
            "kelvaro-calc: --from and --days go with find", true);
        row("person of a moment", {"at", "2003-12-6", "1405", "--person", "man"}, 2,
            "kelvaro-calc: --person goes with day, week and find", true);
        row("week of a missing day", {"week", "2005-2-29"}, 2,
            "kelvaro-calc: Invalid DAY, day range: 1-28", false);
        row("no days", {"find", "A11", "--days", "0"}, 2,
            "kelvaro-calc: --days needs a whole number from 1 to 21915", true);
        // From 2002-01-01 to 2061-12-31 there are 60 * 365 + 15 leap days = 21915 days, so no
        // search can be longer than the whole range.
        row("too many days", {"find", "A11", "--days=21916"}, 2,
            "kelvaro-calc: --days needs a whole number from 1 to 21915", true);
        row("unknown person", {"find", "A11", "--person", "child"}, 2,
            "kelvaro-calc: --person must be woman or man", true);
        row("option without its value", {"find", "A11", "--from"}, 2,
            "kelvaro-calc: --from needs a value", true);
        // The first --from takes the word after it as its value, even though that word looks like
        // an option. The second --from is then the error that is reported, before any date is
        // looked at.
        row("option given twice", {"--from", "--json", "find", "B2", "--from", "2060-12-7"}, 2,
            "kelvaro-calc: --from is given twice", true);
        row("unknown option", {"--colour", "now"}, 2, "kelvaro-calc: unknown option '--colour'",
            true);
        row("longitude that is not a number", {"--solar", "east", "now"}, 2,
            "kelvaro-calc: --solar: 'east' is not a longitude: type degrees such as 13.4, -75 or "
            "75 W",
            true);
        row("longitude past the date line", {"--solar=180.5", "now"}, 2,
            "kelvaro-calc: --solar: '180.5' is outside the longitudes -180 to 180 degrees", true);
        row("longitude with an exponent", {"--solar", "1e2", "now"}, 2,
            "kelvaro-calc: --solar: '1e2' is not a longitude: type degrees such as 13.4, -75 or "
            "75 W",
            true);
        row("solar batch", {"--solar", "10", "batch"}, 2,
            "kelvaro-calc: --solar does not go with batch", true);
        row("calendar of a moment", {"--ics", "at", "2003-12-6", "1405"}, 2,
            "kelvaro-calc: --ics and --csv go with day, week and find", true);
        row("two output forms", {"--json", "--csv", "day", "2003-12-6"}, 2,
            "kelvaro-calc: --json, --ics and --csv exclude each other", true);
        // The date typed is still inside the range. It is the date by the sun that leaves it, so
        // the refusal names the true solar date.
        row("solar date after the range", {"--solar", "20", "at", "2061-12-31", "23:50"}, 2,
            "kelvaro-calc: the true solar date of 2061-12-31 23:50 at 20.00\u00b0 E lies outside "
            "2002-2061",
            false);
        row("hours with an unknown day", {"find", "F3", "--hours", "mon-frx 09:00-12:00"}, 2,
            "kelvaro-calc: --hours: cannot read 'mon-frx': not a day (mon, tue, wed, thu, fri, "
            "sat or sun, or a span such as mon-fri)",
            true);
        row("hours that end before they start", {"find", "F3", "--hours=mon 18:00-14:00"}, 2,
            "kelvaro-calc: --hours: cannot read '18:00-14:00': the range does not end after it "
            "starts",
            true);
        // The span mon-fri includes Tuesday, so Tuesday has 09:00-13:00 and 12:00-14:00, which
        // share the hour from 12:00. The message shows the ranges of that day, not the text as it
        // was typed.
        row("hours that overlap", {"find", "F3", "--hours", "mon-fri 09:00-13:00; tue 12:00-14:00"},
            2, "kelvaro-calc: --hours: cannot read '09:00-13:00, 12:00-14:00': the ranges overlap",
            true);
        row("hours without minutes", {"find", "F3", "--hours", "sat 9-12"}, 2,
            "kelvaro-calc: --hours: cannot read '9-12': not a range of clock time such as "
            "09:00-12:30",
            true);
        row("empty hours", {"find", "F3", "--hours", ""}, 2,
            "kelvaro-calc: --hours: cannot read '': no working hours are given", true);
        row("hours of a day", {"day", "2003-12-6", "--hours", "mon 09:00-10:00"}, 2,
            "kelvaro-calc: --hours and --at-least go with find", true);
        // --at-least measures the parts left inside the working hours, so it has no meaning
        // without --hours and is refused, not ignored.
        row("least length without hours", {"find", "F3", "--at-least", "20"}, 2,
            "kelvaro-calc: --at-least goes with --hours", true);
        row("least length of no minutes",
            {"find", "F3", "--hours", "mon 09:00-10:00", "--at-least", "0"}, 2,
            "kelvaro-calc: --at-least needs a whole number of minutes from 1 to 1440", true);
        row("classical points of a week", {"week", "2003-12-6", "--classical"}, 2,
            "kelvaro-calc: --classical goes with at, now and day", true);
        row("classical points in a calendar", {"--ics", "day", "2003-12-6", "--classical"}, 2,
            "kelvaro-calc: --classical goes with the text and --json", true);
    }

    // --solar reads a longitude as the Planner's box does: the locale's
    // decimal separator (from LC_ALL, LC_NUMERIC or LANG) or '.', E or W;
    // anything else is refused with the same words, never read as another
    // number. The output keeps '.' whatever the locale.
    void solarLongitudeAsTyped_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("message");
        // The message defaults to the empty string because rows with status 0 never compare it.
        // Likewise the longitude of a refused row is a mere 0 that is not looked at.
        const auto row = [](const char* name, const char* lang, const char* typed, int status,
                            double longitude, const char* message = "") {
            QTest::newRow(name) << QString::fromLatin1(lang) << QString::fromUtf8(typed) << status
                                << longitude << QString::fromUtf8(message);
        };
        row("German comma", "de_DE.UTF-8", "13,4", 0, 13.4);
        row("German point", "de_DE.UTF-8", "13.4", 0, 13.4);
        row("C point", "C", "13.4", 0, 13.4);
        // Under C the comma is no decimal separator. Reading on regardless could give 13 or 134,
        // both plausible longitudes, so the text is refused.
        row("C comma", "C", "13,4", 2, 0,
            "kelvaro-calc: --solar: '13,4' is not a longitude: type degrees such as 13.4, -75 or "
            "75 W");
        row("German east", "de_DE.UTF-8", "13,4 E", 0, 13.4);
        // West is negative: "75 W" and -75 mean the same longitude.
        row("west", "C", "75 W", 0, -75);
        row("leading zeros", "C", "0000000000000013.4", 0, 13.4);
        // The limit itself is allowed, so -180 passes while -181 below does not.
        row("date line", "C", "-180", 0, -180);
        row("past the date line", "C", "200", 2, 0,
            "kelvaro-calc: --solar: '200' is outside the longitudes -180 to 180 degrees");
        row("past the date line, west", "de_DE.UTF-8", "-181", 2, 0,
            "kelvaro-calc: --solar: '-181' is outside the longitudes -180 to 180 degrees");
        // The hint shows its example with the separator of the locale, 13,4 here and 13.4 in the C
        // rows.
        row("exponent", "de_DE.UTF-8", "1e2", 2, 0,
            "kelvaro-calc: --solar: '1e2' is not a longitude: type degrees such as 13,4, -75 or "
            "75 W");
        // Either the sign or the letter may give the side, not both.
        row("sign and side", "C", "-75 W", 2, 0,
            "kelvaro-calc: --solar: '-75 W' is not a longitude: type degrees such as 13.4, -75 "
            "or 75 W");
        row("empty", "C", "", 2, 0,
            "kelvaro-calc: --solar: No longitude given: type degrees such as 13.4, -75 or 75 W");
    }
    void solarLongitudeAsTyped() {
        QFETCH(QString, lang);
        QFETCH(QString, typed);
        QFETCH(int, status);
        QFETCH(double, longitude);
        QFETCH(QString, message);
        // Numbers follow LANG here; the words stay English so that the
        // number is found where the English text puts it.
        QStringList environment{"LC_ALL=", "LC_NUMERIC=", "LC_MESSAGES=C", "LANG=" + lang};
        // The locale made by initTestCase lies in a temporary folder, so the program finds it only
        // through LOCPATH. The C rows need neither and run everywhere.
        if (lang != "C") {
            if (!germanLocale_) QSKIP("localedef could not make a German locale");
            environment << "LOCPATH=" + germanFolder_.path();
        }
        const Run run = RunCalc({"--json", "--solar", typed, "at", "2003-12-06", "14:05"}, {},
                                "Europe/Berlin", environment);
        QCOMPARE(run.Status, status);
        if (status == 0) {
            const QJsonObject moment = ParseObject(run.Out);
            QCOMPARE(moment["longitude"].toDouble(), longitude);
            QVERIFY(run.Err.isEmpty());
            // The text form writes its number with '.', not the locale's comma.
            const Run text = RunCalc({"--solar", typed, "at", "2003-12-06", "14:05"}, {},
                                     "Europe/Berlin", environment);
            // The longitude is shown without its sign and with two decimals, then a degree sign in
            // UTF-8: 13.4 is written as 13.40 and -75 as 75.00.
            QVERIFY2(
                text.Out.startsWith("True solar time at " +
                                    QByteArray::number(std::abs(longitude), 'f', 2) + "\xc2\xb0"),
                text.Out.constData());
        } else {
            // A refused longitude leaves standard output empty, so a program that reads the JSON
            // is never handed half an answer.
            QVERIFY(run.Out.isEmpty());
            QCOMPARE(QString::fromUtf8(run.Err).section(u'\n', 0, 0), message);
        }
    }

    // By the sun: date and time stay the clock's, the codes and points are
    // those that `at` gives for the true solar date and time, which the new
    // members name.
    void solarMoment_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("solarDate");
        QTest::addColumn<QString>("solarTime");
        // Worked through: 12:00 in Berlin in winter is 11:00 UTC. 13.4 degrees at 4 minutes each
        // add 53.6 minutes, and the equation of time adds about 4 more in mid-December, which
        // gives 11:57.
        QTest::newRow("east, winter") << QByteArray("Europe/Berlin")
                                      << QStringList{"13.40", "2026-12-17", "12:00"} << "2026-12-17"
                                      << "11:57";
        // 00:30 in Madrid is 23:30 UTC of the day before. 3.7 degrees west take off 14.8 minutes,
        // and the equation of time gives back about 9, so the sun reads 23:24 on 5 December.
        QTest::newRow("west, over midnight")
            << QByteArray("Europe/Madrid") << QStringList{"-3.7", "2003-12-6", "0030"}
            << "2003-12-05"
            << "23:24";
        // 09:00 summer time is 13:00 UTC. 74 degrees west are 296 minutes, which leads to 08:04,
        // and the equation of time takes off nearly 4 minutes at the start of July.
        QTest::newRow("west, summer time") << QByteArray("America/New_York")
                                           << QStringList{"-74", "2003-7-1", "0900"} << "2003-07-01"
                                           << "08:00";
        // 10:00 UTC; 13.4 degrees are 53.6 minutes, the equation of time
        // -3.44: 10:50.2 by the sun (in winter time it would read 11:50).
        QTest::newRow("summer time after 2037")
            << QByteArray("Europe/Berlin") << QStringList{"13.4", "2059-7-1", "1200"}
            << "2059-07-01"
            << "10:50";
    }
    void solarMoment() {
        QFETCH(QByteArray, zone);
        QFETCH(QStringList, args);
        QFETCH(QString, solarDate);
        QFETCH(QString, solarTime);
        const Run run = RunCalc({"--json", "--solar", args[0], "at", args[1], args[2]}, {}, zone);
        QCOMPARE(run.Status, 0);
        const QJsonObject moment = ParseObject(run.Out);
        QVERIFY(HasMomentShape(moment));
        QCOMPARE(moment["solar_date"].toString(), solarDate);
        QCOMPARE(moment["solar_time"].toString(), solarTime);
        QCOMPARE(moment["longitude"].toDouble(), args[0].toDouble());
        const QDate clockDate = QDate::fromString(args[1], "yyyy-M-d");
        QCOMPARE(moment["date"].toString(), clockDate.toString("yyyy-MM-dd"));

        // The second run gets the sun's reading as if it were the clock's, without --solar. Codes
        // and points follow from the reading alone, so no zone has to be given for it.
        const QJsonObject bySun = ParseObject(RunCalc({"--json", "at", solarDate, solarTime}).Out);
        // Date, time, period and next change are left out of the comparison: in the solar answer
        // they are told by the clock, in the plain one by the reading that was typed.
        for (const char* key : {"year", "month", "day", "hour", "lines", "woman", "man"}) {
            QCOMPARE(moment[key], bySun[key]);
        }
        const Run text = RunCalc({"--solar", args[0], "at", args[1], args[2]}, {}, zone);
        QVERIFY(text.Out.startsWith("True solar time at "));
        QVERIFY(OutputLines(text.Out)[0].endsWith((solarDate + ' ' + solarTime).toUtf8()));
    }

    // day, week and find as a calendar file and a table: one event and one
    // line per interval, the same intervals as the JSON.
    void exports_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("rows");
        // A day has 13 rows: eleven double hours from 01:00 to 22:59, and the one around midnight
        // in two parts, 00:00-00:59 and 23:00-23:59. The week below has 7 * 13 = 91.
        QTest::newRow("day") << QStringList{"day", "2003-12-6", "--person", "man"} << 13;
        QTest::newRow("week") << QStringList{"week", "2003-12-6"} << 91;
        QTest::newRow("find") << QStringList{"find", "K34", "--from", "2003-12-6", "--days", "10"}
                              << 4;
        // The sun is about three minutes behind Berlin's clock on this day. The first minutes
        // after midnight still belong to the sun's previous date and make a row of their own, so
        // there are 14 instead of 13.
        QTest::newRow("day by the sun")
            << QStringList{"--solar", "13.4", "day", "2026-12-17"} << 14;
        // F3 opens 13:00-14:59 on 12-25 and 12-30 and 02:00-02:59, 23:00-23:59
        // on 12-20: the working hours keep two parts of an hour each.
        QTest::newRow("find in working hours")
            << QStringList{"find",   "F3", "--from",  "2026-12-20",
                           "--days", "11", "--hours", "mon-fri 09:00-12:30,14:00-18:00"}
            << 2;
    }

    // The parts kept in working hours: each the clipped minutes, in JSON with
    // its UTC ends, its length and its whole period, in the calendar as the
    // event's times.
    void findInWorkingHours() {
        // Local times, UTC ends and the TZID in the calendar are all compared below, so the zone
        // is fixed and not left to the machine.
        const QByteArray zone("Europe/Berlin");
        const QStringList args{
            "find",   "F3", "--from",  "2026-12-20",
            "--days", "11", "--hours", "mon-fri 09:00-12:30,14:30-18:00; sat 09:00-12:00"};
        const Run json =
            RunCalc(QStringList{"--json"} + args + QStringList{"--at-least", "20"}, {}, zone);
        QCOMPARE(json.Status, 0);
        const QJsonObject answer = ParseObject(json.Out);
        QCOMPARE(answer["hours"].toString(), "mon-fri 09:00-12:30,14:30-18:00; sat 09:00-12:00");
        QCOMPARE(answer["at_least"].toInt(), 20);
        const QJsonArray periods = answer["periods"].toArray();
        // Of the days on which F3 opens, 25 December 2026 is a Friday and the 30th a Wednesday,
        // and both give a part. The 20th is a Sunday, for which no hours are listed.
        QCOMPARE(periods.size(), 2);
        for (const QJsonValue& value : periods) {
            const QJsonObject part = value.toObject();
            QCOMPARE(part["from"].toString(), "14:30");
            QCOMPARE(part["to"].toString(), "14:59");
            // The opening 13:00-14:59 meets the range that starts at 14:30. Both end minutes
            // count, so 14:30-14:59 is 30 minutes long and passes the limit of 20.
            QCOMPARE(part["minutes"].toInt(), 30);
            QCOMPARE(part["opening_from"].toString(), "13:00");
            QCOMPARE(part["opening_to"].toString(), "14:59");
            QVERIFY(part["start_utc"].toString().endsWith("T13:30Z"));
            // "to" names the last minute that still belongs to the part, while end_utc is the
            // instant after it: 15:00 in Berlin, which is 14:00 UTC.
            QVERIFY(part["end_utc"].toString().endsWith("T14:00Z"));
        }
        const Run ics = RunCalc(QStringList{"--ics"} + args, {}, zone);
        QCOMPARE(ics.Status, 0);
        QVERIFY(ics.Out.contains("DTSTART;TZID=Europe/Berlin:20261225T143000\r\n"));
        // DTEND in a calendar is the first moment after the event, so the part that ends with
        // minute 14:59 has 15:00 here.
        QVERIFY(ics.Out.contains("DTEND;TZID=Europe/Berlin:20261225T150000\r\n"));
        const Run text = RunCalc(args, {}, zone);
        QCOMPARE(text.Status, 0);
        QVERIFY(text.Out.startsWith("2026-12-25  14:30-14:59  "));
        QVERIFY(text.Out.contains("(30 minutes of 13:00-14:59)"));
        // Longer than any part: nothing found is status 1, said on standard error.
        const Run none = RunCalc(args + QStringList{"--at-least", "31"}, {}, zone);
        QCOMPARE(none.Status, 1);
        QVERIFY(none.Out.isEmpty());
        QVERIFY(
            none.Err.contains("F3 does not open in the working hours from 2026-12-20 in 11 days"));
    }

    // The classical points only when asked, so the JSON of day and at stays
    // byte for byte as it was; each from the row's own period.
    void classicalPoints() {
        const QByteArray zone("Europe/Berlin");
        const Run plain = RunCalc({"--json", "day", "2010-03-28"}, {}, zone);
        QVERIFY(!plain.Out.contains("horary"));
        const Run day = RunCalc({"--json", "day", "2010-03-28", "--classical"}, {}, zone);
        QCOMPARE(day.Status, 0);
        const QJsonArray periods = ParseObject(day.Out)["periods"].toArray();
        // Berlin's clocks skip 02:00-02:59 on this day, so the number of rows is only bounded from
        // below and not fixed at the 13 of an ordinary day.
        QVERIFY(periods.size() >= 12);
        for (const QJsonValue& value : periods) {
            const QJsonObject row = value.toObject();
            const QJsonObject horary = row["horary"].toObject();
            // Every row must name the organ of its own meridian. The point names are then checked
            // for the Lung only.
            QCOMPARE(horary["organ"].toString(), row["meridian"].toString());
            if (row["meridian"].toString() == "Lung") {
                QCOMPARE(horary["horary"].toString(), "LU 8");
                QCOMPARE(horary["sedation"].toString(), "LU 5");
                QCOMPARE(horary["tonification_of"].toObject()["organ"].toString(), "Liver");
                QCOMPARE(horary["tonification_of"].toObject()["point"].toString(), "LR 8");
            }
        }
        // Without the flag the same bytes as the rows with "horary" taken out.
        QByteArray stripped = day.Out;
        // The pattern takes the comma in front as well, so what remains is still valid JSON. It
        // expects one nested object, tonification_of, as the last member of "horary"; another
        // nested object in there would need another pattern.
        static const QRegularExpression member(R"(,"horary":\{[^{}]*\{[^{}]*\}\})");
        stripped = QString::fromUtf8(stripped).remove(member).toUtf8();
        QCOMPARE(stripped, plain.Out);
        // By the sun at 13.4 E, 04:30 in Berlin winter is still the sun's
        // 03:00-04:59: the Lung's.
        const Run at = RunCalc(
            {"--json", "--solar", "13.4", "at", "2026-12-22", "0430", "--classical"}, {}, zone);
        QCOMPARE(at.Status, 0);
        const QJsonObject moment = ParseObject(at.Out);
        // There is one set of classical points for the moment, not one per person, so it is
        // compared with the meridian of the woman alone.
        QCOMPARE("meridian - " + moment["horary"].toObject()["organ"].toString(),
                 moment["woman"].toObject()["meridian_line"].toString());
        QCOMPARE(moment["horary"].toObject()["organ"].toString(), "Lung");
        const Run text = RunCalc({"day", "2026-12-22", "--classical"}, {}, zone);
        QVERIFY(text.Out.contains(
            "classical points: horary LU 8, sedation LU 5, tonification of Liver LR 8"));
    }
    void exports() {
        QFETCH(QStringList, args);
        QFETCH(int, rows);
        const QByteArray zone("Europe/Berlin");
        const Run ics = RunCalc(QStringList{"--ics"} + args, {}, zone);
        QCOMPARE(ics.Status, 0);
        QVERIFY(ics.Out.startsWith("BEGIN:VCALENDAR\r\n"));
        QCOMPARE(ics.Out.count("BEGIN:VEVENT"), rows);
        QVERIFY(ics.Out.contains("DTSTART;TZID=Europe/Berlin:"));
        const Run csv = RunCalc(QStringList{"--csv"} + args, {}, zone);
        QCOMPARE(csv.Status, 0);
        // Every line of the table ends in CRLF, the last one included, so the count is one line
        // for each row and one for the heading.
        QCOMPARE(csv.Out.count("\r\n"), rows + 1);
        QVERIFY(csv.Out.startsWith("date,weekday,from,to,hour_code,meridian,point"));
    }
    // The arguments go to the program with the environment of the test process, without a zone or
    // locale of their own.
    void errors() {
        QFETCH(QStringList, args);
        QFETCH(bool, usage);
        // Each row must leave standard output empty, whether the command line or only a value in
        // it was refused, so a caller never has to tell an answer from a message.
        const Run run = RunCalc(args);
        QTEST(run.Status, "status");
        QVERIFY(run.Out.isEmpty());
        const QStringList err = QString::fromUtf8(run.Err).split('\n');
        QTEST(err.front(), "firstLine");
        // A usage error is one line and a pointer to the help, never the help.
        QCOMPARE(err.size() > 1 && err[1] == "Try 'kelvaro-calc --help'.", usage);
        QVERIFY(!run.Err.contains("Usage:"));
    }

    // explain and at against hand-worked answers: the codes, the point, the
    // period and the next change (the instant the sun or the clock reaches
    // the next double hour), and the text is the JSON's steps line by line.
    void explain_data() {
        QTest::addColumn<QStringList>("args");  // after --zone ZONE
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("utc");
        QTest::addColumn<bool>("dateChanged");
        QTest::addColumn<bool>("occurs");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("period");  // "from to", empty when none
        QTest::addColumn<QString>("next");    // UTC, empty when none
        // 14:05 lies in the double hour 13:00-14:59, and the next one begins at 15:00 in Berlin,
        // which is 14:00 UTC.
        QTest::newRow("ordinary") << QStringList{"2003-12-6", "14:05"} << "Europe/Berlin"
                                  << "2003-12-06T13:05Z" << false << true << "Hf Kk Hl Df3"
                                  << "F3"
                                  << "2003-12-06 13:00 2003-12-06 14:59"
                                  << "2003-12-06T14:00Z";
        // The sun at 139.69 E reads about 9 h 35 min past UTC in November: it
        // passes midnight at 14:25 UTC, so 23:50 has the next day's Zi codes
        // from 23:25 until the sun's 01:00 at 15:25 UTC.
        QTest::newRow("by the sun, the next day")
            << QStringList{"--solar", "139.69", "2010-11-3", "23:50"} << "Asia/Tokyo"
            << "2010-11-03T14:50Z" << true << true << "Ba Ej Ce Gk1"
            << "K34"
            << "2010-11-03 23:25 2010-11-03 23:59"
            << "2010-11-03T15:25Z";
        // At 13.4 E on 6 December the sun is 62.5 minutes ahead of UTC:
        // its 23:00-23:59 is UTC 21:58-22:57.
        QTest::newRow("by the sun, the same day")
            << QStringList{"--solar", "13.4", "2003-12-6", "23:55"} << "Europe/Berlin"
            << "2003-12-06T22:55Z" << false << true << "Hf Kk Hl Gk1"
            << "K34"
            << "2003-12-06 22:58 2003-12-06 23:57"
            << "2003-12-06T22:58Z";
        // The reading has codes but no period, since no real minute carries it. Its UTC time is
        // the instant of the switch. That is also the next change, because the clock then shows
        // 03:00, where a new double hour begins.
        QTest::newRow("skipped by the clocks")
            << QStringList{"2010-3-28", "02:30"} << "Europe/Berlin"
            << "2010-03-28T01:00Z" << false << false << "Ba Db El Al5"
            << "L9"
            << ""
            << "2010-03-28T01:00Z";
        // The double hour 01:00-02:59 runs from 01:00 CEST through both
        // passes of 02:00-02:59 to 03:00 CET.
        QTest::newRow("repeated by the clocks")
            << QStringList{"2010-10-31", "02:30"} << "Europe/Berlin"
            << "2010-10-31T00:30Z" << false << true << "Ba Fi Ka Ll2"
            << "L2"
            << "2010-10-31 01:00 2010-10-31 02:59"
            << "2010-10-31T02:00Z";
        // The next change would fall in 2062, outside the range of the program, so it is null
        // although the period itself is complete.
        QTest::newRow("last minute") << QStringList{"2061-12-31", "23:59"} << "UTC"
                                     << "2061-12-31T23:59Z" << false << true << "Ad Bk Hf Gk1"
                                     << "K34"
                                     << "2061-12-31 23:00 2061-12-31 23:59"
                                     << "";
    }
    void explain() {
        QFETCH(QStringList, args);
        QFETCH(QString, zone);
        QFETCH(QString, period);
        QFETCH(QString, next);
        // With --now the clock of the program is fixed, so neither answer can depend on when the
        // test runs.
        const QStringList options{"--zone", zone, "--now", "2003-12-06 14:05"};
        // The last two arguments of a row are the date and the time, and whatever stands before
        // them is the --solar option with its value. The command has to be put between the two
        // parts.
        const QStringList moment = args.mid(args.size() - 2);
        const QStringList solar = args.mid(0, args.size() - 2);
        const Run json =
            RunCalc(options + QStringList{"--json"} + solar + QStringList{"explain"} + moment);
        QCOMPARE(json.Status, 0);
        const QJsonObject e = ParseObject(json.Out);
        const Run atRun =
            RunCalc(options + QStringList{"--json"} + solar + QStringList{"at"} + moment);
        QCOMPARE(atRun.Status, 0);
        const QJsonObject at = ParseObject(atRun.Out);

        const QJsonObject clock = e["clock"].toObject();
        QCOMPARE(clock["date"], at["date"]);
        QCOMPARE(clock["time"], at["time"]);
        QCOMPARE(clock["zone"].toString(), zone);
        QTEST(clock["utc"].toString(), "utc");
        // "occurs" is written only for a reading that the clocks skip. Its absence means that the
        // reading exists.
        QTEST(!clock.contains("occurs"), "occurs");
        QCOMPARE(clock.contains("ambiguous"), at.contains("ambiguous"));
        QVERIFY(clock["utc_offset_minutes"].isDouble());
        QCOMPARE(e.contains("solar"), !solar.isEmpty());
        if (!solar.isEmpty()) {
            const QJsonObject sun = e["solar"].toObject();
            QCOMPARE(sun["date"], at["solar_date"]);
            QCOMPARE(sun["time"], at["solar_time"]);
            QTEST(sun["date_changed"].toBool(), "dateChanged");
            // The sun moves 360 degrees in 24 hours, that is one degree in 4 minutes. 139.69
            // degrees are therefore 558.76 minutes.
            QCOMPARE(sun["longitude_minutes"].toDouble(), 4 * sun["longitude"].toDouble());
            // The equation of time stays within about 16 and a half minutes either way, so 17
            // bounds it on any date.
            QVERIFY(std::fabs(sun["equation_of_time_minutes"].toDouble()) < 17);
        }
        const QJsonObject codes = e["codes"].toObject();
        QTEST(QStringList({codes["year"].toString(), codes["month"].toString(),
                           codes["day"].toString(), codes["hour"].toString()})
                  .join(' '),
              "codes");
        QTEST(Codes(at), "codes");
        for (const char* who : {"woman", "man"}) {
            const QJsonObject point = e[who].toObject();
            const QJsonObject atPoint = at[who].toObject();
            QVERIFY(HasPointShape(point));
            QTEST(point["label"].toString(), "label");
            QTEST(atPoint["label"].toString(), "label");
            // The first letter gives the hand, L or R, and the second the side: 'u' for the palm,
            // 'd' for the back. So "Ldo" has to agree with "left" and "back".
            const QString sideFace = atPoint["side_face"].toString();
            QCOMPARE(point["hand"].toString(), sideFace[0] == 'L' ? "left" : "right");
            QCOMPARE(point["side"].toString(), sideFace[1] == 'u' ? "palm" : "back");
        }
        QVERIFY(HasPeriodMembers(e));
        // The same two expectations are put to explain and to at. A null period turns into an
        // empty object and so matches the empty string of the row.
        for (const QJsonObject& answer : {e, at}) {
            const QJsonObject span = answer["period"].toObject();
            QCOMPARE(
                span.isEmpty() ? QString() : span["from"].toString() + ' ' + span["to"].toString(),
                period);
            QCOMPARE(answer["next_change"].toObject()["utc"].toString(), next);
        }
        // A missing "occurs" counts as true here, so the period must be null exactly for the
        // readings that the clocks skip.
        QCOMPARE(e["period"].isNull(), !clock["occurs"].toBool(true));

        const Run text = RunCalc(options + solar + QStringList{"explain"} + moment);
        QCOMPARE(text.Status, 0);
        QStringList steps;
        for (const auto& step : e["steps"].toArray()) steps << step.toString();
        QCOMPARE(QString::fromUtf8(text.Out).split('\n', Qt::SkipEmptyParts), steps);
        // The note about the date may appear only when the sun's date differs from the clock's.
        // Without --solar there is no "solar" member, date_changed reads as false, and the count
        // must be 0.
        QCOMPARE(steps.filter("is not the clock's date").size(),
                 e["solar"].toObject()["date_changed"].toBool() ? 1 : 0);
    }

    // explain against the moments worked out by hand from the tables, not
    // against at: its codes and points, and the steps' own lines naming the
    // day and hour codes the name carries ("Ki Eb2 man") and the person's
    // point, hand and side.
    void explainGoldenMoments_data() { golden::AddMomentRows(); }
    void explainGoldenMoments() {
        QFETCH(int, moment);
        const golden::GoldenMoment& expected = golden::FetchMoment(moment);
        // The zone is given as UTC, so no reading of the golden moments is skipped or repeated on
        // the machine that runs the test.
        const Run run =
            RunCalc({"--zone", "UTC", "--json", "explain", expected.Date, expected.Time});
        QCOMPARE(run.Status, 0);
        const QJsonObject e = ParseObject(run.Out);
        QStringList steps;
        for (const auto& step : e["steps"].toArray()) steps << step.toString();

        static const QRegularExpression codesInName("^([A-L][a-l]) ([A-L][a-l][0-9]) ");
        const QRegularExpressionMatch codes = codesInName.match(QString::fromLatin1(expected.Name));
        // Only some names begin with a day code and an hour code. For the others the codes are not
        // compared here, but the point, hand and side still are.
        if (codes.hasMatch()) {
            QCOMPARE(e["codes"].toObject()["day"].toString(), codes.captured(1));
            QCOMPARE(e["codes"].toObject()["hour"].toString(), codes.captured(2));
            // The step must be there once and only once. The blank and the bracket behind the code
            // make sure that the whole code is matched and not just its beginning.
            QCOMPARE(steps
                         .filter(QRegularExpression("^day code: .*day table: " + codes.captured(1) +
                                                    " \\("))
                         .size(),
                     1);
            QCOMPARE(steps
                         .filter(QRegularExpression(
                             "^hour code: .*hour table: " + codes.captured(2) + " \\("))
                         .size(),
                     1);
        }
        const QString side = QString::fromLatin1(expected.SideFace);
        const QString hand = side[0] == 'L' ? "left" : "right";
        const QString face = side[1] == 'u' ? "palm" : "back";
        const QJsonObject person = e[expected.IsMan ? "man" : "woman"].toObject();
        QCOMPARE(person["label"].toString(), QString(expected.Label));
        QCOMPARE(person["hand"].toString(), hand);
        QCOMPARE(person["side"].toString(), face);
        // A complete line reads, for example, "woman: F3, left hand, back of the fingers, Small
        // Intestine meridian". The JSON says "back" where the step says "back of the fingers",
        // hence the translation.
        const QString line = QString(expected.IsMan ? "man: " : "woman: ") + expected.Label + ", " +
                             hand + " hand, " +
                             (face == "palm" ? QString("palm") : QString("back of the fingers")) +
                             ", " + expected.Meridian + " meridian";
        QVERIFY2(steps.contains(line), qPrintable(steps.join('\n')));
    }

    // at's next change is the first later reading whose codes differ: the
    // minute before it still has the moment's codes, the minute itself not.
    void nextChangeOfAt() {
        const QByteArray zone("Europe/Berlin");
        const QJsonObject at =
            ParseObject(RunCalc({"--json", "at", "2003-12-6", "14:05"}, {}, zone).Out);
        QVERIFY(HasMomentShape(at));
        QCOMPARE(at["period"].toObject()["from"].toString(), "2003-12-06 13:00");
        QCOMPARE(at["period"].toObject()["to"].toString(), "2003-12-06 14:59");
        const QJsonObject next = at["next_change"].toObject();
        QCOMPARE(next["date"].toString(), "2003-12-06");
        QCOMPARE(next["time"].toString(), "15:00");
        QCOMPARE(next["utc"].toString(), "2003-12-06T14:00Z");
        // 14:59 is the last minute of the period and 15:00 the first of the next, so these two
        // runs enclose the change from both sides.
        const QJsonObject before =
            ParseObject(RunCalc({"--json", "at", "2003-12-6", "14:59"}, {}, zone).Out);
        const QJsonObject after =
            ParseObject(RunCalc({"--json", "at", "2003-12-6", "15:00"}, {}, zone).Out);
        QCOMPARE(Codes(before), Codes(at));
        QCOMPARE(next["hour"], after["hour"]);
        QCOMPARE(next["woman"].toObject()["label"], after["woman"].toObject()["label"]);
        // Two moments in the same period must name the same next change, whichever minute was
        // asked for.
        QCOMPARE(before["next_change"], at["next_change"]);
        // Over a repeated hour the codes stay: the change comes after the second pass.
        const QJsonObject repeated =
            ParseObject(RunCalc({"--json", "at", "2010-10-31", "02:59"}, {}, zone).Out);
        QCOMPARE(repeated["next_change"].toObject()["utc"].toString(), "2010-10-31T02:00Z");
        QCOMPARE(repeated["next_change"].toObject()["time"].toString(), "03:00");
    }

    void alarmInTheCalendar() {
        const Run ics =
            RunCalc({"--ics", "--alarm", "30", "day", "2003-12-6"}, {}, "Europe/Berlin");
        QCOMPARE(ics.Status, 0);
        QCOMPARE(ics.Out.count("BEGIN:VEVENT"), 13);
        // One alarm for each event: the counts are equal, and each trigger lies 30 minutes before
        // the start of its event.
        QCOMPARE(ics.Out.count("BEGIN:VALARM"), 13);
        QCOMPARE(ics.Out.count("TRIGGER:-PT30M"), 13);
        // Without --alarm the calendar must hold no alarm at all, so there is no default reminder.
        const Run plain = RunCalc({"--ics", "day", "2003-12-6"}, {}, "Europe/Berlin");
        QCOMPARE(plain.Out.count("BEGIN:VALARM"), 0);
    }

    // batch reads its readings in the zone: skipped and repeated ones say so.
    void batchMarksSwitches() {
        const Run run = RunCalc({"--zone", "Europe/Berlin", "batch"},
                                "2010-03-28 02:30\n2010-10-31 02:30\n2010-10-31 04:30\n");
        // A skipped reading is answered and marked but is no failure, so the status stays 0.
        QCOMPARE(run.Status, 0);
        const QList<QByteArray> lines = OutputLines(run.Out);
        QCOMPARE(lines.size(), 3);
        const QJsonObject skipped = ParseObject(lines[0]);
        const QJsonObject repeated = ParseObject(lines[1]);
        const QJsonObject ordinary = ParseObject(lines[2]);
        QCOMPARE(skipped["occurs"], QJsonValue(false));
        QVERIFY(!skipped.contains("ambiguous"));
        QCOMPARE(repeated["ambiguous"], QJsonValue(true));
        QVERIFY(!repeated.contains("occurs"));
        // HasMomentShape refuses any additional member, so this line also proves that the ordinary
        // reading carries neither "occurs" nor "ambiguous".
        QVERIFY(HasMomentShape(ordinary));
        // Apart from its mark, the answer for a skipped reading has the usual members. The mark is
        // removed from a copy so that the same shape check can be used.
        QJsonObject answer = skipped;
        answer.remove("occurs");
        QVERIFY(HasMomentShape(answer));
        const QJsonObject at = ParseObject(
            RunCalc({"--zone", "Europe/Berlin", "--json", "at", "2010-03-28", "02:30"}).Out);
        QCOMPARE(Codes(answer), Codes(at));
        QCOMPARE(answer["woman"], at["woman"]);
        // The same lines in UTC: every reading occurs once.
        const Run utc = RunCalc({"--zone", "UTC", "batch"}, "2010-03-28 02:30\n2010-10-31 02:30\n");
        for (const QByteArray& line : OutputLines(utc.Out))
            QVERIFY(HasMomentShape(ParseObject(line)));
    }

    // Manners a script relies on: the version, a fixed clock for every
    // default, nothing found told with status 1, as grep does.
    void scriptManners_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        // Only the beginning of the first line is compared, cut to the length given here, so a row
        // may stop before the members that it does not care about.
        QTest::addColumn<QString>("out");  // the first line
        QTest::addColumn<QString>("err");
        const QString now = "--now=2003-12-06 14:05";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "kelvaro-calc 1.2.0"
                                 << "";
        QTest::newRow("short version") << QStringList{"-V"} << 0 << "kelvaro-calc 1.2.0"
                                       << "";
        QTest::newRow("fixed now")
            << QStringList{now, "now"} << 0 << "Hf-year- Kidney,Small Intestine"
            << "";
        // The first "--" ends the options and the second is a date with three empty fields. The
        // empty string after it is the time, so all five values have to come from --now.
        QTest::newRow("fixed clock fills empty fields")
            << QStringList{"--now", "2003-12-06 14:05", "--json", "at", "--", "--", ""} << 0
            << R"({"date":"2003-12-06","time":"14:05",)"
            << "";
        QTest::newRow("fixed clock is today for find")
            << QStringList{now, "find", "F3", "--days", "1"} << 0 << "2003-12-06  13:00-14:59"
            << "";
        QTest::newRow("nothing found")
            << QStringList{"find", "F3", "--from", "2003-12-7", "--days", "3", "--person", "man"}
            << 1 << ""
            << "kelvaro-calc: F3 is not active for a man from 2003-12-07 in 3 days";
        // The answer is written even though its list is empty, and the message goes to standard
        // error beside it. The label typed as "f3" comes back as F3.
        QTest::newRow("nothing found, JSON still written")
            << QStringList{"--json", "find", "f3", "--from", "2003-12-7", "--days", "3"} << 1
            << R"({"label":"F3","first_day":"2003-12-07","last_day":"2003-12-09","periods":[]})"
            << "kelvaro-calc: F3 is not active from 2003-12-07 in 3 days";
        QTest::newRow("short option that does not exist") << QStringList{"-x", "now"} << 2 << ""
                                                          << "kelvaro-calc: unknown option '-x'";
        const QString needsMoment =
            "kelvaro-calc: --now needs a date and time such as "
            "\"2003-12-06 14:05\" or \"2010-10-31 02:30+01:00\"";
        QTest::newRow("a clock that is no date")
            << QStringList{"--now", "2003-02-29 10:00", "now"} << 2 << "" << needsMoment;
        // --now in a zone: the reading's first pass, or the pass its offset
        // names; a reading or an offset the zone does not have is refused.
        const QStringList berlin{"--zone", "Europe/Berlin", "--json", "--now"};
        // The reading occurs twice in this night. Without an offset it means the first pass, and
        // the row after it asks for the second by its offset.
        QTest::newRow("clock at a repeated reading")
            << (berlin + QStringList{"2010-10-31 02:30", "now"}) << 0
            << R"({"date":"2010-10-31","time":"02:30",)"
            << "";
        QTest::newRow("clock at the second pass")
            << (berlin + QStringList{"2010-10-31 02:30+01:00", "now"}) << 0
            << R"({"date":"2010-10-31","time":"02:30",)"
            << "";
        QTest::newRow("clock with the summer offset")
            << (berlin + QStringList{"2010-07-01 12:00+02:00", "now"}) << 0
            << R"({"date":"2010-07-01","time":"12:00",)"
            << "";
        QTest::newRow("clock at a skipped reading")
            << (berlin + QStringList{"2010-03-28 02:30", "now"}) << 2 << ""
            << "kelvaro-calc: --now: 2010-03-28 02:30 does not occur in Europe/Berlin (the "
               "clocks skip it)";
        QTest::newRow("clock at a skipped reading, with an offset")
            << (berlin + QStringList{"2010-03-28 02:30+01:00", "now"}) << 2 << ""
            << "kelvaro-calc: --now: 2010-03-28 02:30+01:00 does not occur in Europe/Berlin (the "
               "clocks skip it)";
        // The reading exists, twice even, but neither pass has +03:00. The refusal lists the
        // offsets that would have been accepted, in the order of the passes.
        QTest::newRow("clock with an offset the zone has not there")
            << (berlin + QStringList{"2010-10-31 02:30+03:00", "now"}) << 2 << ""
            << "kelvaro-calc: --now: 2010-10-31 02:30+03:00 does not occur in Europe/Berlin (its "
               "offsets at that reading are +02:00 and +01:00)";
        QTest::newRow("clock with the winter offset in summer")
            << (berlin + QStringList{"2010-07-01 12:00+01:00", "now"}) << 2 << ""
            << "kelvaro-calc: --now: 2010-07-01 12:00+01:00 does not occur in Europe/Berlin (its "
               "offset at that reading is +02:00)";
        // These four are refused for their form, before the zone is asked: an offset of one digit,
        // 60 minutes, a blank in front of the offset, and Z in its place. So the message is the
        // general one and not "does not occur".
        for (const char* malformed : {"2010-10-31 02:30+1", "2010-10-31 02:30+01:60",
                                      "2010-10-31 02:30 +01:00", "2010-10-31 02:30Z"}) {
            QTest::addRow("malformed clock %s", malformed)
                << (berlin + QStringList{malformed, "now"}) << 2 << "" << needsMoment;
        }
    }
    void scriptManners() {
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run run = RunCalc(args);
        QTEST(run.Status, "status");
        const QList<QByteArray> lines = OutputLines(run.Out);
        QCOMPARE(lines.isEmpty() ? QString() : QString::fromUtf8(lines.front()).left(out.size()),
                 out);
        // The error line is compared in full. A row with an empty text therefore also proves that
        // nothing was written there.
        QCOMPARE(QString::fromUtf8(OutputLines(run.Err).value(0)), err);
    }

    // `now` answers for the clock's instant: in the second pass of a
    // repeated hour it says so, and the other pass is the first one.
    void nowAtEitherPass_data() {
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("answer");
        // This is the offset of the pass that was not chosen: the first pass is in summer time,
        // +02:00, so its other pass has +01:00, and the reverse for the second.
        QTest::addColumn<QString>("otherOffset");
        QTest::newRow("first pass") << "2010-10-31 02:30"
                                    << "first"
                                    << "+01:00";
        QTest::newRow("second pass") << "2010-10-31 02:30+01:00"
                                     << "second"
                                     << "+02:00";
    }
    void nowAtEitherPass() {
        QFETCH(QString, clock);
        QFETCH(QString, answer);
        QFETCH(QString, otherOffset);
        const Run run = RunCalc({"--zone", "Europe/Berlin", "--json", "--now", clock, "now"});
        QCOMPARE(run.Status, 0);
        // "now" prints the same date and time for both passes, so only the remark on the switch
        // and the other pass can tell which instant was answered.
        const QJsonObject moment = ParseObject(run.Out);
        QVERIFY(moment["switch"].toString().endsWith("; the answer is its " + answer + " pass"));
        QCOMPARE(moment["other_pass"].toObject()["utc_offset"].toString(), otherOffset);
        // Both passes lie in the period 01:00-02:59, which ends at 03:00 CET.
        QCOMPARE(moment["next_change"].toObject()["utc"].toString(), QString("2010-10-31T02:00Z"));
    }

    void unknownLabelListsTheLabels() {
        const Run run = RunCalc({"find", "Z9"});
        QCOMPARE(run.Status, 2);
        QVERIFY(run.Out.isEmpty());
        // The message ends in a newline. It is trimmed so that the last label listed is not taken
        // together with it when the words are split.
        const QString message = QString::fromUtf8(run.Err).trimmed();
        QVERIFY(message.startsWith("kelvaro-calc: Unknown point label 'Z9'"));
        for (const char* label : {"A14", "A9", "E6", "C43", "G70", "J11"}) {
            // Whole words are compared. A plain search for "A9" would also be satisfied by a
            // longer word that contains it.
            QVERIFY2(message.split(' ').contains(label), label);
        }
    }

    // kelvaro-calc in each language of its catalogues: the words for people
    // translated, the JSON for programs the same bytes in every language, and
    // the C locale exactly the English of the source.
    //
    // `at 2061-12-31 23:59` shows the main window's summary lines and the
    // picture windows' words, in the terms the windows use; `week
    // 2012-10-29` heads its columns with the short weekday and the date as
    // the language writes them; a --now reading the zone skips is refused in
    // the language too. The C row pins the English bytes.
    void languages_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("word");      // a meridian, in the day and the steps
        QTest::addColumn<QByteArray>("summary");   // the first summary line of `at`
        QTest::addColumn<QByteArray>("woman");     // her hand and side in `at`
        QTest::addColumn<QByteArray>("meridian");  // the picture window's meridian line
        QTest::addColumn<QByteArray>("monday");    // the week's first two headings
        QTest::addColumn<QByteArray>("tuesday");
        QTest::addColumn<QByteArray>("skipped");  // the refusal of a skipped --now
        QTest::addColumn<QByteArray>("month");    // the refusal of month 13
        QTest::addColumn<QByteArray>("solar");    // the refusal of longitude 200
        // The summary lines and the refusals name years, months and points with the same codes and
        // numbers as in English. Only the words around them change, so the code "Ad" and the side
        // "Ldo" appear in each of the four rows.
        QTest::newRow("German") << "de_DE.UTF-8" << QByteArray("Gallenblase")
                                << QByteArray("Ad-Jahr- Lunge,Milz-Pankreas")
                                << QByteArray("Frau: linke Hand, Fingerrücken (Ldo)")
                                << QByteArray("  Meridian - Gallenblase") << QByteArray("Mo 29.10.")
                                << QByteArray("Di 30.10.")
                                << QByteArray(
                                       "kelvaro-calc: --now: 2010-03-28 02:30 kommt in "
                                       "Europe/Berlin nicht vor (die Uhren überspringen sie)")
                                << QByteArray("kelvaro-calc: Ungültiger MONAT, Monatsbereich: 1-12")
                                << QByteArray(
                                       "kelvaro-calc: --solar: '200' liegt außerhalb der "
                                       "Längengrade -180 bis 180 Grad");
        QTest::newRow("Russian")
            << "ru_RU.UTF-8" << QByteArray("желчный") << QByteArray("Ad-год- лёгкие,селезёнка")
            << QByteArray("Женщина: левая рука, тыльная сторона пальцев (Ldo)")
            << QByteArray("  меридиан - желчный пузырь") << QByteArray("Пн 29.10")
            << QByteArray("Вт 30.10")
            << QByteArray(
                   "kelvaro-calc: --now: 2010-03-28 02:30 не бывает в "
                   "Europe/Berlin (часы его пропускают)")
            << QByteArray(
                   "kelvaro-calc: Недопустимый МЕСЯЦ, диапазон "
                   "месяцев: 1-12")
            << QByteArray(
                   "kelvaro-calc: --solar: '200' вне диапазона долгот от -180 до 180 градусов");
        QTest::newRow("Chinese") << "zh_CN.UTF-8" << QByteArray("胆") << QByteArray("Ad-年- 肺,脾")
                                 << QByteArray("女: 左手, 指背 (Ldo)") << QByteArray("  经络 - 胆")
                                 << QByteArray("周一 10月29日") << QByteArray("周二 10月30日")
                                 << QByteArray(
                                        "kelvaro-calc: --now：2010-03-28 02:30 在 "
                                        "Europe/Berlin 中不存在（时钟跳过了该时刻）")
                                 << QByteArray("kelvaro-calc: 无效的月份，月份范围：1-12")
                                 << QByteArray(
                                        "kelvaro-calc: --solar：'200' 超出经度范围 -180 至 180 度");
        // This row is run through the same test as the languages, with the comparison turned
        // round: its output has to equal the English and not differ from it.
        QTest::newRow("C")
            << "C" << QByteArray("Gall Bladder") << QByteArray("Ad-year- Lung,Spleen")
            << QByteArray("Woman: left hand, back of the fingers (Ldo)")
            << QByteArray("  meridian - Gall Bladder") << QByteArray("Mon 10-29")
            << QByteArray("Tue 10-30")
            << QByteArray(
                   "kelvaro-calc: --now: 2010-03-28 02:30 does not occur in "
                   "Europe/Berlin (the clocks skip it)")
            << QByteArray("kelvaro-calc: Invalid MONTH, month range: 1-12")
            << QByteArray(
                   "kelvaro-calc: --solar: '200' is outside the longitudes -180 to 180 degrees");
    }
    void languages() {
        QFETCH(QString, locale);
        QFETCH(QByteArray, word);
        QFETCH(QByteArray, summary);
        QFETCH(QByteArray, woman);
        QFETCH(QByteArray, meridian);
        QFETCH(QByteArray, monday);
        QFETCH(QByteArray, tuesday);
        QFETCH(QByteArray, skipped);
        QFETCH(QByteArray, month);
        QFETCH(QByteArray, solar);
        // LANGUAGE is removed in both sets because, beside a locale other than C, it would take
        // precedence over LC_ALL in the choice of the message catalogue. LC_ALL in turn outranks
        // the LC_ variables and LANG that the machine may have set.
        const QStringList english{"LANGUAGE=", "LC_ALL=C", "LANG="};
        const QStringList chosen{"LANGUAGE=", "LC_ALL=" + locale, "LANG="};
        const QByteArray utc("UTC");
        for (const QStringList& args :
             {QStringList{"day", "2003-12-06"}, QStringList{"explain", "2003-12-06", "14:05"},
              QStringList{"at", "2061-12-31", "23:59"},
              QStringList{"--classical", "at", "2061-12-31", "23:59"}}) {
            const Run run = RunCalc(args, {}, utc, chosen);
            QCOMPARE(run.Status, 0);
            QVERIFY(run.Err.isEmpty());
            QVERIFY2(run.Out.contains(word), run.Out.constData());
            const Run inEnglish = RunCalc(args, {}, utc, english);
            // An equality with the English bytes would not show a character cut in half, so the
            // output is also checked as UTF-8.
            QVERIFY(IsValidUtf8(run.Out));
            if (locale == "C") {
                // The last of the two comparisons sets LANGUAGE=de beside LC_ALL=C and must still
                // get the English text.
                QCOMPARE(run.Out, inEnglish.Out);
                // LANGUAGE names a language only beside a locale that has one.
                QCOMPARE(RunCalc(args, {}, utc, {"LANGUAGE=de", "LC_ALL=C", "LANG="}).Out,
                         inEnglish.Out);
            } else {
                QVERIFY(run.Out != inEnglish.Out);
                // No English meridian or side is left among the words.
                static const QRegularExpression englishWords(
                    "\\b(Lung|Spleen|Heart|Kidney|Liver|Pericardium|Intestine|Stomach|Bladder|"
                    "Triple Heater|left hand|right hand|palm|back of the fingers|meridian)\\b");
                // The text is decoded before it is searched, so that the word boundaries are
                // judged on characters. A match is printed, which names the word that was left
                // untranslated.
                const QRegularExpressionMatch left = englishWords.match(QString::fromUtf8(run.Out));
                QVERIFY2(!left.hasMatch(), qPrintable(left.captured()));
            }
            const Run json = RunCalc(QStringList{"--json"} + args, {}, utc, chosen);
            QCOMPARE(json.Status, 0);
            // The bytes are compared and not the parsed objects, so a changed order of members or
            // another way of escaping would fail too.
            QCOMPARE(json.Out, RunCalc(QStringList{"--json"} + args, {}, utc, english).Out);
            QVERIFY(json.Out.contains("Gall Bladder"));
        }
        // The same for the English texts a schedule exports.
        for (const char* format : {"--ics", "--csv"}) {
            const QStringList args{format, "day", "2003-12-06"};
            // DTSTAMP is the moment of the run, which two runs need not share.
            const auto unstamped = [&](const QStringList& settings) {
                QList<QByteArray> lines = RunCalc(args, {}, utc, settings).Out.split('\n');
                lines.removeIf([](const QByteArray& line) { return line.startsWith("DTSTAMP"); });
                return lines;
            };
            const QList<QByteArray> written = unstamped(chosen);
            // Two runs that both failed would be equal as well. More than 12 lines show that there
            // is a schedule to compare.
            QVERIFY(written.size() > 12);
            QCOMPARE(written, unstamped(english));
        }
        // A refusal names the same exit status in every language, in its
        // words; batch's JSON keeps the English error.
        const QStringList refused{"at", "2003-13-01", "14:05"};
        const Run refusal = RunCalc(refused, {}, utc, chosen);
        QCOMPARE(refusal.Status, RunCalc(refused, {}, utc, english).Status);
        QCOMPARE(OutputLines(refusal.Err).value(0), month);
        // The four lines fail in different ways: in the month, the hour, the day of February and
        // the form of the date. Each of these errors must stay English in the JSON of batch.
        const QByteArray input("2003-13-01 14:05\n2003-12-06 25:00\n2003-2-30 12:00\nx 12:00\n");
        const Run batch = RunCalc({"batch"}, input, utc, chosen);
        QCOMPARE(batch.Out, RunCalc({"batch"}, input, utc, english).Out);
        QVERIFY(batch.Out.contains("Invalid MONTH, month range: 1-12"));
        const Run longitude =
            RunCalc({"--solar", "200", "at", "2003-12-06", "14:05"}, {}, utc, chosen);
        QCOMPARE(longitude.Status, 2);
        QCOMPARE(OutputLines(longitude.Err).value(0), solar);
        const Run zone =
            RunCalc({"--zone", "Foo/Bar", "at", "2003-12-06", "14:05"}, {}, utc, chosen);
        QCOMPARE(zone.Status, 2);
        const QByteArray unknownZone = OutputLines(zone.Err).value(0);
        QVERIFY(unknownZone.contains("'Foo/Bar'"));
        // The comparison holds in both directions: under C the message has to be exactly this
        // English text, and in each other language it must not be.
        QCOMPARE(unknownZone == "kelvaro-calc: unknown time zone 'Foo/Bar'", locale == "C");

        const Run at = RunCalc({"at", "2061-12-31", "23:59"}, {}, utc, chosen);
        const QList<QByteArray> lines = OutputLines(at.Out);
        QCOMPARE(lines.value(0), summary);
        // The first four lines are the summary, so the woman's block begins at index 4 and its
        // meridian line is the second line under the heading, at index 6.
        QVERIFY2(lines.value(4).startsWith(woman), lines.value(4).constData());
        QCOMPARE(lines.value(6), meridian);

        // Each heading above its column however wide the language writes it.
        const Run week = RunCalc({"week", "2012-10-29"}, {}, utc, chosen);
        QCOMPARE(week.Status, 0);
        const QList<QByteArray> rows = OutputLines(week.Out);
        QVERIFY(rows.size() > 2);
        // The position is counted in columns of a terminal and not in bytes. A heading such as "周一
        // 10月29日" needs more bytes than columns, so the byte offsets of the headings and of the
        // cells beneath them cannot be compared.
        const auto columnOf = [](const QByteArray& line, const QByteArray& text) {
            const qsizetype at = line.indexOf(text);
            return at < 0 ? -1 : TerminalColumns(QString::fromUtf8(line.left(at)));
        };
        // The row below the heading starts with the cell for Monday, K34 Ldo, and the one for
        // Tuesday, K33 Rdo. Each has to start in the same column as its heading.
        QCOMPARE(columnOf(rows[0], monday), columnOf(rows[1], "K34 Ldo"));
        QCOMPARE(columnOf(rows[0], tuesday), columnOf(rows[1], "K33 Rdo"));
        if (locale == "C") {
            QCOMPARE(rows[0],
                     "              Mon 10-29    Tue 10-30    Wed 10-31    Thu 11-01    "
                     "Fri 11-02    Sat 11-03    Sun 11-04");
        }

        // TZ is UTC in this run. The reading is refused because --zone takes precedence over it
        // and Berlin's clocks skip 02:30 on that day.
        const Run now = RunCalc({"--zone", "Europe/Berlin", "--now", "2010-03-28 02:30", "now"}, {},
                                utc, chosen);
        QCOMPARE(now.Status, 2);
        QCOMPARE(OutputLines(now.Err).value(0), skipped);
        if (locale != "C") QVERIFY(!now.Err.contains("does not occur"));
    }

    void help_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("long") << QStringList{"--help"};
        QTest::newRow("short after a command") << QStringList{"at", "-h"};
        // The unknown command alone would end with status 2. With --help among the arguments the
        // help is printed and the status is 0, as it is for "at" without its date and time above.
        QTest::newRow("with other errors") << QStringList{"bogus", "--help"};
    }
    void help() {
        QFETCH(QStringList, args);
        const Run run = RunCalc(args);
        QCOMPARE(run.Status, 0);
        QVERIFY(run.Err.isEmpty());
        QVERIFY(run.Out.startsWith("Usage: kelvaro-calc"));
        QVERIFY(run.Out.contains("Exit status:"));
    }

    // The current moment: only its form is known, but it must be exactly what
    // `at` gives for the date and time it reports.
    void now() {
        const Run run = RunCalc({"--json", "now"});
        QCOMPARE(run.Status, 0);
        const QJsonObject moment = ParseObject(run.Out);
        QVERIFY(HasMomentShape(moment));
        // The date and time are taken from the answer itself, so it does not matter that the clock
        // moves on before the second run.
        const QString date = moment["date"].toString();
        const QString time = moment["time"].toString();
        // The pattern allows the years 2000 to 2069 and is only a check of the form. The
        // comparison with at below is what tests the content.
        QVERIFY(QRegularExpression("^20[0-6][0-9]-[01][0-9]-[0-3][0-9]$").match(date).hasMatch());
        QVERIFY(QRegularExpression("^[0-2][0-9]:[0-5][0-9]$").match(time).hasMatch());
        const Run at = RunCalc({"--json", "at", date, time});
        QCOMPARE(ParseObject(at.Out), moment);
    }

    // An empty field takes today's value, as an empty box does.
    void emptyFieldTakesToday() {
        const QDate before = QDate::currentDate();
        const Run run = RunCalc({"--json", "at", "2003--6", "14:05"});
        // If midnight at the end of a month falls between the two readings of the date, it is
        // unknown which month the program took, so the test is skipped and not failed.
        if (QDate::currentDate().month() != before.month()) QSKIP("the month changed meanwhile");
        QCOMPARE(run.Status, 0);
        QCOMPARE(ParseObject(run.Out)["date"].toString(),
                 QString("2003-%1-06").arg(before.month(), 2, 10, QChar('0')));
    }

    void daySchedule_data() {
        QTest::addColumn<QDate>("day");
        QTest::newRow("example day") << QDate(2003, 12, 6);
        // The first and the last day of the range are here because the double hour around midnight
        // reaches beyond them, to days that the program does not accept.
        QTest::newRow("first day") << QDate(2002, 1, 1);
        QTest::newRow("leap day") << QDate(2004, 2, 29);
        QTest::newRow("last day") << QDate(2061, 12, 31);
    }
    void daySchedule() {
        QFETCH(QDate, day);
        const Run run = RunCalc({"--json", "day", day.toString("yyyy-M-d")});
        QCOMPARE(run.Status, 0);
        const QJsonObject schedule = ParseObject(run.Out);
        QCOMPARE(schedule["date"].toString(), day.toString("yyyy-MM-dd"));
        QCOMPARE(schedule["weekday"].toString(), QLocale::c().dayName(day.dayOfWeek()));
        const QJsonArray periods = schedule["periods"].toArray();
        QCOMPARE(periods.size(), 13);

        // The calendar day in clock order, every minute once; the day's Zi
        // period opens and closes it and says so.
        QString next = "00:00";
        for (const auto& value : periods) {
            const QJsonObject period = value.toObject();
            QCOMPARE(period["date"].toString(), day.toString("yyyy-MM-dd"));
            QCOMPARE(period["from"].toString(), next);
            const QTime to = QTime::fromString(period["to"].toString(), "hh:mm");
            QVERIFY(to >= QTime::fromString(period["from"].toString(), "hh:mm"));
            // QTime wraps at midnight: a minute after 23:59 is 00:00. The comparison after the
            // loop uses this to show that the last period ends with the day.
            next = to.addSecs(60).toString("hh:mm");
        }
        QCOMPARE(next, QString("00:00"));
        QCOMPARE(periods[0].toObject()["shared_with"].toString(), QString("23:00-23:59"));
        QCOMPARE(periods[12].toObject()["shared_with"].toString(), QString("00:00-00:59"));
        QCOMPARE(periods[0].toObject()["hour"], periods[12].toObject()["hour"]);

        // Both ends of every interval, entered through the steps.
        const Run batch = RunCalc({"batch"}, PeriodBatch({day}, periods));
        QCOMPARE(batch.Status, 0);
        const QList<QByteArray> moments = OutputLines(batch.Out);
        // Two lines for each of the 13 periods. The count is checked first because the answers are
        // then picked by position.
        QCOMPARE(moments.size(), 26);
        for (int r = 0; r < 13; ++r) {
            const QJsonObject period = periods[r].toObject();
            for (int edge = 0; edge < 2; ++edge) {
                // Answer 2r belongs to the first minute of period r and 2r + 1 to its last. Both
                // must carry the same codes and points, so a period that starts too early or ends
                // too late is found.
                const QJsonObject moment = ParseObject(moments[2 * r + edge]);
                QCOMPARE(moment["date"], period["date"]);
                QCOMPARE(schedule["day"].toString(), moment["day"].toString());
                QCOMPARE(period["hour"].toString(), moment["hour"].toString());
                QCOMPARE(period["woman"].toObject(), moment["woman"].toObject());
                QCOMPARE(period["man"].toObject(), moment["man"].toObject());
                QCOMPARE("meridian - " + period["meridian"].toString(),
                         moment["man"].toObject()["meridian_line"].toString());
            }
        }
    }

    // Switch days after 2037, where the zone files list no change and only
    // their closing rule says when the clocks switch; the lines and lengths
    // are read off zdump. The rows follow each other in real time.
    void switchDaysAfter2037_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("switchLine");
        // The real length of the day: 1440 minutes less what is skipped or plus what is repeated.
        // One hour gives 1380 or 1500, the two hours of Troll 1320 and the half hour of Lord Howe
        // 1470.
        QTest::addColumn<int>("realMinutes");
        // All these switches are over before noon, so this is the offset that holds after the
        // switch.
        QTest::addColumn<QString>("noonOffset");
        QTest::newRow("New York, spring")
            << QByteArray("America/New_York") << "2059-03-09"
            << "clocks go forward at 02:00: 02:00-02:59 does not occur" << 1380 << "-04:00";
        QTest::newRow("New York, autumn")
            << QByteArray("America/New_York") << "2059-11-02"
            << "clocks go back at 02:00: 01:00-01:59 occurs twice" << 1500 << "-05:00";
        QTest::newRow("Sydney") << QByteArray("Australia/Sydney") << "2059-04-06"
                                << "clocks go back at 03:00: 02:00-02:59 occurs twice" << 1500
                                << "+10:00";
        QTest::newRow("Troll, two hours")
            << QByteArray("Antarctica/Troll") << "2059-03-30"
            << "clocks go forward at 01:00: 01:00-02:59 does not occur" << 1320 << "+02:00";
        QTest::newRow("Lord Howe, half an hour")
            << QByteArray("Australia/Lord_Howe") << "2059-04-06"
            << "clocks go back at 02:00: 01:30-01:59 occurs twice" << 1470 << "+10:30";
        // Here the switch falls on a quarter of an hour: going back from 03:45 by one hour repeats
        // 02:45-03:44.
        QTest::newRow("Chatham") << QByteArray("Pacific/Chatham") << "2059-04-06"
                                 << "clocks go back at 03:45: 02:45-03:44 occurs twice" << 1500
                                 << "+12:45";
        QTest::newRow("Dublin, winter is the saving")
            << QByteArray("Europe/Dublin") << "2061-03-27"
            << "clocks go forward at 01:00: 01:00-01:59 does not occur" << 1380 << "+01:00";
    }
    void switchDaysAfter2037() {
        QFETCH(QByteArray, zone);
        QFETCH(QString, day);
        QFETCH(QString, switchLine);
        QFETCH(int, realMinutes);
        QFETCH(QString, noonOffset);
        const Run run = RunCalc({"--json", "--zone", zone, "day", day});
        QCOMPARE(run.Status, 0);
        const QJsonObject schedule = ParseObject(run.Out);
        // The array is compared as a whole, so the day must have this one switch and no second
        // one.
        QCOMPARE(schedule["switches"].toArray(), QJsonArray{switchLine});
        const QJsonArray periods = schedule["periods"].toArray();
        QVERIFY(!periods.isEmpty());
        const auto instant = [](const QJsonValue& value) {
            return QDateTime::fromString(value.toString(), "yyyy-MM-ddTHH:mmZ").toSecsSinceEpoch();
        };
        qint64 minutes = 0;
        for (qsizetype i = 0; i < periods.size(); ++i) {
            const QJsonObject period = periods[i].toObject();
            if (i > 0) {
                // Each row has to start at the very instant at which the one before it ended. This
                // holds even where the readings jump or repeat, since it is UTC that is compared.
                QCOMPARE(instant(period["start_utc"]),
                         instant(periods[i - 1].toObject()["end_utc"]));
            }
            // The length comes from the UTC ends and not from the readings: on a switch day a
            // period can last longer or shorter than its readings suggest.
            minutes += (instant(period["end_utc"]) - instant(period["start_utc"])) / 60;
            // The double hour 11:00-12:59 contains noon, so its row shows the offset that the test
            // row names.
            if (period["from"].toString() == "11:00") {
                QCOMPARE(period["utc_offset"].toString(), noonOffset);
            }
        }
        QCOMPARE(minutes, qint64{realMinutes});
        const Run text = RunCalc({"--zone", zone, "day", day});
        // In the text the heading of the day comes first and the switch is told on the line after
        // it.
        QCOMPARE(OutputLines(text.Out).value(1), switchLine.toUtf8());
    }

    // A week is seven day schedules, the same in text and JSON.
    // The week as JSON is its days' JSON; as text a table with a column per
    // day and a row per period in clock order, whose columns stay aligned
    // when a day's clocks switch or the periods follow the sun: such a cell
    // names its own readings under its point, the switches are told above
    // the table, and a week of ordinary days is one line per period.
    void week_data() {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QString>("person");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("solar");  // a longitude, or empty: the clock
        QTest::newRow("both persons") << QDate(2003, 12, 6) << "" << 7 << ""
                                      << "";
        QTest::newRow("man, any case") << QDate(2004, 2, 26) << "Man" << 7 << ""
                                       << "";
        // The week starts on 29 December 2061, and only three days are left before the range ends.
        // The program shortens the week and does not refuse it.
        QTest::newRow("range end") << QDate(2061, 12, 29) << "woman" << 3 << ""
                                   << "";
        QTest::newRow("Berlin, clocks back an hour")
            << QDate(2010, 10, 29) << "" << 7 << "Europe/Berlin"
            << "";
        QTest::newRow("Berlin, clocks forward, woman")
            << QDate(2010, 3, 27) << "woman" << 7 << "Europe/Berlin"
            << "";
        QTest::newRow("St Johns, clocks back at 02:00")
            << QDate(2026, 11, 1) << "" << 7 << "America/St_Johns"
            << "";
        QTest::newRow("St Johns, clocks back across midnight")
            << QDate(2010, 11, 5) << "" << 7 << "America/St_Johns"
            << "";
        QTest::newRow("Lord Howe, clocks back half an hour")
            << QDate(2026, 4, 5) << "" << 7 << "Australia/Lord_Howe"
            << "";
        QTest::newRow("Berlin by the sun, clocks back")
            << QDate(2010, 10, 29) << "" << 7 << "Europe/Berlin"
            << "13.4";
    }
    void week() {
        QFETCH(QDate, first);
        QFETCH(QString, person);
        QFETCH(int, days);
        QFETCH(QString, zone);
        QFETCH(QString, solar);
        // Zone and longitude are options of the whole program and go before the command, while
        // --person is put after the date. Both groups are used again for the runs of the single
        // days.
        QStringList options;
        if (!zone.isEmpty()) options << "--zone" << zone;
        if (!solar.isEmpty()) options << "--solar" << solar;
        QStringList args{"week", first.toString("yyyy-M-d")};
        if (!person.isEmpty()) args << "--person" << person;
        const Run json = RunCalc(QStringList{"--json"} + options + args);
        QCOMPARE(json.Status, 0);
        const QJsonArray week = ParseObject(json.Out)["days"].toArray();
        QCOMPARE(week.size(), days);
        for (int d = 0; d < days; ++d) {
            QStringList dayArgs{"--json"};
            dayArgs << options << "day" << first.addDays(d).toString("yyyy-M-d");
            if (!person.isEmpty()) dayArgs << "--person" << person;
            // The day is asked for on its own with the same options, and the whole objects are
            // compared, so the week may neither add nor lose anything.
            QCOMPARE(week[d].toObject(), ParseObject(RunCalc(dayArgs).Out));
        }
        const Run text = RunCalc(options + args);
        QCOMPARE(text.Status, 0);
        const QList<QByteArray> lines = OutputLines(text.Out);

        // The switches above the table, each with its day.
        QStringList switches;
        for (int d = 0; d < days; ++d) {
            const QString day = first.addDays(d).toString("ddd MM-dd");
            for (const auto& change : week[d].toObject()["switches"].toArray()) {
                switches << day + ": " + change.toString();
            }
        }
        // At least the header must follow the switches. Without this check a shorter output would
        // be read beyond its end below.
        QCOMPARE(lines.size() > switches.size(), true);
        for (int i = 0; i < switches.size(); ++i) {
            QCOMPARE(QString::fromUtf8(lines[i]), switches[i]);
        }
        // The header names the days; its headings mark where the columns start.
        const QString header = QString::fromUtf8(lines[switches.size()]);
        QList<int> starts;
        for (int d = 0; d < days; ++d) {
            starts << int(header.indexOf(first.addDays(d).toString("ddd MM-dd")));
            // Each heading must be found and stand to the right of the one before. Position 0 is
            // refused too, because the row titles need the room on the left.
            QVERIFY2(starts.back() > 0 && (d == 0 || starts.back() > starts[d - 1]),
                     qPrintable(header));
        }
        // Every line keeps to the columns: a blank before each, and in each
        // a point ("K34 Ldo Rdo") or a reading ("02:00-02:59 (+01:00)").
        const QRegularExpression pointLine("^[A-L]\\d+( [LR](up|do)){1,2}$");
        const QRegularExpression readingLine(
            "^\\d\\d:\\d\\d-\\d\\d:\\d\\d( \\([+-]\\d\\d:\\d\\d\\))?$");
        // A title may carry "(day before)" or "(day after)" for a period whose readings lie beyond
        // midnight.
        const QRegularExpression titleLine(
            "^\\d\\d:\\d\\d-\\d\\d:\\d\\d( \\(day (before|after)\\))?$");
        QList<QStringList> points(days);     // each column's points, top to bottom
        QList<QStringList> readings(days);   // each column's own readings
        // This list grows together with the points: entry k names the title of the row that holds
        // entry k of the same column.
        QList<QStringList> rowTitles(days);  // the row's title of each point
        QString title;
        for (qsizetype i = switches.size() + 1; i < lines.size(); ++i) {
            const QString line = QString::fromUtf8(lines[i]);
            QVERIFY2(line.size() <= 132, qPrintable(line));
            const QString lineTitle = line.left(starts[0]).trimmed();
            // A line without a title continues the row above, so the last title stays in force for
            // it.
            if (!lineTitle.isEmpty()) title = lineTitle;
            QVERIFY2(titleLine.match(title).hasMatch(), qPrintable(line));
            for (int d = 0; d < days; ++d) {
                // A line may end before a column begins. If it reaches the column, the character
                // in front of it must be a blank, which shows that no cell runs into the next one.
                QVERIFY2(line.size() <= starts[d] || line[starts[d] - 1] == u' ', qPrintable(line));
                // A cell ends where the next column begins. The last column has no successor, and
                // a length of -1 takes the rest of the line.
                const QString cell =
                    line.mid(starts[d], d + 1 < days ? starts[d + 1] - starts[d] : -1).trimmed();
                if (cell.isEmpty()) continue;
                if (pointLine.match(cell).hasMatch()) {
                    // A point may stand only on a line that has its own title. The lines below it
                    // in the same row hold readings and nothing else.
                    QVERIFY2(lineTitle == title, qPrintable(line));  // a row's first line
                    points[d] << cell;
                    rowTitles[d] << title;
                } else {
                    QVERIFY2(readingLine.match(cell).hasMatch(), qPrintable(line));
                    readings[d] << cell;
                }
            }
        }
        // Each column holds its day: a point per period in order, and every
        // reading that is not its row's title.
        const bool ordinary = switches.isEmpty() && solar.isEmpty();
        for (int d = 0; d < days; ++d) {
            QStringList expectedPoints;
            QStringList expectedReadings;
            QStringList titles;
            QString lastKey;
            QJsonObject lastPeriod;
            for (const auto& value : week[d].toObject()["periods"].toArray()) {
                const QJsonObject period = value.toObject();
                // By the sun it is the solar reading that decides where in the day a period lies,
                // and by the clock the reading itself.
                const int minute =
                    QTime::fromString(period[solar.isEmpty() ? "from" : "solar_from"].toString(),
                                      "HH:mm")
                        .msecsSinceStartOfDay() /
                    60000;
                // Rows with the same key make one cell. Period 10 lies at both ends of the day, so
                // its part from noon on (minute 720) gets "e" and its early part "m". By the sun
                // the two can be neighbours, with 23:57 followed by 00:00, and would otherwise
                // melt into one.
                const QString key = period["code_date"].toString() + '/' +
                                    QString::number(period["period"].toInt()) + '/' +
                                    (period["period"].toInt() == 10 && minute >= 720 ? "e" : "m");
                // A repeated reading needs its offset to be told apart from the other pass, as in
                // "02:00-02:59 (+01:00)".
                const QString reading =
                    period["from"].toString() + '-' + period["to"].toString() +
                    (period["repeated"].toBool() ? " (" + period["utc_offset"].toString() + ')'
                                                 : QString());
                // A switch can cut one period into several rows. They share a single point in the
                // table, while each of them adds its own reading to the list below.
                if (key != lastKey) {
                    QString cell;
                    for (const char* who : {"woman", "man"}) {
                        if (!person.isEmpty() && person.toLower() != who) continue;
                        const QJsonObject point = period[who].toObject();
                        // The label is written once, from the first person shown, and then each
                        // person adds only a hand and side.
                        if (cell.isEmpty()) cell = point["label"].toString();
                        cell += ' ' + point["side_face"].toString();
                    }
                    expectedPoints << cell;
                    lastKey = key;
                }
                expectedReadings << reading;
            }
            QCOMPARE(points[d], expectedPoints);
            // The check runs both ways. A cell may show no reading that the day does not have, and
            // each reading of the day must appear, either under its point or as the title of the
            // row it stands in.
            for (const QString& reading : readings[d]) {
                QVERIFY2(expectedReadings.contains(reading), qPrintable(reading));
            }
            for (const QString& reading : expectedReadings) {
                QVERIFY2(readings[d].contains(reading) || rowTitles[d].contains(reading),
                         qPrintable(reading));
            }
            if (ordinary) QVERIFY(readings[d].isEmpty());
        }
        // An ordinary week by the clock: one line per period, to the byte as
        // it always was.
        if (ordinary) {
            // "K34 Ldo Rdo" is 11 characters long, so 12 hold a cell for both persons. For one
            // person the heading "Mon 10-29" is the longest text, with 9.
            const int width = person.isEmpty() ? 12 : 9;
            // Padding the last column leaves blanks at the end of the line, which the program does
            // not write.
            const auto trimmed = [](QString line) {
                while (line.endsWith(u' ')) line.chop(1);
                return line + u'\n';
            };
            // The title, such as 00:00-00:59, takes 11 characters and two blanks follow it. The
            // header leaves the same 13 free.
            QString header(13, u' ');
            for (int d = 0; d < days; ++d) {
                header += u' ' + first.addDays(d).toString("ddd MM-dd").leftJustified(width);
            }
            QString expected = trimmed(header);
            for (int r = 0; r < 13; ++r) {
                // The titles are taken from the first day. In an ordinary week all days have the
                // same 13 ranges, so any day would do.
                const QJsonObject period = week[0].toObject()["periods"].toArray()[r].toObject();
                QString line = period["from"].toString() + '-' + period["to"].toString() + "  ";
                for (int d = 0; d < days; ++d) {
                    line += u' ' + points[d][r].leftJustified(width);
                }
                expected += trimmed(line);
            }
            QCOMPARE(QString::fromUtf8(text.Out), expected);
        }
    }

    // The text forms say the same as the JSON: one line per period with its
    // range, hour code, meridian and each person's hand, side and label.
    void textSchedules_data() {
        QTest::addColumn<QStringList>("args");
        // The number of lines in front of the periods: a day has one that names it, while a search
        // has none and begins each line with the date.
        QTest::addColumn<int>("heading");
        QTest::newRow("day") << QStringList{"day", "2004-2-29"} << 1;
        QTest::newRow("find, both persons")
            << QStringList{"find", "g70", "--from", "2003-12-1", "--days", "30"} << 0;
        QTest::newRow("find, man")
            << QStringList{"find", "E6", "--from", "2061-12-1", "--days", "40", "--person", "man"}
            << 0;
    }
    void textSchedules() {
        QFETCH(QStringList, args);
        QFETCH(int, heading);
        const Run text = RunCalc(args);
        const Run json = RunCalc(QStringList{"--json"} + args);
        QCOMPARE(text.Status, 0);
        QCOMPARE(json.Status, 0);
        const QJsonArray periods = ParseObject(json.Out)["periods"].toArray();
        const QList<QByteArray> lines = OutputLines(text.Out);
        // One line for each period and nothing behind them, so the line at heading + i belongs to
        // period i.
        QCOMPARE(lines.size(), heading + periods.size());
        const auto describe = [](const char* who, const QJsonObject& person) {
            const QString sideFace = person["side_face"].toString();
            // For the contract's woman this gives "Woman: F3, left hand, back of the fingers". The
            // hand and the side are derived from side_face of the JSON, so the text is checked
            // against the data.
            return QString("%1: %2, %3 hand, %4")
                .arg(who, person["label"].toString(), sideFace.startsWith('L') ? "left" : "right",
                     sideFace.endsWith("up") ? "palm" : "back of the fingers");
        };
        for (int i = 0; i < periods.size(); ++i) {
            const QJsonObject period = periods[i].toObject();
            const QString line = QString::fromUtf8(lines[heading + i]);
            const QString range = period["from"].toString() + '-' + period["to"].toString();
            QVERIFY2(line.contains(range + "  " + period["hour"].toString() + "  " +
                                   period["meridian"].toString()),
                     qPrintable(line));
            // --person man must drop the woman from the text and from the JSON alike. The two
            // forms are compared with each other here, so no row has to say who is expected.
            QCOMPARE(line.contains("Woman:"), period.contains("woman"));
            QCOMPARE(line.contains("Man:"), period.contains("man"));
            if (period.contains("woman")) {
                QVERIFY(line.contains(describe("Woman", period["woman"].toObject())));
            }
            if (period.contains("man")) {
                QVERIFY(line.contains(describe("Man", period["man"].toObject())));
            }
            // Without a heading the date on the line is the only thing that tells which day it
            // belongs to.
            if (heading == 0) QVERIFY(line.startsWith(period["date"].toString()));
        }
    }

    void find_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("person");
        QTest::newRow("ten days, both persons") << "F3" << QDate(2003, 12, 1) << 10 << "";
        QTest::newRow("small letters, woman") << "b2" << QDate(2004, 2, 20) << 16 << "woman";
        // Thirty days from 20 December 2061 would run into 2062. The search is cut to the 12 days
        // that remain and is not refused.
        QTest::newRow("range end, man") << "A14" << QDate(2061, 12, 20) << 30 << "man";
    }
    void find() {
        QFETCH(QString, label);
        QFETCH(QDate, from);
        QFETCH(int, days);
        QFETCH(QString, person);
        QStringList args{"--json",
                         "find",
                         label,
                         "--from",
                         from.toString("yyyy-M-d"),
                         "--days=" + QString::number(days)};
        if (!person.isEmpty()) args << "--person" << person;
        const Run run = RunCalc(args);
        QCOMPARE(run.Status, 0);
        const QJsonObject search = ParseObject(run.Out);
        QCOMPARE(search["label"].toString(), label.toUpper());
        QCOMPARE(search["first_day"].toString(), from.toString("yyyy-MM-dd"));
        // The first day counts as one of the days, hence the minus one: ten days from 1 December
        // end on the 10th, not the 11th.
        const QDate last = std::min(from.addDays(days - 1), QDate(2061, 12, 31));
        QCOMPARE(search["last_day"].toString(), last.toString("yyyy-MM-dd"));

        // Every period of every day of the range through the steps; the search
        // must list exactly those whose point has the label, in order.
        QList<QDate> range;
        for (QDate d = from; d <= last; d = d.addDays(1)) range << d;
        // The periods of a day by the clock have the same ranges on every day, so those of one day
        // serve as the pattern for the whole range.
        const QJsonArray oneDay =
            ParseObject(RunCalc({"--json", "day", "2002-1-1"}).Out)["periods"].toArray();
        const Run batch = RunCalc({"batch"}, PeriodBatch(range, oneDay));
        QCOMPARE(batch.Status, 0);
        const QList<QByteArray> moments = OutputLines(batch.Out);
        // Twice 13 lines for each day. The positions below rest on this count.
        QCOMPARE(moments.size(), 26 * range.size());
        QJsonArray expected;
        // The index moves from one period start to the next. At i = 28, for example, it is period
        // 14 of the range, and 14 % 13 = 1 makes it the second period of the second day.
        for (int i = 0; i < moments.size(); i += 2) {
            const QJsonObject moment = ParseObject(moments[i]);
            if (moment["man"].toObject()["label"].toString() != label.toUpper()) continue;
            // The interval ends where the last minute still holds the point.
            QCOMPARE(ParseObject(moments[i + 1])["man"].toObject()["label"],
                     moment["man"].toObject()["label"]);
            QJsonObject period{{"date", moment["date"]},
                               {"from", oneDay[(i / 2) % 13].toObject()["from"]},
                               {"to", oneDay[(i / 2) % 13].toObject()["to"]},
                               {"hour", moment["hour"]}};
            // An empty person means both, so neither condition drops anyone then.
            if (person != "man") period["woman"] = moment["woman"];
            if (person != "woman") period["man"] = moment["man"];
            expected.append(period);
        }
        const QJsonArray found = search["periods"].toArray();
        QVERIFY(!expected.isEmpty());
        QCOMPARE(found.size(), expected.size());
        for (int i = 0; i < found.size(); ++i) {
            QJsonObject period = found[i].toObject();
            // The batch answers have no such members, so the expected objects were built without
            // them. They are taken out here, and everything still left is compared in full.
            period.remove("period");
            period.remove("meridian");
            // The real minutes of the row, in whatever zone the test runs.
            const QString start = period.take("start_utc").toString();
            const QString end = period.take("end_utc").toString();
            // The UTC times are written from the year down to the minute at a fixed width, so
            // comparing the texts compares the instants.
            QVERIFY2(start.endsWith('Z') && end.endsWith('Z') && start < end, qPrintable(start));
            QVERIFY(QRegularExpression("^[+-]\\d\\d:\\d\\d$")
                        .match(period.take("utc_offset").toString())
                        .hasMatch());
            QCOMPARE(period, expected[i].toObject());
        }
    }

    // A full disk must not pass for success, and says so in the system's words.
    void outputCannotBeWritten_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        // A single moment is a short output, so the failure may not show before the output is
        // flushed at the end. The 5000 lines of the next row make far more output and can fail
        // while lines are still being read.
        QTest::newRow("moment") << QStringList{"at", "2003-12-6", "14:05"} << QByteArray();
        QTest::newRow("batch") << QStringList{"batch"}
                               << QByteArray("2003-12-6 14:05\n").repeated(5000);
    }
    void outputCannotBeWritten() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QProcess process;
        // Every write to /dev/full fails as if the disk were full. The output has to go straight
        // to that file, so the process is started here and not through RunCalc, which collects the
        // output itself.
        process.setStandardOutputFile("/dev/full");
        process.start(QStringLiteral(KELVARO_CALC_PATH), args);
        QVERIFY(process.waitForStarted());
        process.write(input);
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(60000));
        // The program has to notice the failure and leave by itself. A crash or a signal would not
        // count, even if its code happened to be 1.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardError(),
                 QByteArray("kelvaro-calc: the output could not be written: No space left on "
                            "device\n"));
    }

    void batch_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        // Per input line: "date time" of an accepted moment, or "!" and the error.
        QTest::addColumn<QStringList>("answers");
        const QString form = "!DATE must have the form YEAR-MONTH-DAY, such as 2003-12-6";
        // The three lines end in LF, in CRLF and in nothing at all, and each of them is answered.
        QTest::newRow("all accepted")
            << QByteArray("2003-12-6 1405\n2002-1-1 0300\r\n2061-12-31 23:59") << 0
            << QStringList{"2003-12-06 14:05", "2002-01-01 03:00", "2061-12-31 23:59"};
        // No input is no error: there is no output line, and the status is 0.
        QTest::newRow("empty input") << QByteArray() << 0 << QStringList{};
        // One refused line is enough for status 1, yet the lines after it are still answered. The
        // empty line gets an answer of its own, so positions in input and output stay the same.
        QTest::newRow("failures in between")
            << QByteArray("2005-2-29 1\n\n2003-12-6 14:05\n2003-12-x 1\n2003-12-6 9:30\n") << 1
            << QStringList{"!Invalid DAY, day range: 1-28", form, "2003-12-06 14:05",
                           "!'x' is not a valid integer value",
                           "!'9:' is not a valid integer value"};
        // The hour is again the first two characters, here a quote and a backslash, and both come
        // back unchanged in the message. The NUL is appended by itself because the text of a
        // literal would end at it.
        QTest::newRow("hostile bytes")
            << QByteArray("2003-12-6 \"\\\t\x01\n\xff\xfe 12\n2003") + '\0' +
                   QByteArray("-1-1 1\nGr\xc3\xbc\xc3\x9f\n2003-12-6 14:05")
            << 1
            << QStringList{"!'\"\\' is not a valid integer value", form,
                           "!'2003" + QString(QChar(0)) + "' is not a valid integer value", form,
                           "2003-12-06 14:05"};
        // 65530 digits and the 6 bytes of "-1-1 1" make exactly 65536, which is still read as a
        // line, and its year is refused as a number. The longer line is refused for its length,
        // and the one after it is read normally.
        QTest::newRow("long lines")
            << QByteArray("2003-12-6 14:05\n") + QByteArray(65530, '7') + "-1-1 1\n" +
                   QByteArray(200000, '7') + "-1-1 1\n2002-1-1 0300\n"
            << 1
            << QStringList{"2003-12-06 14:05",
                           "!'" + QString(65530, '7') + "' is not a valid integer value",
                           "!line longer than 65536 bytes", "2002-01-01 03:00"};
    }
    void batch() {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, answers);
        const Run run = RunCalc({"batch"}, input);
        QTEST(run.Status, "status");
        QVERIFY(run.Err.isEmpty());
        const QList<QByteArray> lines = OutputLines(run.Out);
        // The program takes the CR off with the line end, so the copy used for comparison must
        // lose it too. This changes input in place and therefore has to come after the run.
        const QList<QByteArray> inputs = OutputLines(input.replace("\r\n", "\n"));
        QCOMPARE(lines.size(), answers.size());
        for (int i = 0; i < lines.size(); ++i) {
            const QJsonObject answer = ParseObject(lines[i]);
            QVERIFY2(!answer.isEmpty(), lines[i].constData());
            if (answers[i].startsWith('!')) {
                QCOMPARE(answer.size(), 2);
                QCOMPARE(answer["error"].toString(), answers[i].mid(1));
                // Bytes that are no valid UTF-8 are echoed as one escaped character for each byte,
                // which fromUtf8 would not reproduce. For such lines only the error is compared.
                if (IsValidUtf8(inputs[i])) {
                    QCOMPARE(answer["input"].toString(), QString::fromUtf8(inputs[i].left(65536)));
                }
            } else {
                QVERIFY(HasMomentShape(answer));
                QCOMPARE(answer["date"].toString() + ' ' + answer["time"].toString(), answers[i]);
            }
        }
    }

 private:
    // The folder and the locale in it are removed when the test object is destroyed, so they last
    // for all the tests.
    QTemporaryDir germanFolder_;
    // This stays false until initTestCase has found the finished locale, so a missing localedef
    // leads to skipped rows.
    bool germanLocale_ = false;
};

QTEST_GUILESS_MAIN(TestKelvaroCalc)
#include "tst_kelvarocalc.moc"

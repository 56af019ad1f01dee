// The explanation of a moment against the answers it explains: the point of
// the window's own steps, the sun's reading, and the next change of codes
// found by stepping minute by minute, over a table of awkward moments and
// many random ones.
#include <QtTest>

#include "ActivePoint.h"
#include "CoreWords.h"
#include "CycleCodes.h"
#include "EntrySteps.h"
#include "Explanation.h"
#include "GoldenMoments.h"
#include "PointLabels.h"
#include "SolarTime.h"

#include <cmath>
#include <random>

using namespace kelvaro;

namespace {

// The steps as kelvaro-calc words them in English, its JSON's "steps".
std::vector<std::string> EnglishLines(const Explanation& e) {
    // One line per step in the order of the steps; the tests rely on the clock coming first and
    // the next change last.
    std::vector<std::string> lines;
    for (const ExplanationStep& step : ExplanationSteps(e)) {
        lines.push_back(cli::StepWords(step, cli::Wording::English));
    }
    return lines;
}

// Berlin in 2003 without the system's zone files: forward on 30 March at
// 01:00 UTC, back on 26 October at 01:00 UTC.
ZoneRules TestBerlin() {
    // Both switches are given as readings at offset 0, which makes the reading minute the UTC
    // minute itself. Minute 60 of the day is 01:00.
    const UtcMinute spring = ReadingMinuteOf({2003, 3, 30}, 60);
    const UtcMinute autumn = ReadingMinuteOf({2003, 10, 26}, 60);
    // Each entry holds from its start until the next one, so they must stay in order of time. In
    // spring the clock goes from 01:59 to 03:00 and skips 02:00-02:59; in autumn it goes from
    // 02:59 back to 02:00 and shows that hour twice.
    return ZoneRules(
        "Test/Berlin",
        {{0, 60, false, "CET"}, {spring, 120, true, "CEST"}, {autumn, 60, false, "CET"}});
}

ZoneRules ZoneOf(const QString& name) {
    if (name == "berlin") return TestBerlin();
    // Any other name is read as an offset in minutes, so "0" in the rows is a zone that stays on
    // UTC.
    return ZoneRules::Fixed("Test/Fixed", name.toInt());
}

TimeBasis BasisOf(double longitude) {
    // NaN marks "by the clock" because every real number could be a longitude. It has to be tested
    // with isnan, since NaN is not equal even to itself.
    return std::isnan(longitude) ? TimeBasis{} : TimeBasis{true, longitude};
}

// The point the window's steps give for a date and minute of its codes.
ActivePoint PointByTheSteps(const DayMinute& reading, bool isMan) {
    // This path shares the window's entry steps and not the explanation code, which is what makes
    // it a check. The reading is turned back into box texts; as none is empty, the fixed clock is
    // required by EnterYear but never supplies a default.
    CalculationState state;
    const LocalClock clock = [] { return LocalDateTime{2003, 12, 6, 14, 5}; };
    EnterYear(state, std::to_string(reading.Date.Year), clock);
    EnterMonth(state, std::to_string(reading.Date.Month));
    EnterDay(state, std::to_string(reading.Date.Day));
    EnterTime(state, MinuteString(reading.Minute));
    state.IsMan = isMan;
    // Needs the codes from DAY and TIME and the person in IsMan, so it comes after all of them.
    SelectActivePoint(state);
    ActivePoint point;
    point.PointIndex = state.PointIndex;
    // SideFace holds two letters, the side first and then the face, where u stands for the palm.
    point.Side = state.SideFace[0];
    point.Palm = state.SideFace[1] == 'u';
    return point;
}

PeriodCodes CodesAt(UtcMinute instant, const ZoneRules& zone, const TimeBasis& basis, bool& has) {
    // has tells whether the returned codes mean anything. When it is false they are just default
    // values and must not be compared.
    const auto interval = IntervalAt(instant, zone, basis);
    has = interval && !interval->OutsideRange;
    return has ? CodesOf(interval->CodeDate, interval->Period.DoubleHour) : PeriodCodes{};
}

// The first minute after `instant` whose codes differ from `codes`, minute
// by minute; none when the timeline ends first.
std::optional<UtcMinute> NextChangeByMinutes(UtcMinute instant, const PeriodCodes& codes,
                                             const ZoneRules& zone, const TimeBasis& basis) {
    // The loop has no limit of its own: it ends when the codes change, when there are none, or
    // when the clock's date leaves the range. It starts one minute after the instant, so the
    // instant itself is never the answer.
    for (UtcMinute minute = instant + 1;; ++minute) {
        if (!IsInRange(ClockReadingAt(minute, zone).Date)) return std::nullopt;
        bool has = false;
        const PeriodCodes now = CodesAt(minute, zone, basis, has);
        // Losing the codes counts as a change. By the sun this can happen while the clock's date
        // is still in range.
        if (!has || now != codes) return minute;
    }
}

// The first part of the steps with this phrase; none when no step has it.
const StepPart* PartOf(const std::vector<ExplanationStep>& steps, StepPhrase phrase) {
    for (const ExplanationStep& step : steps) {
        for (const StepPart& part : step) {
            // The pointer leads into the caller's vector, so that vector must be kept in a
            // variable for as long as the part is used.
            if (part.Phrase == phrase) return &part;
        }
    }
    return nullptr;
}

// "2002-1-6" and "0500" as typed into the main window.
DayMinute ReadingOf(const golden::GoldenMoment& moment) {
    // The date may have one-digit parts and is split at the hyphens, while the time is always cut
    // after two digits: 0500 gives 5 x 60 + 0 = 300.
    const QStringList date = QString::fromLatin1(moment.Date).split('-');
    const QString time = QString::fromLatin1(moment.Time);
    return {{date[0].toInt(), date[1].toInt(), date[2].toInt()},
            time.left(2).toInt() * 60 + time.mid(2).toInt()};
}

// Compares one explanation with answers reached by other routes: the entry steps, the solar
// functions, the interval at the instant and a walk minute by minute. A failed QCOMPARE only
// leaves this helper, not the test that called it, so a caller that goes on must ask
// currentTestFailed.
void CheckAgainstAnswers(const Explanation& e, const ZoneRules& zone, const TimeBasis& basis) {
    // The point is the steps' point for the reading whose codes apply.
    for (const bool isMan : {false, true}) {
        // Every period has a point for a man and one for a woman, so both are checked whatever the
        // moment was asked for.
        const ActivePoint steps = PointByTheSteps(e.CodeReading, isMan);
        const ActivePoint& shown = e.Period.For(isMan);
        QCOMPARE(shown.PointIndex, steps.PointIndex);
        QCOMPARE(shown.Side, steps.Side);
        QCOMPARE(shown.Palm, steps.Palm);
    }
    // DayNumber counts on through the whole range while DayEntry repeats: day 704 has entry 44.
    QCOMPARE(e.Codes.DayEntry, e.DayNumber % 60);
    QCOMPARE(e.Period.DoubleHour, DoubleHourOf(e.CodeReading.Minute));
    if (basis.Solar) {
        QCOMPARE(e.Solar, SolarReadingAt(e.Instant, basis.Longitude));
        QCOMPARE(e.SolarDateChanged, e.Solar.Date != e.Clock.Date);
        // The explanation shows its two corrections as fractions of a minute. Added to the instant
        // and rounded down, they must land on the very minute the solar reading uses, or the
        // printed sum would not match the printed time.
        QCOMPARE(static_cast<std::int64_t>(std::floor(static_cast<double>(e.Instant) +
                                                      e.LongitudeMinutes + e.EquationOfTime)),
                 SolarReadingMinuteAt(e.Instant, basis.Longitude));
    }
    // A skipped reading was never shown by the clock, so there is no interval of its own to
    // compare with.
    if (e.Passes != 0) {
        const auto interval = IntervalAt(e.Instant, zone, basis);
        QVERIFY(interval);
        // The span may be longer than the interval, as when the codes carry on through a repeated
        // hour, so it has to enclose the interval and need not equal it.
        QVERIFY(e.Span->Start <= interval->Start && interval->End <= e.Span->End);
        QCOMPARE(e.Period.HourEntry, interval->Period.HourEntry);
        QCOMPARE(e.Period.Woman.PointIndex, interval->Period.Woman.PointIndex);
        QCOMPARE(e.Period.Man.Side, interval->Period.Man.Side);
    }
    // A skipped reading changes codes at the switch itself.
    const auto expected = e.Passes == 0 ? std::optional<UtcMinute>(e.Instant)
                                        : NextChangeByMinutes(e.Instant, e.Codes, zone, basis);
    // Whether there is a next change is compared before either value is read. Both are missing
    // when the timeline ends first.
    QCOMPARE(e.Next.has_value(), expected.has_value());
    if (!e.Next) return;
    QCOMPARE(e.Next->Start, *expected);
    QCOMPARE(e.Next->ClockFirst, ClockReadingAt(*expected, zone));
    bool has = false;
    const PeriodCodes next = CodesAt(*expected, zone, basis, has);
    // When the next stretch lies outside the range there are no codes to compare, so OutsideRange
    // must be the exact opposite of has.
    QCOMPARE(!e.Next->OutsideRange, has);
    if (has) QCOMPARE(CodesOf(e.Next->CodeDate, e.Next->Period.DoubleHour), next);
}

}  // namespace

// The tests differ in how they choose a moment; CheckAgainstAnswers does the comparing for the
// table of moments, the second pass and the random ones. goldenMoments and knownLines hold the
// steps and their wording against fixed expected values instead.
class TestExplanation : public QObject {
    Q_OBJECT
 private slots:
    void moments_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("clock");
        QTest::addColumn<double>("longitude");  // NaN: by the clock
        QTest::addColumn<int>("passes");
        // False for moments that cannot be explained; moments() then expects a problem text and
        // checks nothing more.
        QTest::addColumn<bool>("answered");
        // Passed as the longitude of the rows that go by the clock; see BasisOf.
        const double clock = std::nan("");
        QTest::newRow("ordinary") << "berlin" << QDate(2003, 12, 6) << QTime(14, 5) << clock << 1
                                  << true;
        // The very next minute, 15:00, starts a new period, so the search must succeed on its
        // first step.
        QTest::newRow("last minute of a period")
            << "berlin" << QDate(2003, 12, 6) << QTime(14, 59) << clock << 1 << true;
        // The period runs from 23:00 to 00:59, but each side of midnight takes the codes of its
        // own date. This row and the next three stand at both ends of both halves.
        QTest::newRow("23:00") << "berlin" << QDate(2003, 12, 6) << QTime(23, 0) << clock << 1
                               << true;
        QTest::newRow("23:59") << "berlin" << QDate(2003, 12, 6) << QTime(23, 59) << clock << 1
                               << true;
        QTest::newRow("00:00") << "berlin" << QDate(2003, 12, 7) << QTime(0, 0) << clock << 1
                               << true;
        QTest::newRow("00:59") << "berlin" << QDate(2003, 12, 7) << QTime(0, 59) << clock << 1
                               << true;
        // The next minute reads 03:00, so the following change comes after one minute although the
        // period would run to 02:59.
        QTest::newRow("before the spring switch")
            << "berlin" << QDate(2003, 3, 30) << QTime(1, 59) << clock << 1 << true;
        // No instant has this reading, hence 0 passes. By the clock it can still be explained,
        // because the codes need just the date and time.
        QTest::newRow("skipped") << "berlin" << QDate(2003, 3, 30) << QTime(2, 30) << clock << 0
                                 << true;
        // The sun's reading is worked out from an instant, and a skipped reading has none, so
        // there is no answer.
        QTest::newRow("skipped, by the sun")
            << "berlin" << QDate(2003, 3, 30) << QTime(2, 30) << 13.4 << 0 << false;
        QTest::newRow("after the spring switch")
            << "berlin" << QDate(2003, 3, 30) << QTime(3, 0) << clock << 1 << true;
        // The first pass's last minute: the second pass keeps the codes.
        QTest::newRow("repeated") << "berlin" << QDate(2003, 10, 26) << QTime(2, 59) << clock << 2
                                  << true;
        QTest::newRow("repeated, by the sun")
            << "berlin" << QDate(2003, 10, 26) << QTime(2, 30) << 13.4 << 2 << true;
        // The sun's time moves 4 minutes for each degree, so 180 degrees are 720 minutes. 23:00
        // becomes about 11:00 of the next day, and 02:00 in the next row about 14:00 of the day
        // before.
        QTest::newRow("sun at 180 E, date ahead")
            << "0" << QDate(2003, 6, 1) << QTime(23, 0) << 180.0 << 1 << true;
        QTest::newRow("sun at 180 W, date behind")
            << "0" << QDate(2003, 6, 1) << QTime(2, 0) << -180.0 << 1 << true;
        QTest::newRow("first minute")
            << "0" << QDate(2002, 1, 1) << QTime(0, 0) << clock << 1 << true;
        // There is no minute after this one in the range, so no next change is expected.
        QTest::newRow("last minute")
            << "0" << QDate(2061, 12, 31) << QTime(23, 59) << clock << 1 << true;
        // Ten degrees west put the sun about 40 minutes back, into 31 December 2001. The clock's
        // date is in range but the date for the codes is not. The next row does the same at the
        // other end.
        QTest::newRow("first minute, sun behind")
            << "0" << QDate(2002, 1, 1) << QTime(0, 0) << -10.0 << 1 << false;
        QTest::newRow("last minute, sun ahead")
            << "0" << QDate(2061, 12, 31) << QTime(23, 59) << 10.0 << 1 << false;
        // The sun leaves the range before the clock does.
        QTest::newRow("next change leaves the range")
            << "0" << QDate(2061, 12, 31) << QTime(21, 0) << 30.0 << 1 << true;
    }
    void moments() {
        QFETCH(QString, zone);
        QFETCH(QDate, date);
        QFETCH(QTime, clock);
        QFETCH(double, longitude);
        QFETCH(int, passes);
        QFETCH(bool, answered);
        const ZoneRules rules = ZoneOf(zone);
        const TimeBasis basis = BasisOf(longitude);
        const DayMinute reading{{date.year(), date.month(), date.day()},
                                clock.hour() * 60 + clock.minute()};
        const ExplanationResult result = ExplainReading(reading, rules, basis);
        QCOMPARE(result.Value.has_value(), answered);
        if (!answered) {
            QVERIFY(!result.Problem.empty());
            return;
        }
        const Explanation& e = *result.Value;
        QCOMPARE(e.Clock, reading);
        QCOMPARE(e.Passes, passes);
        // A reading that occurs twice is explained for its first pass. The second can be reached
        // only by its instant, as repeatedSecondPass does.
        QVERIFY(!e.SecondPass);
        CheckAgainstAnswers(e, rules, basis);

        const std::vector<std::string> lines = EnglishLines(e);
        QVERIFY(lines.front().starts_with("clock: " + DateString(reading.Date)));
        QCOMPARE(lines.back().starts_with("next change: "), true);
        // The note about differing dates must appear exactly when the dates differ, so it is
        // looked for in every row, including those by the clock.
        const bool toldDateChange = std::any_of(lines.begin(), lines.end(), [](const auto& line) {
            return line.find("is not the clock's date") != std::string::npos;
        });
        QCOMPARE(toldDateChange, e.SolarDateChanged);
    }

    // The steps against the moments worked out by hand from the tables: the
    // day and hour codes the name carries ("Ki Eb2 man") and the person's
    // point, hand and side, as the steps give them, not as another answer
    // of the same calculation does.
    void goldenMoments_data() { golden::AddMomentRows(); }
    void goldenMoments() {
        QFETCH(int, moment);
        const golden::GoldenMoment& expected = golden::FetchMoment(moment);
        // With offset 0 and no sun, the reading, the instant and the reading for the codes are all
        // the same, so nothing but the tables decides the result.
        const ExplanationResult result =
            ExplainReading(ReadingOf(expected), ZoneRules::Fixed("UTC", 0, "UTC"), TimeBasis{});
        QVERIFY(result.Value);
        const std::vector<ExplanationStep> steps = ExplanationSteps(*result.Value);

        // The final blank belongs to the pattern: "Ki Eb2 man" gives Ki and Eb2. Names that do not
        // start with two codes simply skip the code check and are still checked for their point.
        static const QRegularExpression codesInName("^([A-L][a-l]) ([A-L][a-l][0-9]) ");
        const QRegularExpressionMatch codes = codesInName.match(QString::fromLatin1(expected.Name));
        if (codes.hasMatch()) {
            const StepPart* day = PartOf(steps, StepPhrase::DayCode);
            const StepPart* hour = PartOf(steps, StepPhrase::HourRow);
            QVERIFY(day && hour);
            // The code is the fifth value of its part, here and in the hour row. Reordering the
            // values of these phrases for the wording breaks this test.
            QCOMPARE(QString::fromStdString(day->Values.at(4).Text), codes.captured(1));
            QCOMPARE(QString::fromStdString(hour->Values.at(4).Text), codes.captured(2));
        }
        const StepPart* person =
            PartOf(steps, expected.IsMan ? StepPhrase::Man : StepPhrase::Woman);
        QVERIFY(person);
        // Refers into steps, which lives to the end of the test.
        const ActivePoint& point = person->Values.at(0).Point;
        QCOMPARE(point.PointIndex, expected.Point);
        QCOMPARE(QString(QChar(point.Side)), QString(QChar(expected.SideFace[0])));
        QCOMPARE(point.Palm, expected.SideFace[1] == 'u');
        QCOMPARE(QString::fromLatin1(LabelOf(point.PointIndex).data(),
                                     static_cast<qsizetype>(LabelOf(point.PointIndex).size())),
                 QString::fromLatin1(expected.Label));
    }

    void repeatedSecondPass() {
        const ZoneRules rules = TestBerlin();
        // Minute 150 is 02:30. Its first pass is 00:30 UTC at offset 120 and its second 01:30 UTC
        // at offset 60, so the offset checked below shows which pass was explained.
        const ReadingInstants passes = rules.InstantsOf(ReadingMinuteOf({2003, 10, 26}, 150));
        QCOMPARE(passes.Count, 2);
        const ExplanationResult result = ExplainInstant(passes.Second, rules, TimeBasis{});
        QVERIFY(result.Value);
        QVERIFY(result.Value->SecondPass);
        QCOMPARE(result.Value->Offset, 60);
        CheckAgainstAnswers(*result.Value, rules, TimeBasis{});
    }

    void knownLines() {
        // 2003-12-06 is day 704: 704 mod 60 = 44; 14:05 in 13:00-14:59, period 5.
        const ExplanationResult result =
            ExplainReading({{2003, 12, 6}, 14 * 60 + 5}, TestBerlin(), TimeBasis{});
        QVERIFY(result.Value);
        const std::vector<std::string> lines = EnglishLines(*result.Value);
        // The first line is compared whole because its form is fixed. The other texts are searched
        // for in all lines, so steps may gain words or change places without failing here.
        QCOMPARE(lines[0],
                 "clock: 2003-12-06 14:05 in Test/Berlin, UTC offset +01:00 (CET) = "
                 "2003-12-06 13:05 UTC");
        const auto has = [&](const std::string& text) {
            return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
                return line.find(text) != std::string::npos;
            });
        };
        QVERIFY(has("year code: 2003 is year 2 of the sixty-year cycle"));
        QVERIFY(has("704 days after 2002-01-01; 704 modulo 60 = 44"));
        QVERIFY(has("two-hour period 13:00-14:59, period 5"));
        // 12 x 44 + 5 = 533, and 533 less 8 x 60 leaves 53.
        QVERIFY(has("(12 x 44 + 5) modulo 60 = 53"));
        QVERIFY(has("period: 2003-12-06 13:00 to 2003-12-06 14:59"));
        QVERIFY(has("next change: 2003-12-06 15:00 (2003-12-06 14:00 UTC)"));
    }

    // Random instants over the whole range, by the clock and by the sun.
    void randomMoments() {
        // A fixed seed makes the same build draw the same moments on each run, so a failure can be
        // repeated. Other standard libraries may turn the same numbers into other moments.
        std::mt19937_64 random(20031206);
        const UtcMinute first = ReadingMinuteOf(FirstDate, 0);
        const UtcMinute last = ReadingMinuteOf(LastDate, 1439);
        // Both ends can be drawn. They are counted in UTC, so near the ends a zone's offset can
        // carry the clock out of the range, and such moments must go unanswered.
        std::uniform_int_distribution<UtcMinute> instants(first, last);
        std::uniform_real_distribution<double> longitudes(-180.0, 180.0);
        const ZoneRules zones[] = {TestBerlin(), ZoneRules::Fixed("Test/East", 600),
                                   ZoneRules::Fixed("Test/West", -330)};
        for (int i = 0; i < 300; ++i) {
            const ZoneRules& zone = zones[i % 3];
            // The zone goes by threes and the basis by twos, so each of the six combinations comes
            // up fifty times in 300 rounds. A longitude is drawn only in odd rounds, and before
            // the instant; changing that order changes all later moments.
            const TimeBasis basis = i % 2 == 0 ? TimeBasis{} : TimeBasis{true, longitudes(random)};
            const UtcMinute instant = instants(random);
            const ExplanationResult result = ExplainInstant(instant, zone, basis);
            const auto interval = IntervalAt(instant, zone, basis);
            // An answer must be missing exactly when the timeline has no codes for the instant, so
            // a refusal is tested as well and not just passed over.
            QCOMPARE(result.Value.has_value(), interval && !interval->OutsideRange);
            if (!result.Value) continue;
            QCOMPARE(result.Value->Instant, instant);
            CheckAgainstAnswers(*result.Value, zone, basis);
            // A failure inside the helper does not stop this loop. It is asked for here so that
            // the instant and longitude can be printed once, before later rounds bury them.
            if (QTest::currentTestFailed()) {
                qWarning() << "instant" << instant << "longitude" << basis.Longitude;
                return;
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestExplanation)
#include "tst_explanation.moc"

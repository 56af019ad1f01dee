// Active point selection: known moments for Woman and Man, agreement of the
// text-driven and the value-driven selection, a state with no moment, and
// the words every front end names a hand and a side with.
#include <QtTest>

#include "ActivePoint.h"
#include "CycleCodes.h"
#include "EntrySteps.h"
#include "GoldenMoments.h"
#include "PointLabels.h"

using namespace kelvaro;

// Checks that one moment leads to one active point whichever way it is selected. The text path
// goes through a CalculationState, whose day pair and hour code SelectActivePoint reads and whose
// side and point it fills in, while the value path passes a day entry, an hour entry and the
// person to ActivePointOf. Golden moments pin the text path to known results, and full sweeps over
// day entries, periods and persons hold the value path to it. Qt Test runs the private slots as
// tests, and a slot with a matching _data slot runs once for each row.
class TestActivePoint : public QObject {
    Q_OBJECT
 private slots:
    void selection_data() { golden::AddMomentRows(); }

    void selection() {
        QFETCH(int, moment);
        const golden::GoldenMoment& expected = golden::FetchMoment(moment);
        const QStringList parts = QString::fromLatin1(expected.Date).split('-');
        CalculationState state;
        // The steps run in the order year, month, day, time on one state, as each builds on what
        // is already entered. The fixed clock keeps the result independent of the day the test
        // runs on.
        EnterYear(state, parts[0].toStdString(), [] { return LocalDateTime{2003, 12, 6, 14, 5}; });
        EnterMonth(state, parts[1].toStdString());
        EnterDay(state, parts[2].toStdString());
        QCOMPARE(int(EnterTime(state, expected.Time).Outcome.Result), int(StepResult::Accepted));
        state.IsMan = expected.IsMan;
        // The selection answers twice: it returns the hand-over and also writes SideFace,
        // PointIndex, PointX and PointY into the state. Both copies of the coordinates are
        // compared below, so they cannot drift apart.
        const PointHandOver handOver = SelectActivePoint(state);
        QCOMPARE(QString::fromStdString(state.SideFace), QString(expected.SideFace));
        QCOMPARE(int(handOver.Window), expected.Window);
        QCOMPARE(state.PointIndex, expected.Point);
        QCOMPARE(handOver.PointX, expected.X);
        QCOMPARE(handOver.PointY, expected.Y);
        QCOMPARE(state.PointX, expected.X);
        QCOMPARE(state.PointY, expected.Y);
        QCOMPARE(QString::fromStdString(handOver.LabelLine), golden::LabelLine(expected));
        QCOMPARE(QString::fromStdString(handOver.MeridianLine),
                 "meridian - " + QString(expected.Meridian));
        QCOMPARE(QString::fromStdString(handOver.MarkerFlag), QString(expected.MarkerFlag));
        // The state keeps text offsets, two characters for each day pair and three for each hour
        // code, while ActivePointOf takes plain entry numbers. An HourCodeOffset of 6, for
        // example, is entry 2.
        const ActivePoint point =
            ActivePointOf(state.DayCount / 2, state.HourCodeOffset / 3, expected.IsMan);
        QCOMPARE(QString::fromLatin1(SideWordsOf(point).Code), QString(expected.SideFace));
    }

    // The four hands and sides in every form the program prints them.
    void sideWords_data() {
        QTest::addColumn<char>("side");
        QTest::addColumn<bool>("palm");
        // The order of the words matters: the test builds its own list in the same order and picks
        // the long forms by index.
        QTest::addColumn<QStringList>("words");  // code, hand, face, short hand, short face, brief
        QTest::newRow("left back")
            << 'L' << false
            << QStringList{"Ldo", "left hand", "back of the fingers", "left", "back", "left, back"};
        QTest::newRow("left palm")
            << 'L' << true << QStringList{"Lup", "left hand", "palm", "left", "palm", "left, palm"};
        QTest::newRow("right back")
            << 'R' << false << QStringList{"Rdo",   "right hand", "back of the fingers",
                                           "right", "back",       "right, back"};
        QTest::newRow("right palm")
            << 'R' << true
            << QStringList{"Rup", "right hand", "palm", "right", "palm", "right, palm"};
    }

    void sideWords() {
        QFETCH(char, side);
        QFETCH(bool, palm);
        QFETCH(QStringList, words);
        ActivePoint point;
        // Only the hand and the side of it are set, so the words must follow from these two fields
        // alone.
        point.Side = side;
        point.Palm = palm;
        const SideWords& named = SideWordsOf(point);
        const QStringList got{
            QString::fromLatin1(named.Code),      QString::fromLatin1(named.Hand),
            QString::fromLatin1(named.Face),      QString::fromLatin1(named.ShortHand),
            QString::fromLatin1(named.ShortFace), QString::fromLatin1(named.Brief)};
        QCOMPARE(got, words);
        // HandText and FaceText must give the long forms, words 1 and 2, and not the short ones at
        // 3 and 4.
        QCOMPARE(QString::fromLatin1(HandText(point)), words[1]);
        QCOMPARE(QString::fromLatin1(FaceText(point)), words[2]);
    }

    // Every one of the sixty points, for both persons, is named by its own
    // hand and side: the code's letters are the point's, and the palm goes
    // with the first six meridians (a d e h l i).
    void everyPointNamesItsHandAndSide() {
        // One set for each person, indexed by isMan: 0 for Woman, 1 for Man.
        QSet<int> seen[2];
        for (int dayEntry = 0; dayEntry < 60; ++dayEntry) {
            for (int period = 0; period < 12; ++period) {
                for (const bool isMan : {false, true}) {
                    const ActivePoint point =
                        ActivePointOf(dayEntry, HourEntryOf(dayEntry, period), isMan);
                    const std::string_view code = SideWordsOf(point).Code;
                    const QByteArray where = QByteArray::number(point.PointIndex);
                    QVERIFY2(code[0] == point.Side, where);
                    // Index 29 is the last palm point and 30 the first on the back, so the split
                    // falls exactly at half of the sixty.
                    QVERIFY2(code.substr(1) == (point.PointIndex < 30 ? "up" : "do"), where);
                    QVERIFY2(HandText(point) == (point.Side == 'L' ? "left hand" : "right hand"),
                             where);
                    seen[isMan].insert(point.PointIndex);
                }
            }
        }
        // Each person goes through 60 x 12 = 720 moments. A set of 60 shows that these reach sixty
        // different points, so the checks above have covered them all.
        QCOMPARE(seen[0].size(), 60);
        QCOMPARE(seen[1].size(), 60);
    }

    // The value path used by schedules and searches gives what the step path
    // gives, for every day entry, period and person; Woman and Man always get
    // opposite hands and the same point.
    void valueSelectionAgreesEverywhere() {
        for (int dayEntry = 0; dayEntry < 60; ++dayEntry) {
            for (int period = 0; period < 12; ++period) {
                const int hourEntry = HourEntryOf(dayEntry, period);
                // Filled by the inner loop, one letter for each person, and compared once both are
                // known.
                char sides[2] = {};
                for (const bool isMan : {false, true}) {
                    // The state is new for each person and gets its codes directly, without the
                    // entry steps, so nothing from an earlier selection can influence this one.
                    CalculationState state;
                    state.DayPair = DayPairAt(dayEntry);
                    state.HourCodeText = HourCodeAt(hourEntry);
                    state.IsMan = isMan;
                    const PointHandOver handOver = SelectActivePoint(state);
                    const ActivePoint point = ActivePointOf(dayEntry, hourEntry, isMan);
                    const QByteArray where =
                        QByteArray::number(dayEntry) + "/" + QByteArray::number(period);
                    QVERIFY2(point.Window == handOver.Window, where);
                    // SideFace is the hand letter followed by "up" or "do": "Lup" splits into Side
                    // 'L' and Palm true.
                    QVERIFY2(point.Side == state.SideFace[0], where);
                    QVERIFY2(point.Palm == (state.SideFace.substr(1) == "up"), where);
                    QVERIFY2(point.PointIndex == state.PointIndex, where);
                    QVERIFY2(point.X == handOver.PointX && point.Y == handOver.PointY, where);
                    QVERIFY2(point.TailRight == (handOver.MarkerFlag == "1"), where);
                    // The hand-over rebuilt from the values must match in the label and meridian
                    // texts too, so a caller may use either path for display.
                    const PointHandOver fromValues = HandOverOf(point);
                    QVERIFY2(fromValues.Window == handOver.Window &&
                                 fromValues.PointX == handOver.PointX &&
                                 fromValues.PointY == handOver.PointY &&
                                 fromValues.LabelLine == handOver.LabelLine &&
                                 fromValues.MeridianLine == handOver.MeridianLine &&
                                 fromValues.MarkerFlag == handOver.MarkerFlag,
                             where);
                    sides[isMan] = point.Side;
                }
                QVERIFY(sides[0] != sides[1]);
            }
        }
    }

    // Selection must throw both for a state with nothing entered and for one whose two codes are
    // filled in but name no moment. Having some text in both fields is therefore not enough.
    void noMomentIsRejected() {
        CalculationState state;
        QVERIFY_THROWS_EXCEPTION(NoMomentError, SelectActivePoint(state));
        state.DayPair = "Dd";
        state.HourCodeText = "Fz2";
        QVERIFY_THROWS_EXCEPTION(NoMomentError, SelectActivePoint(state));
    }
};

// No application object is created, as nothing here needs an event loop. The moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestActivePoint)
#include "tst_activepoint.moc"

// Active point selection: known moments for Woman and Man, agreement of the
// text-driven and the value-driven selection, and a state with no moment.
#include <QtTest>

#include "ActivePoint.h"
#include "CycleCodes.h"
#include "EntrySteps.h"

using namespace kelvaro;

class TestActivePoint : public QObject {
    Q_OBJECT
 private slots:
    void selection_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("isMan");
        QTest::addColumn<QString>("sideFace");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("pointIndex");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("labelLine");
        QTest::addColumn<QString>("meridianLine");
        QTest::addColumn<QString>("markerFlag");
        const QString lung = "meridian - Lung";
        QTest::newRow("Dd Fa2 man")
            << "2002-1-1"
            << "0300" << true << "Lup" << 4 << 1 << 42 << 179 << "kelvaro - A11" << lung << "0";
        QTest::newRow("Dd Fa2 woman")
            << "2002-1-1"
            << "0300" << false << "Rup" << 5 << 1 << 444 << 180 << "kelvaro - A11" << lung << "1";
        QTest::newRow("Ki Fa2 man")
            << "2002-1-6"
            << "0300" << true << "Rup" << 5 << 1 << 444 << 180 << "kelvaro - A11" << lung << "1";
        QTest::newRow("Ki Fa2 woman")
            << "2002-1-6"
            << "0300" << false << "Lup" << 4 << 1 << 42 << 179 << "kelvaro - A11" << lung << "0";
        QTest::newRow("Ki Eb2 man")
            << "2002-1-6"
            << "0500" << true << "Ldo" << 2 << 31 << 439 << 136 << "kelvaro - B2 "
            << "meridian - Large Intestine"
            << "1";
        QTest::newRow("Ki Eb2 woman")
            << "2002-1-6"
            << "0500" << false << "Rdo" << 3 << 31 << 49 << 136 << "kelvaro - B2 "
            << "meridian - Large Intestine"
            << "0";
        QTest::newRow("Hl Df3 man")
            << "2003-12-6"
            << "1405" << true << "Rdo" << 3 << 42 << 118 << 153 << "kelvaro - F3 "
            << "meridian - Small Intestine"
            << "1";
        QTest::newRow("Hl Df3 woman")
            << "2003-12-6"
            << "1405" << false << "Ldo" << 2 << 42 << 370 << 152 << "kelvaro - F3 "
            << "meridian - Small Intestine"
            << "0";
        QTest::newRow("Lj Fi2 man, halves end")
            << "2002-1-7"
            << "1900" << true << "Lup" << 4 << 26 << 71 << 136 << "kelvaro - I11"
            << "meridian - Pericardium"
            << "0";
        QTest::newRow("Be Fi2 man, second half")
            << "2002-1-2"
            << "1900" << true << "Rup" << 5 << 26 << 416 << 135 << "kelvaro - I11"
            << "meridian - Pericardium"
            << "0";
        QTest::newRow("A5 right") << "2002-1-4"
                                  << "0300" << true << "Rup" << 5 << 4 << 434 << 308
                                  << "kelvaro - A5 " << lung << "1";
        QTest::newRow("A5 left") << "2002-1-4"
                                 << "0300" << false << "Lup" << 4 << 4 << 53 << 306
                                 << "kelvaro - A5 " << lung << "0";
        QTest::newRow("B10 left") << "2002-1-4"
                                  << "0500" << true << "Ldo" << 2 << 34 << 434 << 282
                                  << "kelvaro - B10"
                                  << "meridian - Large Intestine"
                                  << "1";
        QTest::newRow("B10 right")
            << "2002-1-4"
            << "0500" << false << "Rdo" << 3 << 34 << 54 << 285 << "kelvaro - B10"
            << "meridian - Large Intestine"
            << "0";
    }

    void selection() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(bool, isMan);
        QFETCH(QString, sideFace);
        QFETCH(int, window);
        QFETCH(int, pointIndex);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, labelLine);
        QFETCH(QString, meridianLine);
        QFETCH(QString, markerFlag);
        const QStringList parts = date.split('-');
        CalculationState state;
        EnterYear(state, parts[0].toStdString(), [] { return LocalDateTime{2003, 12, 6, 14, 5}; });
        EnterMonth(state, parts[1].toStdString());
        EnterDay(state, parts[2].toStdString());
        QCOMPARE(int(EnterTime(state, time.toStdString()).Outcome.Result),
                 int(StepResult::Accepted));
        state.IsMan = isMan;
        const PointHandOver handOver = SelectActivePoint(state);
        QCOMPARE(QString::fromStdString(state.SideFace), sideFace);
        QCOMPARE(int(handOver.Window), window);
        QCOMPARE(state.PointIndex, pointIndex);
        QCOMPARE(handOver.PointX, x);
        QCOMPARE(handOver.PointY, y);
        QCOMPARE(state.PointX, x);
        QCOMPARE(state.PointY, y);
        QCOMPARE(QString::fromStdString(handOver.LabelLine), labelLine);
        QCOMPARE(QString::fromStdString(handOver.MeridianLine), meridianLine);
        QCOMPARE(QString::fromStdString(handOver.MarkerFlag), markerFlag);
    }

    // The value path used by schedules and searches gives what the step path
    // gives, for every day entry, period and person; Woman and Man always get
    // opposite hands and the same point.
    void valueSelectionAgreesEverywhere() {
        for (int dayEntry = 0; dayEntry < 60; ++dayEntry) {
            for (int period = 0; period < 12; ++period) {
                const int hourEntry = HourEntryOf(dayEntry, period);
                char sides[2] = {};
                for (const bool isMan : {false, true}) {
                    CalculationState state;
                    state.DayPair = DayPairAt(dayEntry);
                    state.HourCodeText = HourCodeAt(hourEntry);
                    state.IsMan = isMan;
                    const PointHandOver handOver = SelectActivePoint(state);
                    const ActivePoint point = ActivePointOf(dayEntry, hourEntry, isMan);
                    const QByteArray where =
                        QByteArray::number(dayEntry) + "/" + QByteArray::number(period);
                    QVERIFY2(point.Window == handOver.Window, where);
                    QVERIFY2(point.Side == state.SideFace[0], where);
                    QVERIFY2(point.Palm == (state.SideFace.substr(1) == "up"), where);
                    QVERIFY2(point.PointIndex == state.PointIndex, where);
                    QVERIFY2(point.X == handOver.PointX && point.Y == handOver.PointY, where);
                    QVERIFY2(point.TailRight == (handOver.MarkerFlag == "1"), where);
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

    void noMomentIsRejected() {
        CalculationState state;
        QVERIFY_THROWS_EXCEPTION(NoMomentError, SelectActivePoint(state));
        state.DayPair = "Dd";
        state.HourCodeText = "Fz2";
        QVERIFY_THROWS_EXCEPTION(NoMomentError, SelectActivePoint(state));
    }
};

QTEST_APPLESS_MAIN(TestActivePoint)
#include "tst_activepoint.moc"

// Summary lines and the organ lookup.
#include <QtTest>

#include "EntrySteps.h"
#include "SummaryTexts.h"

using namespace kelvaro;

// Runs a date and time through the entry steps and compares the four summary lines built from the
// resulting state, then checks separately what a single code appends to the line buffer. Each
// check reads its rows from the data function beside it, and each row starts from a fresh state.
class TestSummaryTexts : public QObject {
    Q_OBJECT
 private slots:
    void lines_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QStringList>("lines");
        // The text is compared exactly, so the space after "-year-" and "-day-", and its absence
        // after "-month-" and "-time-", are part of the expectation.
        QTest::newRow("1 Jan 2002 03:00")
            << "2002-1-1"
            << "0300"
            << QStringList{"Ge-year- Urinary Bladder,Heart", "Al-month-Lung,Liver",
                           "Dd-day- Spleen,Spleen", "Fa-time-Small Intestine,Lung"};
        QTest::newRow("6 Dec 2003 14:05")
            << "2003-12-6"
            << "1405"
            << QStringList{"Hf-year- Kidney,Small Intestine", "Kk-month-Gall Bladder,Gall Bladder",
                           "Hl-day- Kidney,Liver", "Df-time-Spleen,Small Intestine"};
    }

    void lines() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QStringList, lines);
        const QStringList parts = date.split('-');
        CalculationState state;
        // A fixed clock keeps the result independent of the day the test runs.
        const LocalClock clock = [] { return LocalDateTime{2003, 12, 6, 14, 5}; };
        EnterYear(state, parts[0].toStdString(), clock);
        EnterMonth(state, parts[1].toStdString());
        EnterDay(state, parts[2].toStdString());
        EnterTime(state, time.toStdString());
        // Copied before the build, which works on the same state, so that a changed code shows up
        // below.
        const auto codesBefore =
            state.YearPair + state.MonthPair + state.DayPair + state.HourCodeText;
        const auto built = BuildSummaryLines(state);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(QString::fromStdString(built[std::size_t(i)]), lines[i]);
        // The buffer still holds the line built last, the time line.
        QCOMPARE(QString::fromStdString(state.LineBuffer), lines[3]);
        // The codes keep their capital stems for the point selection.
        QCOMPARE(state.YearPair + state.MonthPair + state.DayPair + state.HourCodeText,
                 codesBefore);
    }

    void organNames_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("appended");
        QTest::newRow("mode 1 on Fa2") << "Fa2" << 1 << "Lung";
        // Mode 2 puts the first letter's organ and a comma before the second's: F gives "Small
        // Intestine,", a gives "Lung". Mode 1 gives the second alone.
        QTest::newRow("mode 2 on Fa2") << "Fa2" << 2 << "Small Intestine,Lung";
        QTest::newRow("same organ twice") << "Dd" << 2 << "Spleen,Spleen";
        QTest::newRow("small stem") << "gi" << 2 << "Urinary Bladder,Pericardium";
        QTest::newRow("other mode") << "Kj" << 0 << "Triple Heater";
        QTest::newRow("unknown first letter") << "Zj" << 2 << "Triple Heater";
        // The comma comes with the first organ, so it stays when the second letter is unknown; in
        // "Zj" both are missing.
        QTest::newRow("unknown second letter") << "Az" << 2 << "Lung,";
        QTest::newRow("empty code") << "" << 2 << "";
    }

    void organNames() {
        QFETCH(QString, code);
        QFETCH(int, mode);
        QFETCH(QString, appended);
        CalculationState state;
        // The starting "x" proves that names are appended and earlier text is kept, even for an
        // empty code.
        state.LineBuffer = "x";
        AppendOrganNames(state, code.toStdString(), mode);
        QCOMPARE(QString::fromStdString(state.LineBuffer), "x" + appended);
    }
};

QTEST_APPLESS_MAIN(TestSummaryTexts)
#include "tst_summarytexts.moc"

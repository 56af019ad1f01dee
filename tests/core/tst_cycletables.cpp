// The constant tables checked against the rules they are built from, rather
// than against a second copy of their literals.
#include <QtTest>

#include "CycleTables.h"

#include <set>
#include <string>

using namespace kelvaro;
namespace T = kelvaro::CycleTables;

namespace {

constexpr std::string_view StemCycle = "GHKLFECDBA";
constexpr std::string_view BranchCycle = "abcdefghijkl";

char NextIn(std::string_view cycle, char letter) {
    const auto position = cycle.find(letter);
    return position == std::string_view::npos ? '?' : cycle[(position + 1) % cycle.size()];
}

}  // namespace

class TestCycleTables : public QObject {
    Q_OBJECT
 private slots:
    void pairTables_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("entry0");
        QTest::addColumn<QString>("entry59");
        QTest::newRow("YearPairs") << "YearPairs"
                                   << "Ge"
                                   << "Ad";
        QTest::newRow("MonthPairs") << "MonthPairs"
                                    << "Al"
                                    << "Bk";
        QTest::newRow("DayPairs") << "DayPairs"
                                  << "Dd"
                                  << "Cc";
    }

    // Sixty different pairs, each following the one before by one place in the
    // stem cycle and one in the branch cycle, wrapping from 59 to 0.
    void pairTables() {
        QFETCH(QString, table);
        QFETCH(QString, entry0);
        QFETCH(QString, entry59);
        const std::string_view pairs = table == "YearPairs"    ? T::YearPairs
                                       : table == "MonthPairs" ? T::MonthPairs
                                                               : T::DayPairs;
        QCOMPARE(pairs.size(), std::size_t{120});
        QCOMPARE(QString::fromLatin1(pairs.substr(0, 2)), entry0);
        QCOMPARE(QString::fromLatin1(pairs.substr(118, 2)), entry59);
        std::set<std::string> distinct;
        for (std::size_t k = 0; k < 60; ++k) {
            const char stem = pairs[2 * k];
            const char branch = pairs[2 * k + 1];
            QVERIFY2(T::StemOrder.find(stem) != std::string_view::npos, pairs.data());
            QVERIFY(T::BranchOrder.find(branch) != std::string_view::npos);
            const std::size_t next = (k + 1) % 60;
            QCOMPARE(pairs[2 * next], NextIn(StemCycle, stem));
            QCOMPARE(pairs[2 * next + 1], NextIn(BranchCycle, branch));
            distinct.insert(std::string(pairs.substr(2 * k, 2)));
        }
        QCOMPARE(distinct.size(), std::size_t{60});
    }

    // HourCodes: branch a..l by period; stems run through the stem cycle from
    // F, C, B, G, K on days 0..4, periods 10 and 11 repeat the stems of 8 and 9;
    // periods 2j and 2j+1 share the digit ((d + j + 1) mod 5) + 1.
    void hourCodesFollowTheirConstruction() {
        QCOMPARE(T::HourCodes.size(), std::size_t{180});
        const std::string_view firstStems = "FCBGK";
        for (int d = 0; d < 5; ++d) {
            char stem = firstStems[static_cast<std::size_t>(d)];
            for (int h = 0; h < 12; ++h) {
                const auto code =
                    T::HourCodes.substr(static_cast<std::size_t>(3 * (12 * d + h)), 3);
                const QByteArray where = QByteArray::number(d) + "/" + QByteArray::number(h);
                QVERIFY2(code[1] == BranchCycle[static_cast<std::size_t>(h)], where);
                const char expectedStem =
                    h < 10 ? stem : T::HourCodes[static_cast<std::size_t>(3 * (12 * d + h - 2))];
                QVERIFY2(code[0] == expectedStem, where);
                QVERIFY2(code[2] == '0' + ((d + h / 2 + 1) % 5) + 1, where);
                if (h < 10) stem = NextIn(StemCycle, stem);
            }
        }
        QCOMPARE(QString::fromLatin1(T::HourCodes.substr(30, 3)), QStringLiteral("Kk2"));
        QCOMPARE(QString::fromLatin1(T::HourCodes.substr(177, 3)), QStringLiteral("Hl1"));
    }

    void everyPointOccursOnceOverHourCodes() {
        std::set<std::size_t> points;
        for (std::size_t k = 0; k < 60; ++k) {
            const auto branch = T::BranchOrder.find(T::HourCodes[3 * k + 1]);
            const auto digit = T::PointDigits.find(T::HourCodes[3 * k + 2]);
            QVERIFY(branch != std::string_view::npos && digit != std::string_view::npos);
            points.insert(5 * branch + digit);
        }
        QCOMPARE(points.size(), std::size_t{60});
        QCOMPARE(*points.rbegin(), std::size_t{59});
    }

    // Every letter has an organ through its small form; i and j are branches only.
    void lettersAndOrgans() {
        QCOMPARE(T::StemOrder.find('I'), std::string_view::npos);
        QCOMPARE(T::StemOrder.find('J'), std::string_view::npos);
        for (const char stem : T::StemOrder) {
            QVERIFY(T::BranchOrder.find(static_cast<char>(stem - 'A' + 'a')) !=
                    std::string_view::npos);
        }
        QCOMPARE(QString::fromLatin1(T::MeridianNames[T::BranchOrder.find('g')]),
                 QStringLiteral("Urinary Bladder"));
        QCOMPARE(QString::fromLatin1(T::MeridianNames[T::BranchOrder.find('i')]),
                 QStringLiteral("Pericardium"));
        QCOMPARE(QString::fromLatin1(T::MeridianNames[T::BranchOrder.find('j')]),
                 QStringLiteral("Triple Heater"));
    }

    // Labels start with their row's branch letter in capital form; the right
    // tables are near mirror images of the left ones; every point's dot lies
    // on the picture.
    void pointTables() {
        QCOMPARE(T::PointCodes.size(), std::size_t{180});
        const auto& c = T::PointCoordinates;
        for (std::size_t k = 0; k < 60; ++k) {
            const char rowLetter = T::BranchOrder[k / 5];
            QCOMPARE(T::PointCodes[3 * k], static_cast<char>(rowLetter - 'a' + 'A'));
            QVERIFY(c.LeftX[k] + c.RightX[k] >= 486 && c.LeftX[k] + c.RightX[k] <= 489);
            QVERIFY(std::abs(c.LeftY[k] - c.RightY[k]) <= 3);
            // The marker's dot covers x-1..x+2 and y-1..y+2: all of it on the picture.
            for (const int x : {c.LeftX[k], c.RightX[k]}) {
                QVERIFY(x - 1 >= 0 && x + 2 < T::PictureWidth);
            }
            for (const int y : {c.LeftY[k], c.RightY[k]}) {
                QVERIFY(y - 1 >= 0 && y + 2 < T::PictureHeight);
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestCycleTables)
#include "tst_cycletables.moc"

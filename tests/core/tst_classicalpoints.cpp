// The classical points checked against the rule they come from: on each
// meridian the five transport points (Jing-well, Ying-spring, Shu-stream,
// Jing-river, He-sea) carry the five phases, Wood Fire Earth Metal Water on
// a yin meridian and Metal Water Wood Fire Earth on a yang one. The horary
// point is the meridian's own phase, tonification its mother and sedation
// its child in the generating cycle. The transport points and the organs'
// phases are the data here; the core's table must follow from them.
#include <QtTest>

#include "ClassicalPoints.h"
#include "CycleTables.h"
#include "PeriodPoints.h"
#include "PointLabels.h"

#include <array>
#include <string>

using namespace kelvaro;

namespace {

enum Phase { Wood, Fire, Earth, Metal, Water };  // in the generating cycle

struct Meridian {
    std::string_view Organ;
    std::string_view Code;
    bool Yin;
    Phase Own;
    std::array<int, 5> Transport;  // well, spring, stream, river, sea
};

constexpr std::array<Meridian, 12> Meridians{{
    {"Lung", "LU", true, Metal, {11, 10, 9, 8, 5}},
    {"Large Intestine", "LI", false, Metal, {1, 2, 3, 5, 11}},
    {"Stomach", "ST", false, Earth, {45, 44, 43, 41, 36}},
    {"Spleen", "SP", true, Earth, {1, 2, 3, 5, 9}},
    {"Heart", "HT", true, Fire, {9, 8, 7, 4, 3}},
    {"Small Intestine", "SI", false, Fire, {1, 2, 3, 5, 8}},
    {"Urinary Bladder", "BL", false, Water, {67, 66, 65, 60, 40}},
    {"Kidney", "KI", true, Water, {1, 2, 3, 7, 10}},
    {"Pericardium", "PC", true, Fire, {9, 8, 7, 5, 3}},
    {"Triple Heater", "TE", false, Fire, {1, 2, 3, 6, 10}},
    {"Gall Bladder", "GB", false, Wood, {44, 43, 41, 38, 34}},
    {"Liver", "LR", true, Wood, {1, 2, 3, 4, 8}},
}};

constexpr std::array<Phase, 5> YinOrder{Wood, Fire, Earth, Metal, Water};
constexpr std::array<Phase, 5> YangOrder{Metal, Water, Wood, Fire, Earth};

std::string PointOfPhase(const Meridian& meridian, int phase) {
    const Phase wanted = static_cast<Phase>((phase + 5) % 5);
    const auto& order = meridian.Yin ? YinOrder : YangOrder;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == wanted) {
            return std::string(meridian.Code) + ' ' + std::to_string(meridian.Transport[i]);
        }
    }
    return {};
}

const Meridian* MeridianNamed(std::string_view organ) {
    for (const Meridian& meridian : Meridians) {
        if (meridian.Organ == organ) return &meridian;
    }
    return nullptr;
}

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

class TestClassicalPoints : public QObject {
    Q_OBJECT
 private slots:
    // Every organ's three points follow from its transport points and phase.
    void followTheFivePhases() {
        for (std::int32_t m = 0; m < 12; ++m) {
            const OrganPoints& points = OrganPointsOf(m);
            QCOMPARE(Q(points.Organ), Q(MeridianName(m)));
            const Meridian* meridian = MeridianNamed(points.Organ);
            QVERIFY2(meridian != nullptr, points.Organ.data());
            QCOMPARE(Q(points.Horary), Q(PointOfPhase(*meridian, meridian->Own)));
            QCOMPARE(Q(points.Tonification), Q(PointOfPhase(*meridian, meridian->Own - 1)));
            QCOMPARE(Q(points.Sedation), Q(PointOfPhase(*meridian, meridian->Own + 1)));
        }
    }

    // A period's points are those of its own organ, the one the timeline
    // names for it, and the tonification point of the period before.
    void keyedByTheTimelinesPeriods() {
        for (std::int32_t day = 0; day < 60; ++day) {
            for (std::int32_t h = 0; h < PeriodsPerDay; ++h) {
                const PeriodPoints period = PeriodOf(day, h);
                const PeriodPoints before = PeriodOf(day, (h + PeriodsPerDay - 1) % PeriodsPerDay);
                const ClassicalPoints points = ClassicalPointsOf(period.Meridian);
                QCOMPARE(Q(points.Own.Organ), Q(MeridianName(period.Meridian)));
                QCOMPARE(Q(points.Before.Organ), Q(MeridianName(before.Meridian)));
            }
        }
        // The clock starts with the Lung at 03:00 and the Liver ends it.
        QCOMPARE(Q(ClassicalPointsOf(PeriodOf(0, 0).Meridian).Own.Horary), QString("LU 8"));
        QCOMPARE(Q(ClassicalPointsOf(PeriodOf(0, 0).Meridian).Before.Tonification),
                 QString("LR 8"));
    }
};

QTEST_APPLESS_MAIN(TestClassicalPoints)
#include "tst_classicalpoints.moc"

// The organ clock: where readings and sectors lie on the dial, which sector
// lies under a point, clicks and arrow keys, the meridian colours in a light
// and a dark theme, what a screen reader is told, and the painted sectors at
// two sizes.
#include <QAccessible>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <map>
#include <numbers>

#include "DialGeometry.h"
#include "MeridianColors.h"
#include "OrganClock.h"
#include "PointLabels.h"
#include "SolarTime.h"
#include "SystemTimeZone.h"

using namespace kelvaro;

namespace {

const CalendarDate Sample{2003, 12, 6};

QPalette LightPalette() {
    QPalette palette(QColor(239, 239, 239));
    palette.setColor(QPalette::WindowText, QColor(20, 20, 20));
    palette.setColor(QPalette::Text, QColor(20, 20, 20));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    return palette;
}

QPalette DarkPalette() {
    QPalette palette(QColor(45, 45, 48));
    palette.setColor(QPalette::WindowText, QColor(235, 235, 235));
    palette.setColor(QPalette::Text, QColor(235, 235, 235));
    palette.setColor(QPalette::Base, QColor(30, 30, 32));
    palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
    return palette;
}

// The point at `fraction` of the half side from the centre of `area`,
// `minute` of the day round the dial (00:00 at the top, clockwise).
QPointF DialPoint(const QRectF& area, double minute, double fraction) {
    const double radius = fraction * std::min(area.width(), area.height()) / 2;
    const double angle = minute / 1440.0 * 2 * std::numbers::pi;
    return area.center() + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
}

// The middle minute of a double hour's sector on the dial.
double MiddleMinute(int doubleHour) { return (180 + 120 * doubleHour + 60) % 1440; }

OrganClockContent SampleContent() {
    OrganClockContent content;
    content.Schedule = ScheduleOf(Sample);
    return content;
}

}  // namespace

class OrganClockTest : public QObject {
    Q_OBJECT

 private slots:
    // Worked by hand on a 400 x 400 area: the dial is centred at (200, 200)
    // with a radius of 200 less a margin of 10, so 190; the centre disc
    // ends at 0.28 of it, 53.2. Midnight is at the top, 360 degrees a day,
    // and the first period starts at 03:00, 45 degrees round.
    void DialGeometryByHand_data() {
        QTest::addColumn<int>("reading");  // minute of the day at `angle`; -1 only a point
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("sector");  // under the point at `angle` and `radius`
        QTest::newRow("00:00 at the top") << 0 << 0.0 << 120.0 << ZiPeriod;
        QTest::newRow("06:30") << 390 << 97.5 << 120.0 << 1;
        QTest::newRow("12:50, before 13:00") << 770 << 192.5 << 120.0 << 4;
        QTest::newRow("13:10, after 13:00") << 790 << 197.5 << 120.0 << 5;
        QTest::newRow("23:59") << 1439 << 359.75 << 120.0 << ZiPeriod;
        QTest::newRow("just before 03:00") << -1 << 44.9 << 120.0 << 11;
        QTest::newRow("just after 03:00") << -1 << 45.1 << 120.0 << 0;
        QTest::newRow("on the centre disc") << -1 << 97.5 << 53.0 << -1;
        QTest::newRow("just off the centre disc") << -1 << 97.5 << 53.4 << 1;
        QTest::newRow("just inside the rim") << -1 << 97.5 << 189.9 << 1;
        QTest::newRow("just past the rim") << -1 << 97.5 << 190.1 << -1;
    }
    void DialGeometryByHand() {
        QFETCH(int, reading);
        QFETCH(double, angle);
        QFETCH(double, radius);
        QFETCH(int, sector);
        const QRectF area(0, 0, 400, 400);
        const Dial dial = DialIn(area);
        QCOMPARE(dial.Centre, QPointF(200, 200));
        QCOMPARE(dial.Radius, 190.0);
        QCOMPARE(dial.Inner(), 53.2);
        const OrganClockContent content = SampleContent();
        if (reading >= 0) {
            QCOMPARE(AngleOfMinute(reading), angle);
            QCOMPARE(AngleOfClockMinute(content, reading), angle);
        }
        const double radians = angle * std::numbers::pi / 180.0;
        const QPointF point(200 + radius * std::sin(radians), 200 - radius * std::cos(radians));
        QCOMPARE(SectorAtPoint(area, content, point), sector);
        QCOMPARE(OrganClock::SectorAt(area, content, point), sector);
    }

    void PeriodUnderPoint_data() {
        QTest::addColumn<double>("minute");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("period");
        QTest::newRow("03:30, first period") << 210.0 << 0.6 << 0;
        QTest::newRow("04:50, near its end") << 290.0 << 0.8 << 0;
        QTest::newRow("12:00, bottom") << 720.0 << 0.5 << 4;
        QTest::newRow("22:00") << 1320.0 << 0.7 << 9;
        QTest::newRow("23:30, Zi before midnight") << 1410.0 << 0.6 << ZiPeriod;
        QTest::newRow("00:30, Zi after midnight") << 30.0 << 0.6 << ZiPeriod;
        QTest::newRow("01:10, after Zi") << 70.0 << 0.6 << 11;
        QTest::newRow("02:50, before the first") << 170.0 << 0.6 << 11;
        QTest::newRow("centre") << 0.0 << 0.0 << -1;
        QTest::newRow("centre disc") << 600.0 << 0.2 << -1;
        QTest::newRow("outside the face") << 600.0 << 1.02 << -1;
    }
    void PeriodUnderPoint() {
        QFETCH(double, minute);
        QFETCH(double, fraction);
        QFETCH(int, period);
        OrganClock clock;
        clock.resize(400, 300);  // not square: the dial stays round and centred
        const QRectF area(clock.rect());
        QCOMPARE(clock.PeriodAt(DialPoint(area, minute, fraction)), period);
    }

    void ClickAndKeysSelectPeriods() {
        OrganClock clock;
        clock.resize(360, 360);
        OrganClockContent content = SampleContent();
        content.HighlightedPeriod = 3;
        clock.SetContent(content);
        QSignalSpy clicked(&clock, &OrganClock::PeriodClicked);
        const QRectF area(clock.rect());
        for (const int period : {0, 4, ZiPeriod, 11}) {
            QTest::mouseClick(&clock, Qt::LeftButton, {},
                              DialPoint(area, MiddleMinute(period), 0.65).toPoint());
            QCOMPARE(clicked.takeFirst().at(0).toInt(), period);
            QCOMPARE(clock.Content().SelectedPeriod, period);
        }
        QTest::mouseClick(&clock, Qt::LeftButton, {}, area.center().toPoint());
        QVERIFY(clicked.isEmpty());

        // From the last period of the day the right arrow wraps to 03:00.
        QTest::keyClick(&clock, Qt::Key_Right);
        QCOMPARE(clicked.takeFirst().at(0).toInt(), 0);
        QTest::keyClick(&clock, Qt::Key_Left);
        QTest::keyClick(&clock, Qt::Key_Left);
        QCOMPARE(clicked.takeFirst().at(0).toInt(), 11);
        QCOMPARE(clicked.takeFirst().at(0).toInt(), ZiPeriod);
        QCOMPARE(clock.Content().SelectedPeriod, ZiPeriod);
    }

    void MeridianColorsDistinctAndReadable_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << LightPalette();
        QTest::newRow("dark") << DarkPalette();
    }
    void MeridianColorsDistinctAndReadable() {
        QFETCH(QPalette, palette);
        const QColor text = palette.color(QPalette::WindowText);
        std::vector<QColor> fills;
        for (int meridian = 0; meridian < 12; ++meridian) {
            const QColor fill = MeridianColor(meridian, palette);
            QVERIFY2(ContrastRatio(fill, MeridianTextColor(fill)) >= 4.5, qPrintable(fill.name()));
            QVERIFY2(ContrastRatio(fill, text) >= 4.5, qPrintable(fill.name()));
            fills.push_back(fill);
        }
        for (std::size_t i = 0; i < fills.size(); ++i) {
            for (std::size_t j = i + 1; j < fills.size(); ++j) {
                const double hueGap = std::abs(fills[i].hueF() - fills[j].hueF());
                QVERIFY2(std::min(hueGap, 1 - hueGap) * 360 >= 10,
                         qPrintable(fills[i].name() + " " + fills[j].name()));
            }
        }
        // The theme decides the lightness: light fills under a light window.
        const bool dark = palette.color(QPalette::Window).lightnessF() < 0.5;
        for (const QColor& fill : fills) QCOMPARE(fill.lightnessF() > 0.5, !dark);
    }

    void DescriptionNamesPeriods() {
        OrganClock clock;
        OrganClockContent content = SampleContent();
        content.IsMan = true;
        content.HighlightedPeriod = 0;
        clock.SetContent(content);
        QCOMPARE(clock.accessibleName(), QStringLiteral("Organ clock"));
        const PeriodPoints& first = content.Schedule.Periods[0];
        const QString description = clock.accessibleDescription();
        QVERIFY2(description.contains(QStringLiteral("2003-12-06")), qPrintable(description));
        QVERIFY2(description.contains(
                     QStringLiteral("Current period: 03:00-04:59, hour code %1, %2 meridian, "
                                    "man: %3")
                         .arg(QString::fromUtf8(first.HourCode.data(), 3),
                              QString::fromStdString(std::string(MeridianName(first.Meridian))),
                              QString::fromStdString(PointSummary(first.Man)))),
                 qPrintable(description));
        QVERIFY(!description.contains(QStringLiteral("Selected")));

        // The Zi period is read as its two intervals of the date.
        content.SelectedPeriod = ZiPeriod;
        clock.SetContent(content);
        QVERIFY2(clock.accessibleDescription().contains(
                     QStringLiteral("Selected period: 00:00-00:59 and 23:00-23:59") +
                     QStringLiteral(", hour code ") +
                     QString::fromUtf8(content.Schedule.Periods[ZiPeriod].HourCode.data(), 3)),
                 qPrintable(clock.accessibleDescription()));
    }

    void PaintsSectorColours_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("300 light") << 300 << LightPalette();
        QTest::newRow("800 dark") << 800 << DarkPalette();
    }
    void PaintsSectorColours() {
        QFETCH(int, side);
        QFETCH(QPalette, palette);
        QImage image(side + 100, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(palette.color(QPalette::Window));
        OrganClockContent content = SampleContent();
        content.HighlightedPeriod = 2;
        content.NowMinute = 8 * 60;
        {
            QPainter painter(&image);
            OrganClock::Paint(painter, QRectF(image.rect()), content, palette);
        }
        const QRectF area(image.rect());
        for (int h = 0; h < 12; ++h) {
            // Text covers part of a sector; its fill is what most of it shows.
            std::map<QRgb, int> counts;
            for (double fraction = 0.4; fraction <= 0.86; fraction += 0.03) {
                for (double offset = -45; offset <= 45; offset += 6) {
                    const QPoint p = DialPoint(area, MiddleMinute(h) + offset, fraction).toPoint();
                    ++counts[image.pixel(p)];
                }
            }
            const auto most =
                std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
            const QColor expected = MeridianColor(content.Schedule.Periods[h].Meridian, palette);
            QVERIFY2(most->first == expected.rgb(),
                     qPrintable(QStringLiteral("period %1: %2 instead of %3")
                                    .arg(h)
                                    .arg(QColor(most->first).name(), expected.name())));
        }
        // The centre disc is not a sector, and the corners stay untouched.
        QCOMPARE(QColor(image.pixel(area.center().toPoint() + QPoint(0, side / 9))).rgb(),
                 palette.color(QPalette::Base).rgb());
        QCOMPARE(QColor(image.pixel(2, 2)).rgb(), palette.color(QPalette::Window).rgb());
    }

    // The widget keeps its sectors as a picture between dates; whatever
    // changes, it must show what Paint draws, never the sectors of before.
    void WidgetShowsWhatPaintDraws() {
        OrganClock clock;
        clock.setPalette(LightPalette());
        clock.resize(320, 320);
        const auto expectShown = [&clock](const OrganClockContent& content) {
            clock.SetContent(content);
            const QImage shown = clock.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QImage drawn(clock.size(), QImage::Format_RGB32);
            drawn.fill(clock.palette().color(QPalette::Window));
            {
                QPainter painter(&drawn);
                OrganClock::Paint(painter, QRectF(drawn.rect()), content, clock.palette());
            }
            int differing = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    const QColor a(shown.pixel(x, y));
                    const QColor b(drawn.pixel(x, y));
                    // Edges laid over the picture may round a little differently.
                    if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                            std::abs(a.blue() - b.blue()) >
                        24) {
                        ++differing;
                    }
                }
            }
            return differing;
        };
        OrganClockContent content = SampleContent();
        content.HighlightedPeriod = 3;
        QVERIFY(expectShown(content) < 40);
        content.Schedule = ScheduleOf({2004, 2, 29});
        QVERIFY(expectShown(content) < 40);
        content.HighlightedPeriod = 9;
        QVERIFY(expectShown(content) < 40);
        clock.setPalette(DarkPalette());
        QVERIFY(expectShown(content) < 40);
    }

    // Each sector names its span of the clock on the shown date, by the sun
    // as well as by the clock.
    // The labels scale with the clock and are cut only where even the
    // smallest text cannot fit; the widget never asks for less room than its
    // labels need, whatever the date and person.
    void LabelsWholeAtTheLegibleSide_data() {
        QTest::addColumn<CalendarDate>("date");
        QTest::addColumn<bool>("man");
        QTest::newRow("sample, woman") << Sample << false;
        QTest::newRow("sample, man") << Sample << true;
        QTest::newRow("first date") << CalendarDate{2002, 1, 1} << true;
        QTest::newRow("last date") << CalendarDate{2061, 12, 31} << false;
    }
    void LabelsWholeAtTheLegibleSide() {
        QFETCH(CalendarDate, date);
        QFETCH(bool, man);
        OrganClockContent content;
        content.Schedule = ScheduleOf(date);
        content.IsMan = man;
        OrganClock clock;
        clock.SetContent(content);
        const int side = clock.minimumSizeHint().width();
        QCOMPARE(side, OrganClock::LegibleSide(content, clock.font()));
        QCOMPARE(OrganClock::ElidedLabels(QRectF(0, 0, side, side), content, clock.font()), 0);
        for (const int larger : {side + 40, 2 * side, 1024}) {
            QCOMPARE(OrganClock::ElidedLabels(QRectF(0, 0, larger, larger), content, clock.font()),
                     0);
        }
        // About 200 pixels, as the Planner once squeezed it, cuts labels.
        QVERIFY(OrganClock::ElidedLabels(QRectF(0, 0, 200, 200), content, clock.font()) > 0);
    }

    void SectorSpans_data() {
        QTest::addColumn<bool>("solar");
        QTest::addColumn<int>("doubleHour");
        QTest::addColumn<QString>("span");
        QTest::addColumn<QString>("zone");  // empty: a fixed zone an hour east
        QTest::addColumn<QDate>("date");
        const QDate december(2026, 12, 17);
        QTest::newRow("03:00 by the clock") << false << 0 << "03:00-04:59" << QString() << december;
        QTest::newRow("Zi by the clock") << false << 10 << "23:00-00:59" << QString() << december;
        QTest::newRow("01:00 by the clock")
            << false << 11 << "01:00-02:59" << QString() << december;
        // 13.40 degrees east on 2026-12-17 in a zone one hour east: the sun
        // is 2.4 minutes behind the clock, so each period starts 3 minutes late.
        QTest::newRow("03:00 by the sun") << true << 0 << "03:03-05:02" << QString() << december;
        QTest::newRow("Zi by the sun") << true << 10 << "23:03-01:02" << QString() << december;
        QTest::newRow("01:00 by the sun") << true << 11 << "01:03-03:02" << QString() << december;
        // A switch back repeats readings: the label names both passes, never
        // a span that runs backwards.
        QTest::newRow("Berlin, clocks back an hour") << false << 11 << "01:00-02:59, 02:00-02:59"
                                                     << "Europe/Berlin" << QDate(2010, 10, 31);
        QTest::newRow("Lord Howe, clocks back half an hour")
            << false << 11 << "01:00-01:59, 01:30-02:59"
            << "Australia/Lord_Howe" << QDate(2026, 4, 5);
        QTest::newRow("Berlin, clocks forward") << false << 11 << "01:00-01:59"
                                                << "Europe/Berlin" << QDate(2010, 3, 28);
        QTest::newRow("Berlin, the period after the switch back")
            << false << 0 << "03:00-04:59"
            << "Europe/Berlin" << QDate(2010, 10, 31);
    }
    void SectorSpans() {
        QFETCH(bool, solar);
        QFETCH(int, doubleHour);
        QFETCH(QString, span);
        QFETCH(QString, zone);
        QFETCH(QDate, date);
        const ZoneRules rules = zone.isEmpty() ? ZoneRules::Fixed("Test/PlusOne", 60)
                                               : *ZoneNamed(zone.toStdString()).Zone;
        const DaySchedule schedule =
            ScheduleOf(CalendarDate{date.year(), date.month(), date.day()}, rules,
                       solar ? TimeBasis{true, 13.40} : TimeBasis{});
        QCOMPARE(OrganClock::SectorSpan(schedule, doubleHour), span);
    }
};

QTEST_MAIN(OrganClockTest)
#include "tst_organclock.moc"

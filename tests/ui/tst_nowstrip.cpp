// The Planner's Now strip and reminders: the strip under a clock that is
// moved across a period's end (its words, its one timer, the notice of the
// last minutes in the strip and the Day table), the watch list as the
// settings keep it, a reminder sent at its minute to a notification service
// that this test itself puts on the session bus (run under
// dbus-run-session), its "show" action opening the point, the one notice
// when nobody serves notifications, and an export with reminders read back
// by libical. The clock is a fake clock of instants: the second pass of a
// repeated hour, and a wall clock set on or back, are judged against
// instants that the C library (timegm) gives. A bus daemon stopped with
// SIGSTOP, a service that refuses or never answers, and two Kelvaros on one
// bus show that the window never waits on the bus and that each reminder
// is sent once, or said in the window.
#include <libical/ical.h>
#include <signal.h>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <ctime>

#include "ActivePoint.h"
#include "AutostartEntry.h"
#include "DayTableModel.h"
#include "DayView.h"
#include "DesktopNotifier.h"
#include "NowStrip.h"
#include "PlanOutput.h"
#include "PlannerSettings.h"
#include "PlannerWindow.h"
#include "PointLabels.h"
#include "ReminderService.h"
#include "ReminderTurn.h"
#include "StartupReminders.h"
#include "Translations.h"
#include "UiTestSupport.h"
#include "WallClockAlarm.h"
#include "WatchDialog.h"
#include "WatchList.h"
#include "WeekView.h"

using namespace kelvaro;
using kelvaro::testing::InstantOfLocalReading;

namespace {

const QString NotificationService = QStringLiteral("org.freedesktop.Notifications");
const QString NotificationPath = QStringLiteral("/org/freedesktop/Notifications");

// A stand-in for the desktop's notification service: it records each
// Notify and then, as a user would, chooses the notification's "show".
class FakeNotifications : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
    explicit FakeNotifications(QDBusConnection bus) : bus_(std::move(bus)) {}

    struct Call {
        QString Summary;
        QString Body;
        QStringList Actions;
    };
    QList<Call> Calls;
    // How it takes the next calls: as a desktop does, with an error, or not
    // at all (no reply ever).
    enum class Manner { Answer, Refuse, Ignore };
    Manner Takes = Manner::Answer;

 public slots:
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap&, int) {
        Calls.append({summary, body, actions});
        if (Takes == Manner::Refuse) {
            sendErrorReply(QDBusError::LimitsExceeded, QStringLiteral("Too many notifications"));
            return 0;
        }
        if (Takes == Manner::Ignore) {
            setDelayedReply(true);
            return 0;
        }
        const uint id = static_cast<uint>(Calls.size()) + 40;
        // After the reply, as a click comes after the notification.
        QTimer::singleShot(0, this, [this, id] {
            QDBusMessage signal = QDBusMessage::createSignal(NotificationPath, NotificationService,
                                                             QStringLiteral("ActionInvoked"));
            signal << id << QStringLiteral("show");
            bus_.send(signal);
        });
        return id;
    }

 private:
    QDBusConnection bus_;
};

int Minutes(int hour, int minute) { return hour * 60 + minute; }

// How far off on the wall clock the reminders' alarm rings, in
// milliseconds; -1 when it rings for nothing.
std::int64_t AlarmIn(const ReminderService* reminders) {
    const std::optional<std::int64_t> at = reminders->Alarm()->At();
    return at ? *at - WallClockAlarm::WallNow() : -1;
}

// Whether it rings `expected` milliseconds from now, give or take the test's
// own time since it was aimed.
bool RingsIn(const ReminderService* reminders, std::int64_t expected) {
    const std::int64_t in = AlarmIn(reminders);
    return in <= expected && in > expected - 5000;
}

// The instant of a UTC date and time ("2010-10-31 01:30:20"), by the C library.
UtcInstant Utc(const char* text) {
    std::tm tm{};
    const char* end = strptime(text, "%Y-%m-%d %H:%M:%S", &tm);
    return UtcInstant{end != nullptr && *end == '\0' ? std::int64_t{timegm(&tm)} * 1000 : -1};
}

// A stand-in notification service on its own connection to the bus, for
// the length of one test.
class NotificationsOnBus {
 public:
    NotificationsOnBus()
        : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, Name())), fake_(bus_) {
        bus_.registerObject(NotificationPath, &fake_, QDBusConnection::ExportAllSlots);
        bus_.registerService(NotificationService);
    }
    ~NotificationsOnBus() {
        bus_.unregisterService(NotificationService);
        bus_.unregisterObject(NotificationPath);
        QDBusConnection::disconnectFromBus(Name());
    }
    NotificationsOnBus(const NotificationsOnBus&) = delete;
    NotificationsOnBus& operator=(const NotificationsOnBus&) = delete;

    bool Ready() const { return bus_.isConnected(); }
    const QList<FakeNotifications::Call>& Calls() const { return fake_.Calls; }
    void Take(FakeNotifications::Manner manner) { fake_.Takes = manner; }

 private:
    static QString Name() { return QStringLiteral("fake-notifications-on-bus"); }

    QDBusConnection bus_;
    FakeNotifications fake_;
};

// The session bus's daemon stopped, as a hung daemon stands still, until
// the end of the scope, whatever happens in between.
class StoppedBus {
 public:
    StoppedBus()
        : pid_(static_cast<pid_t>(QDBusConnection::sessionBus()
                                      .interface()
                                      ->servicePid(QStringLiteral("org.freedesktop.DBus"))
                                      .value())) {
        stopped_ = pid_ > 0 && kill(pid_, SIGSTOP) == 0;
    }
    ~StoppedBus() {
        if (stopped_) {
            kill(pid_, SIGCONT);
        }
    }
    StoppedBus(const StoppedBus&) = delete;
    StoppedBus& operator=(const StoppedBus&) = delete;

    bool Stopped() const { return stopped_; }

 private:
    pid_t pid_;
    bool stopped_ = false;
};

// The longest that one turn of the event loop took, turn after turn for
// `wait` milliseconds: what the window thread does with whatever came. The
// pauses between turns are left out, where a loaded machine may well run
// other work for a tenth of a second.
qint64 LongestTurn(int wait) {
    QElapsedTimer since;
    since.start();
    qint64 longest = 0;
    while (since.elapsed() < wait) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        longest = std::max(longest, turn.elapsed());
        QThread::msleep(5);
    }
    return longest;
}

QString Label(std::int32_t point) {
    return QString::fromLatin1(LabelOf(point).data(), 3).trimmed();
}

}  // namespace

class NowStripTest : public QObject {
    Q_OBJECT

 private slots:
    void initTestCase() {
        // English as the program speaks it: its plural forms ("1 minute").
        InstallTranslations(*QCoreApplication::instance(), QLocale::c());
        QVERIFY(configHome_.isValid());
        qputenv("XDG_CONFIG_HOME", configHome_.path().toLocal8Bit());
        // The patient list is user data, not the tester's.
        qputenv("XDG_DATA_HOME", configHome_.path().toLocal8Bit());
        qputenv("TZ", "UTC");
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
    }

    void init() {
        QSettings(QStringLiteral("kelvaro"), QStringLiteral("kelvaro")).clear();
        now_ = {2003, 12, 6, 14, 5};
        instant_.reset();
        shown_.clear();
    }

    void cleanup() {
        planner_.reset();
        qputenv("TZ", "UTC");
        tzset();
    }

    // Europe/Berlin, 2010-10-31: 02:00-02:59 comes twice and the period
    // 01:00-02:59 ends at 03:00 of the second pass. At 02:30 of the first
    // pass 90 minutes are left, of the second 30; the strip's timer keeps
    // the clock's own phase within its minute.
    void stripInTheSecondPass_data() {
        QTest::addColumn<QString>("utc");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("wake");  // milliseconds until the timer fires
        QTest::addColumn<QString>("said");
        QTest::newRow("first pass, 02:30+02:00")
            << "2010-10-31 00:30:00" << 90 << 60000 + 50 << "until 03:00 (1 h 30 min left)";
        QTest::newRow("second pass, 02:30+01:00")
            << "2010-10-31 01:30:20" << 30 << 60000 - 20000 + 50 << "until 03:00 (30 min left)";
        QTest::newRow("second pass, 02:58+01:00")
            << "2010-10-31 01:58:59" << 2 << 1000 + 50 << "In 2 minutes (03:00)";
    }
    void stripInTheSecondPass() {
        QFETCH(QString, utc);
        QFETCH(int, left);
        QFETCH(int, wake);
        QFETCH(QString, said);
        qputenv("TZ", "Europe/Berlin");
        tzset();
        instant_ = Utc(utc.toLatin1().constData());
        std::tm reading{};
        const std::time_t seconds = instant_->Milliseconds / 1000;
        localtime_r(&seconds, &reading);
        QCOMPARE(reading.tm_hour, 2);  // the reference reads the repeated hour
        PlannerWindow* planner = Open();
        NowStrip* strip = planner->Now();
        QCOMPARE(strip->Period().MinutesLeft(), left);
        QVERIFY2(strip->NextLine()->text().contains(said), qPrintable(strip->NextLine()->text()));
        QCOMPARE(strip->Timer()->interval(), wake);
        // The Day table marks the row of the pass the clock is in.
        const DayTableModel* model = planner->Day()->Model();
        QVERIFY(model->CurrentRow() >= 0);
        const QString passOffset = utc.startsWith("2010-10-31 00") ? "(+02:00)" : "(+01:00)";
        QVERIFY(model->data(model->index(model->CurrentRow(), 0), Qt::DisplayRole)
                    .toString()
                    .contains(passOffset));
    }

    // The clock moved on through the end of a period and of a day: what the
    // strip says, whether it says what comes next, and how long its timer
    // sleeps (to the next minute, whose minutes left it says).
    void stripFollowsTheClock() {
        PlannerWindow* planner = Open();
        NowStrip* strip = planner->Now();
        const DayTableModel* table = planner->Day()->Model();
        struct Step {
            LocalDateTime Now;
            const char* Span;
            int Left;
            bool Near;
            int Wake;  // minutes until the timer fires
        };
        // The minutes left change every minute, and so the strip wakes.
        const Step steps[] = {
            {{2003, 12, 6, 14, 5}, "13:00-14:59", 55, false, 1},
            {{2003, 12, 6, 14, 54}, "13:00-14:59", 6, false, 1},
            {{2003, 12, 6, 14, 55}, "13:00-14:59", 5, true, 1},
            {{2003, 12, 6, 14, 59}, "13:00-14:59", 1, true, 1},
            {{2003, 12, 6, 15, 0}, "15:00-16:59", 120, false, 1},
            {{2003, 12, 6, 23, 57}, "23:00-23:59", 3, true, 1},
            {{2003, 12, 7, 0, 0}, "00:00-00:59", 60, false, 1},
        };
        for (const Step& step : steps) {
            now_ = step.Now;
            planner->FollowClock();
            const QString at = QString::fromStdString(FormatNowText(step.Now));
            const CalendarDate date{step.Now.Year, step.Now.Month, step.Now.Day};
            const DaySchedule day = ScheduleOf(date, ZoneRules::Fixed("UTC", 0, "UTC"), {});
            const ScheduleRow& row = day.Rows[static_cast<std::size_t>(
                day.RowAt(Minutes(step.Now.Hour, step.Now.Minute)))];
            QVERIFY2(strip->CurrentLine()->text().startsWith(
                         QStringLiteral("Now %1, %2: ")
                             .arg(QLatin1String(step.Span), TextOf(row.Period.HourCode))),
                     qPrintable(at + u' ' + strip->CurrentLine()->text()));
            QVERIFY(strip->CurrentLine()->text().contains(
                QStringLiteral("Woman ") + QString::fromStdString(PointSummary(row.Period.Woman))));
            QVERIFY(strip->CurrentLine()->text().contains(
                QStringLiteral("Man ") + QString::fromStdString(PointSummary(row.Period.Man))));
            QCOMPARE(strip->Period().MinutesLeft(), step.Left);

            // The next period as the Day table of its date has it.
            const UtcMinute change = strip->Period().Now + static_cast<UtcMinute>(step.Left);
            const DayMinute next = ClockReadingAt(change, ZoneRules::Fixed("UTC", 0, "UTC"));
            const DaySchedule nextDay =
                ScheduleOf(next.Date, ZoneRules::Fixed("UTC", 0, "UTC"), {});
            const PeriodPoints& nextPeriod =
                nextDay.Rows[static_cast<std::size_t>(nextDay.RowAt(next.Minute))].Period;
            QVERIFY2(
                strip->NextLine()->text().contains(
                    QStringLiteral("Man ") + QString::fromStdString(PointSummary(nextPeriod.Man))),
                qPrintable(at + u' ' + strip->NextLine()->text()));

            const QString notice =
                QStringLiteral("In %1 %2 (%3) the point changes to %4")
                    .arg(step.Left)
                    .arg(step.Left == 1 ? QStringLiteral("minute") : QStringLiteral("minutes"))
                    .arg(QString::fromStdString(MinuteString(next.Minute)),
                         Label(nextPeriod.Point));
            QCOMPARE(strip->NextLine()->text().startsWith(notice), step.Near);
            const QString cell =
                table
                    ->data(table->index(table->CurrentRow(), DayTableModel::IntervalColumn),
                           Qt::DisplayRole)
                    .toString();
            QVERIFY2(cell.startsWith(QLatin1String(step.Span)), qPrintable(cell));
            QCOMPARE(cell.contains(notice), step.Near);

            QVERIFY(strip->Timer()->isActive());
            QVERIFY(strip->Timer()->isSingleShot());
            const int interval = strip->Timer()->interval();
            QVERIFY2(interval > (step.Wake - 1) * 60000 && interval <= step.Wake * 60000 + 50,
                     qPrintable(at + QStringLiteral(": %1 ms").arg(interval)));
        }
        // Every view shows the strip; hidden, it sleeps.
        for (int tab = 0; tab < planner->Tabs()->count(); ++tab) {
            planner->Tabs()->setCurrentIndex(tab);
            QVERIFY(strip->isVisible());
        }
        planner->hide();
        QVERIFY(!strip->Timer()->isActive());
    }

    // The sun's periods: the strip reads the period of the sun's reading at
    // the clock's instant, with that interval's clock readings.
    void stripBySun() {
        PlannerWindow* planner = Open();
        const TimeBasis sun{true, 15.0};
        const ZoneRules utc = ZoneRules::Fixed("UTC", 0, "UTC");
        const UtcMinute instant =
            utc.FirstInstantFrom(ReadingMinuteOf({2003, 12, 6}, Minutes(now_.Hour, now_.Minute)));
        const std::optional<TimelineInterval> expected = IntervalAt(instant, utc, sun);
        QVERIFY(expected);
        planner->Now()->SetTime(PlanTime{utc, sun});
        QVERIFY(planner->Now()->CurrentLine()->text().startsWith(QStringLiteral("Now ") +
                                                                 ClockSpanText(*expected)));
        QCOMPARE(planner->Now()->Period().Current->Period.DoubleHour, expected->Period.DoubleHour);
        QVERIFY(expected->Period.DoubleHour != 5);  // by the clock 14:05 is 13:00-14:59's
    }

    void watchListRead_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("read");  // as written back; empty: refused
        QTest::newRow("point") << "F3 man 10"
                               << "F3 man 10";
        QTest::newRow("lower case label") << "f3 woman 0"
                                          << "F3 woman 0";
        QTest::newRow("meridian") << "meridian:4 both 15"
                                  << "meridian:4 both 15";
        QTest::newRow("a day ahead") << "A11 both 1440"
                                     << "A11 both 1440";
        QTest::newRow("no such label") << "Z9 man 10"
                                       << "";
        QTest::newRow("no such person") << "F3 men 10"
                                        << "";
        QTest::newRow("negative") << "F3 man -1"
                                  << "";
        QTest::newRow("over a day") << "F3 man 1441"
                                    << "";
        QTest::newRow("no such meridian") << "meridian:12 man 5"
                                          << "";
        QTest::newRow("missing minutes") << "F3 man"
                                         << "";
        QTest::newRow("not a number") << "F3 man 1e1"
                                      << "";
    }

    void watchListRead() {
        QFETCH(QString, line);
        QFETCH(QString, read);
        QSettings(QStringLiteral("kelvaro"), QStringLiteral("kelvaro"))
            .setValue(QStringLiteral("Planner/watch"),
                      QStringList{line, QStringLiteral("A11 woman 5")});
        const std::vector<WatchItem> items = LoadWatchList();
        QStringList texts;
        for (const WatchItem& item : items) {
            texts << TextOfWatchItem(item);
        }
        QStringList expected;
        if (!read.isEmpty()) {
            expected << read;
        }
        expected << QStringLiteral("A11 woman 5");
        QCOMPARE(texts, expected);
    }

    // Nobody owns the service's name: the Planner says so once, in the
    // strip, however many reminders fall due.
    void noNotificationService() {
        QVERIFY(
            !QDBusConnection::sessionBus().interface()->isServiceRegistered(NotificationService));
        now_ = {2003, 12, 6, 12, 40};
        PlannerWindow* planner = Open();
        QSignalSpy notices(planner->Reminders(), &ReminderService::Notice);
        planner->Reminders()->SetItems(
            {WatchItem{0, 0, true, true, 10}});  // every point of a meridian
        QTRY_COMPARE(notices.count(), 1);        // as soon as the bus has answered
        QVERIFY(planner->Now()->NoticeLine()->isVisible());
        QVERIFY(
            planner->Now()->NoticeLine()->text().contains(QLatin1String("notification service")));
        QVERIFY(!planner->Reminders()->Pending().empty());
        now_ = {2003, 12, 20, 0, 0};  // past several reminders
        planner->Reminders()->Fire();
        planner->Reminders()->Fire();
        QCOMPARE(notices.count(), 1);
    }

    // The wall clock's alarm rings when its instant comes, not before, at
    // once for an instant past, and never while it only watches for a
    // setting of the clock.
    void wallClockAlarm_data() {
        QTest::addColumn<qint64>("offset");  // from now, ms; 0: watch only
        QTest::addColumn<bool>("rings");
        QTest::newRow("soon") << qint64{400} << true;
        QTest::newRow("past") << qint64{-60000} << true;
        QTest::newRow("watching") << qint64{0} << false;
    }
    void wallClockAlarm() {
        QFETCH(qint64, offset);
        QFETCH(bool, rings);
        WallClockAlarm alarm;
        QVERIFY(alarm.Works());
        QSignalSpy rang(&alarm, &WallClockAlarm::Rang);
        const std::int64_t start = WallClockAlarm::WallNow();
        if (offset == 0) {
            alarm.WatchOnly();
            QVERIFY(!alarm.At());
        } else {
            alarm.RingAt(start + offset);
            QCOMPARE(*alarm.At(), start + offset);
        }
        if (offset > 0) {
            QTest::qWait(static_cast<int>(offset) - 150);
            QCOMPARE(rang.count(), 0);
        }
        if (rings) {
            QTRY_COMPARE_WITH_TIMEOUT(rang.count(), 1, 2000);
            QVERIFY(WallClockAlarm::WallNow() >= start + std::max<qint64>(offset, 0));
            QVERIFY(!alarm.At());
        } else {
            QTest::qWait(600);
            QCOMPARE(rang.count(), 0);
        }
    }

    // A reminder at its minute, to the service on the bus; its "show"
    // opens the point's picture as the main window's Man button would.
    void reminderAtItsMinute() {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                            QStringLiteral("fake-notifications"));
        QVERIFY(bus.isConnected());
        FakeNotifications fake(bus);
        QVERIFY(bus.registerObject(NotificationPath, &fake, QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(NotificationService));

        now_ = {2003, 12, 6, 12, 40};
        const DaySchedule day = ScheduleOf({2003, 12, 6}, ZoneRules::Fixed("UTC", 0, "UTC"), {});
        const ActivePoint opening =
            day.Rows[static_cast<std::size_t>(day.RowAt(Minutes(13, 0)))].Period.Man;
        PlannerWindow* planner = Open();
        QSignalSpy notices(planner->Reminders(), &ReminderService::Notice);
        planner->Reminders()->SetItems({WatchItem{opening.PointIndex, -1, false, true, 10}});
        QCOMPARE(notices.count(), 0);
        QVERIFY(!planner->Now()->NoticeLine()->isVisible());

        const ReminderService* reminders = planner->Reminders();
        QCOMPARE(reminders->Pending().size(), std::size_t{1});
        QCOMPARE(ClockReadingAt(reminders->Pending().front().At, ZoneRules::Fixed("UTC", 0, "UTC"))
                     .Minute,
                 Minutes(12, 50));
        // Ten minutes ahead, the wall clock's alarm rings then (a little
        // after the minute starts) and nothing wakes the program before.
        QVERIFY(reminders->Alarm()->Works());
        QVERIFY(!reminders->Timer()->isActive());
        QVERIFY2(RingsIn(reminders, 10 * 60000 + 50),
                 qPrintable(QString::number(AlarmIn(reminders))));

        now_ = {2003, 12, 6, 12, 49};  // woken early: nothing yet
        planner->Reminders()->Fire();
        QTest::qWait(100);
        QCOMPARE(fake.Calls.size(), 0);

        now_ = {2003, 12, 6, 12, 50};
        planner->Reminders()->Fire();
        QTRY_COMPARE(fake.Calls.size(), 1);
        const QString label = Label(opening.PointIndex);
        QCOMPARE(fake.Calls[0].Body,
                 QStringLiteral("%1 opens for a man at 13:00 (in 10 minutes): %2, %3")
                     .arg(label, TextOf(HandText(opening)), TextOf(FaceText(opening))));
        QVERIFY(fake.Calls[0].Summary.contains(label));
        QVERIFY(fake.Calls[0].Actions.contains(QStringLiteral("show")));
        QTRY_COMPARE(shown_.size(), 1);
        const PointHandOver expected = HandOverOf(opening);
        QCOMPARE(shown_[0].LabelLine, expected.LabelLine);
        QCOMPARE(shown_[0].Window, expected.Window);
        QCOMPARE(shown_[0].PointX, expected.PointX);
        QCOMPARE(QString::fromStdString(shown_[0].Subject),
                 QStringLiteral("Man \u2014 2003-12-06 13:00"));

        // Sent once: the next reminder is a later opening.
        QVERIFY(!reminders->Pending().empty());
        QVERIFY(reminders->Pending().front().Opens > day.Rows.back().Start - 24 * 60);
        QVERIFY(ClockReadingAt(reminders->Pending().front().At, ZoneRules::Fixed("UTC", 0, "UTC"))
                        .Date != CalendarDate({2003, 12, 6}) ||
                ClockReadingAt(reminders->Pending().front().At, ZoneRules::Fixed("UTC", 0, "UTC"))
                        .Minute > Minutes(12, 50));
        planner->Reminders()->Fire();
        QTest::qWait(100);
        QCOMPARE(fake.Calls.size(), 1);

        bus.unregisterService(NotificationService);
        bus.unregisterObject(NotificationPath);
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-notifications"));
    }

    // A reminder in the second pass of a repeated hour (Berlin, 2010-10-31):
    // the point opening at 03:00+01:00, ten minutes ahead, comes at
    // 02:50+01:00, not an hour late, and once.
    void reminderInTheSecondPass() {
        NotificationsOnBus service;
        QVERIFY(service.Ready());
        qputenv("TZ", "Europe/Berlin");
        tzset();
        instant_ = Utc("2010-10-31 01:30:00");
        const ZoneRules berlin = PlannerLocalZone();
        const UtcMinute opens = MinuteOf(Utc("2010-10-31 02:00:00"));
        const ActivePoint opening = IntervalAt(opens, berlin, {})->Period.Man;
        PlannerWindow* planner = Open();
        ReminderService* reminders = planner->Reminders();
        reminders->SetItems({WatchItem{opening.PointIndex, -1, false, true, 10}});
        QCOMPARE(reminders->Pending().size(), std::size_t{1});
        QCOMPARE(reminders->Pending().front().At, opens - 10);
        QVERIFY(RingsIn(reminders, 20 * 60000 + 50));  // at 01:50+01:00, twenty minutes on

        instant_ = Utc("2010-10-31 01:49:30");
        reminders->Fire();
        QVERIFY(RingsIn(reminders, 30000 + 50));
        instant_ = Utc("2010-10-31 01:50:00");
        reminders->Fire();
        QTRY_COMPARE(service.Calls().size(), 1);
        QCOMPARE(service.Calls()[0].Body.section(u':', 0, 1),
                 QStringLiteral("%1 opens for a man at 03:00 (in 10 minutes)")
                     .arg(Label(opening.PointIndex)));
        instant_ = Utc("2010-10-31 01:51:00");
        reminders->Fire();
        QTest::qWait(100);
        QCOMPARE(service.Calls().size(), 1);
    }

    // The wall clock set on or back while reminders wait: the man's points
    // opening at 15:00 and at 17:00 (UTC, 2003-12-06) are watched ten
    // minutes ahead, from 14:49. A reminder the jump went past is sent
    // late while its point is open, dropped once it has closed, and none
    // is ever sent twice; a jump re-reads the Now strip at once (a fake
    // clock that moves while no real time passes is such a jump).
    void remindersAcrossJumps_data() {
        QTest::addColumn<QStringList>("clock");  // the times the clock is set to, in turn
        QTest::addColumn<QStringList>("sent");   // {15}, {17}: the points' labels
        QTest::newRow("on time") << QStringList{"14:50", "16:50"}
                                 << QStringList{"{15} opens for a man at 15:00 (in 10 minutes)",
                                                "{17} opens for a man at 17:00 (in 10 minutes)"};
        QTest::newRow("on, into the open period")
            << QStringList{"16:52"}
            << QStringList{"{15} opened for a man at 15:00 (112 minutes ago)",
                           "{17} opens for a man at 17:00 (in 8 minutes)"};
        QTest::newRow("on, past a closed period")
            << QStringList{"17:12"}
            << QStringList{"{17} opened for a man at 17:00 (12 minutes ago)"};
        QTest::newRow("back after sending")
            << QStringList{"14:50", "14:20", "14:50", "16:50"}
            << QStringList{"{15} opens for a man at 15:00 (in 10 minutes)",
                           "{17} opens for a man at 17:00 (in 10 minutes)"};
        QTest::newRow("back before sending")
            << QStringList{"12:30", "14:50"}
            << QStringList{"{15} opens for a man at 15:00 (in 10 minutes)"};
    }
    void remindersAcrossJumps() {
        QFETCH(QStringList, clock);
        QFETCH(QStringList, sent);
        NotificationsOnBus service;
        QVERIFY(service.Ready());
        const DaySchedule day = ScheduleOf({2003, 12, 6}, ZoneRules::Fixed("UTC", 0, "UTC"), {});
        const ActivePoint at15 =
            day.Rows[static_cast<std::size_t>(day.RowAt(Minutes(15, 0)))].Period.Man;
        const ActivePoint at17 =
            day.Rows[static_cast<std::size_t>(day.RowAt(Minutes(17, 0)))].Period.Man;
        QVERIFY(at15.PointIndex != at17.PointIndex);
        now_ = {2003, 12, 6, 14, 49};
        PlannerWindow* planner = Open();
        ReminderService* reminders = planner->Reminders();
        reminders->SetItems({WatchItem{at15.PointIndex, -1, false, true, 10},
                             WatchItem{at17.PointIndex, -1, false, true, 10}});
        for (const QString& time : clock) {
            now_.Hour = time.left(2).toInt();
            now_.Minute = time.right(2).toInt();
            reminders->Fire();
        }
        QStringList expected;
        for (QString text : sent) {
            expected << text.replace(QLatin1String("{15}"), Label(at15.PointIndex))
                            .replace(QLatin1String("{17}"), Label(at17.PointIndex));
        }
        QTRY_COMPARE(service.Calls().size(), expected.size());
        QTest::qWait(100);  // nothing more comes
        QStringList bodies;
        for (const FakeNotifications::Call& call : service.Calls()) {
            bodies << call.Body.section(u':', 0, 1);
        }
        QCOMPARE(bodies, expected);
        // The strip was read again when the clock jumped, though its own
        // timer still sleeps.
        const DayMinute last = ClockReadingAt(MinuteOf(InstantOfLocalReading(now_)),
                                              ZoneRules::Fixed("UTC", 0, "UTC"));
        const ScheduleRow& row = day.Rows[static_cast<std::size_t>(day.RowAt(last.Minute))];
        QVERIFY2(planner->Now()->CurrentLine()->text().startsWith(
                     QStringLiteral("Now %1").arg(RowText(row).left(11))),
                 qPrintable(planner->Now()->CurrentLine()->text()));
        // Aimed at the next reminder from the clock's new time.
        QVERIFY(!reminders->Pending().empty());
        QVERIFY(RingsIn(reminders, MillisecondsUntilMinute(InstantOfLocalReading(now_),
                                                           reminders->Pending().front().At,
                                                           7 * 24 * 60 * 60000LL)));
    }

    // The bus daemon stops just before two reminders fall due (the clock
    // set on into 15:00's open period, 8 minutes before 17:00's): the
    // thread of the window answers within 100 ms throughout (the service
    // stands without a window, whose painting under a loaded machine would
    // be measured too), and once the daemon runs again both reminders
    // arrive, each once, and no notice says the service is missing.
    void stalledBus() {
        NotificationsOnBus service;
        QVERIFY(service.Ready());
        const DaySchedule day = ScheduleOf({2003, 12, 6}, ZoneRules::Fixed("UTC", 0, "UTC"), {});
        const std::int32_t at15 =
            day.Rows[static_cast<std::size_t>(day.RowAt(Minutes(15, 0)))].Period.Man.PointIndex;
        const std::int32_t at17 =
            day.Rows[static_cast<std::size_t>(day.RowAt(Minutes(17, 0)))].Period.Man.PointIndex;
        now_ = {2003, 12, 6, 14, 49};
        QWidget window;
        ReminderService reminders([this] { return InstantOfLocalReading(now_); }, PointShower{},
                                  &window);
        QSignalSpy notices(&reminders, &ReminderService::Notice);
        reminders.SetItems(
            {WatchItem{at15, -1, false, true, 10}, WatchItem{at17, -1, false, true, 10}});
        QTRY_COMPARE(reminders.Turn()->Now(), ReminderTurn::State::Ours);
        {
            StoppedBus stopped;
            QVERIFY(stopped.Stopped());
            now_ = {2003, 12, 6, 16, 52};
            QElapsedTimer fire;
            fire.start();
            reminders.Fire();
            QVERIFY2(fire.elapsed() < 100, qPrintable(QString::number(fire.elapsed())));
            const qint64 stall = LongestTurn(1500);
            QVERIFY2(stall < 100, qPrintable(QString::number(stall)));
            now_ = {2003, 12, 6, 16, 53};
            fire.restart();
            reminders.Fire();
            reminders.SetItems(reminders.Items());  // as the watch list's dialog does
            QVERIFY2(fire.elapsed() < 100, qPrintable(QString::number(fire.elapsed())));
        }
        QTRY_COMPARE(service.Calls().size(), 2);
        QTest::qWait(200);
        QCOMPARE(service.Calls().size(), 2);
        QCOMPARE(notices.count(), 0);
    }

    // A service that refuses a reminder, or never answers: the window says
    // which reminder was not shown, and why.
    void reminderNotTaken_data() {
        QTest::addColumn<int>("manner");
        QTest::addColumn<QString>("why");
        QTest::newRow("refused") << int(FakeNotifications::Manner::Refuse)
                                 << "refused it: Too many notifications";
        QTest::newRow("unanswered") << int(FakeNotifications::Manner::Ignore) << "did not answer";
    }
    void reminderNotTaken() {
        QFETCH(int, manner);
        QFETCH(QString, why);
        NotificationsOnBus service;
        QVERIFY(service.Ready());
        service.Take(static_cast<FakeNotifications::Manner>(manner));
        const DaySchedule day = ScheduleOf({2003, 12, 6}, ZoneRules::Fixed("UTC", 0, "UTC"), {});
        const std::int32_t at15 =
            day.Rows[static_cast<std::size_t>(day.RowAt(Minutes(15, 0)))].Period.Man.PointIndex;
        now_ = {2003, 12, 6, 14, 49};
        PlannerWindow* planner = Open();
        ReminderService* reminders = planner->Reminders();
        // Long enough that a refusal under the sanitizers on a loaded
        // machine is not taken for silence.
        reminders->Notifier()->SetReplyTimeout(2000);
        reminders->SetItems({WatchItem{at15, -1, false, true, 10}});
        now_ = {2003, 12, 6, 14, 50};
        reminders->Fire();
        QTRY_COMPARE(service.Calls().size(), 1);
        QTRY_VERIFY(planner->Now()->NoticeLine()->isVisible());
        const QString notice = planner->Now()->NoticeLine()->text();
        QVERIFY2(notice.contains(why) && notice.contains(Label(at15)), qPrintable(notice));
    }

    // Two Kelvaros with one watch list on one bus: only the first sends;
    // when it ends, the second takes over, and still each reminder comes
    // once.
    void twoInstances() {
        NotificationsOnBus service;
        QVERIFY(service.Ready());
        const DaySchedule day = ScheduleOf({2003, 12, 6}, ZoneRules::Fixed("UTC", 0, "UTC"), {});
        const std::int32_t at15 =
            day.Rows[static_cast<std::size_t>(day.RowAt(Minutes(15, 0)))].Period.Man.PointIndex;
        const std::int32_t at17 =
            day.Rows[static_cast<std::size_t>(day.RowAt(Minutes(17, 0)))].Period.Man.PointIndex;
        const std::vector<WatchItem> items{WatchItem{at15, -1, false, true, 10},
                                           WatchItem{at17, -1, false, true, 10}};
        const InstantClock clock = [this] { return InstantOfLocalReading(now_); };
        now_ = {2003, 12, 6, 14, 49};
        const QString names[] = {QStringLiteral("first-kelvaro"), QStringLiteral("second-kelvaro")};
        QWidget firstWindow;
        QWidget secondWindow;
        auto first = std::make_unique<ReminderService>(
            clock, PointShower{}, &firstWindow,
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, names[0]));
        QTRY_COMPARE(first->Turn()->Now(), ReminderTurn::State::Ours);
        ReminderService second(
            clock, PointShower{}, &secondWindow,
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, names[1]));
        QTRY_COMPARE(second.Turn()->Now(), ReminderTurn::State::Another);
        first->SetItems(items);
        second.SetItems(items);
        now_ = {2003, 12, 6, 14, 50};
        first->Fire();
        second.Fire();
        QTRY_COMPARE(service.Calls().size(), 1);

        first.reset();  // the first Kelvaro ends
        QDBusConnection::disconnectFromBus(names[0]);
        QTRY_COMPARE(second.Turn()->Now(), ReminderTurn::State::Ours);
        now_ = {2003, 12, 6, 16, 50};
        second.Fire();
        QTRY_COMPARE(service.Calls().size(), 2);
        QTest::qWait(200);
        QCOMPARE(service.Calls().size(), 2);
        QVERIFY(service.Calls()[1].Body.contains(Label(at17)));
        QDBusConnection::disconnectFromBus(names[1]);
    }

    // Reminders from start-up, without a Planner: the program's service is
    // made from the watch list in the settings, a moment after start-up and
    // only when the list holds reminders; one due while it was not yet made
    // comes late rather than never. A Planner opened afterwards shows the
    // same service, and no reminder comes twice.
    void remindersFromStartUp_data() {
        QTest::addColumn<QStringList>("watch");  // the settings' lines; {15}: 15:00's point
        QTest::addColumn<QString>("start");      // the clock at start-up
        QTest::addColumn<QString>("armed");      // the clock when the service is made
        QTest::addColumn<QStringList>("fires");  // the clock at each wake-up after
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("no reminders, no service") << QStringList{} << "14:45"
                                                  << "14:45" << QStringList{} << QStringList{};
        QTest::newRow("on time") << QStringList{"{15} man 10"} << "14:45"
                                 << "14:45" << QStringList{"14:49", "14:50", "14:51"}
                                 << QStringList{"{15} opens for a man at 15:00 (in 10 minutes)"};
        QTest::newRow("due before it was made")
            << QStringList{"{15} man 10"} << "14:50"
            << "14:51" << QStringList{"14:52"}
            << QStringList{"{15} opens for a man at 15:00 (in 9 minutes)"};
        QTest::newRow("both persons")
            << QStringList{"{15} both 10"} << "14:45"
            << "14:45" << QStringList{"14:50"}
            << QStringList{"{15} opens for a woman at 15:00 (in 10 minutes)",
                           "{15} opens for a man at 15:00 (in 10 minutes)"};
    }
    void remindersFromStartUp() {
        QFETCH(QStringList, watch);
        QFETCH(QString, start);
        QFETCH(QString, armed);
        QFETCH(QStringList, fires);
        QFETCH(QStringList, sent);
        NotificationsOnBus service;
        QVERIFY(service.Ready());
        const DaySchedule day = ScheduleOf({2003, 12, 6}, ZoneRules::Fixed("UTC", 0, "UTC"), {});
        const ActivePoint at15 =
            day.Rows[static_cast<std::size_t>(day.RowAt(Minutes(15, 0)))].Period.Man;
        QStringList lines;
        for (QString line : watch) {
            lines << line.replace(QLatin1String("{15}"), Label(at15.PointIndex));
        }
        QSettings(QStringLiteral("kelvaro"), QStringLiteral("kelvaro"))
            .setValue(QStringLiteral("Planner/watch"), lines);
        const auto setClock = [this](const QString& time) {
            now_.Hour = time.left(2).toInt();
            now_.Minute = time.right(2).toInt();
        };
        setClock(start);
        ProgramReminders program(
            [this] { return InstantOfLocalReading(now_); },
            [this](const PointHandOver& handOver, QWidget*) { shown_.append(handOver); });
        program.StartSoon(50);
        setClock(armed);
        QTest::qWait(150);
        QCOMPARE(program.Made() != nullptr, !watch.isEmpty());
        if (program.Made() == nullptr) {
            return;
        }
        ReminderService* reminders = program.Made();
        QCOMPARE(reminders->Items().size(), std::size_t(watch.size()));
        QTRY_COMPARE(reminders->Turn()->Now(), ReminderTurn::State::Ours);
        for (const QString& time : fires) {
            setClock(time);
            reminders->Fire();
        }
        QStringList expected;
        for (QString text : sent) {
            expected << text.replace(QLatin1String("{15}"), Label(at15.PointIndex));
        }
        QTRY_COMPARE(service.Calls().size(), expected.size());
        // The Planner opened now shares the service: its timer and list.
        planner_ = std::make_unique<PlannerWindow>([&] {
            PlannerHost host([this] { return InstantOfLocalReading(now_); });
            host.Reminders = program.Service();
            return host;
        }());
        planner_->show();
        QCOMPARE(planner_->Reminders(), reminders);
        QCOMPARE(planner_->findChildren<ReminderService*>().size(), 0);
        reminders->Fire();
        QTest::qWait(150);
        QStringList bodies;
        for (const FakeNotifications::Call& call : service.Calls()) {
            bodies << call.Body.section(u':', 0, 1);
        }
        QCOMPARE(bodies, expected);
        planner_.reset();
        QCOMPARE(program.Service(), reminders);  // outlives the Planner
    }

    // A reminder the desktop could not show (no notification service) is
    // kept, listed in the strip, and sent, late, when a service appears,
    // while its point is still to come or open; once it has closed it is
    // dropped unsent.
    void missedReminderSentWhenAServiceComes_data() {
        QTest::addColumn<QString>("comes");  // the clock when the service appears
        QTest::addColumn<QString>("sent");   // empty: nothing
        QTest::newRow("before the point opens") << "14:55"
                                                << "{15} opens for a man at 15:00 (in 5 minutes)";
        QTest::newRow("while it is open") << "16:10"
                                          << "{15} opened for a man at 15:00 (70 minutes ago)";
        QTest::newRow("after it closed") << "17:05"
                                         << "";
    }
    void missedReminderSentWhenAServiceComes() {
        QFETCH(QString, comes);
        QFETCH(QString, sent);
        QVERIFY(
            !QDBusConnection::sessionBus().interface()->isServiceRegistered(NotificationService));
        const DaySchedule day = ScheduleOf({2003, 12, 6}, ZoneRules::Fixed("UTC", 0, "UTC"), {});
        const std::int32_t at15 =
            day.Rows[static_cast<std::size_t>(day.RowAt(Minutes(15, 0)))].Period.Man.PointIndex;
        now_ = {2003, 12, 6, 14, 49};
        PlannerWindow* planner = Open();
        ReminderService* reminders = planner->Reminders();
        reminders->SetItems({WatchItem{at15, -1, false, true, 10}});
        QTRY_COMPARE(reminders->Turn()->Now(), ReminderTurn::State::Ours);
        now_ = {2003, 12, 6, 14, 50};
        reminders->Fire();
        QTRY_COMPARE(reminders->MissedTexts().size(), 1);
        QVERIFY(planner->Now()->MissedLine()->isVisible());
        QVERIFY2(planner->Now()->MissedLine()->text().contains(Label(at15)),
                 qPrintable(planner->Now()->MissedLine()->text()));
        now_.Hour = comes.left(2).toInt();
        now_.Minute = comes.right(2).toInt();
        NotificationsOnBus service;
        QVERIFY(service.Ready());
        if (sent.isEmpty()) {
            QTest::qWait(300);
            QCOMPARE(service.Calls().size(), 0);
        } else {
            QTRY_COMPARE(service.Calls().size(), 1);
            QCOMPARE(service.Calls()[0].Body.section(u':', 0, 1),
                     QString(sent).replace(QLatin1String("{15}"), Label(at15)));
        }
        QTRY_VERIFY(reminders->MissedTexts().isEmpty());
        QVERIFY(!planner->Now()->MissedLine()->isVisible());
    }

    // The strip's countdown follows the clock whatever the views show: the
    // Day view at another date, the Week at another week, Find in front.
    // Neither view shows today, so the window's own clock timer sleeps; the
    // strip's timer wakes at the next minute by itself.
    void countdownFollowsTheClock_data() {
        QTest::addColumn<int>("tab");
        QTest::newRow("day") << int(PlannerWindow::DayTab);
        QTest::newRow("week") << int(PlannerWindow::WeekTab);
        QTest::newRow("find") << int(PlannerWindow::FindTab);
    }
    void countdownFollowsTheClock() {
        QFETCH(int, tab);
        now_ = {2003, 12, 6, 14, 5};
        PlannerWindow* planner = Open();
        planner->Day()->SetDate({2004, 3, 1});
        planner->Week()->SetFirstDay({2004, 3, 1});
        planner->Tabs()->setCurrentIndex(tab);
        planner->FollowClock();
        QVERIFY(!planner->ClockTimer()->isActive());
        NowStrip* strip = planner->Now();
        QVERIFY2(strip->NextLine()->text().contains(QLatin1String("(55 min left)")),
                 qPrintable(strip->NextLine()->text()));
        for (const int minute : {8, 9, 30}) {
            now_.Minute = minute;
            QVERIFY(strip->Timer()->isActive());
            QVERIFY(strip->Timer()->interval() <= 60000 + 50);
            strip->Timer()->start(0);  // as it fires at that minute
            const QString left = QStringLiteral("(%1 min left)").arg(60 - minute);
            QTRY_VERIFY2(strip->NextLine()->text().contains(left),
                         qPrintable(strip->NextLine()->text()));
        }
    }

    // Enter in the reminders dialog adds the point chosen or typed, and the
    // dialog stays open; a text that names no point is said, and nothing
    // is added.
    void watchDialogEnterAdds_data() {
        QTest::addColumn<QString>("typed");  // empty: the list's entry chosen
        QTest::addColumn<int>("chosen");     // the list's row when not typed
        QTest::addColumn<QString>("added");  // empty: nothing
        QTest::newRow("chosen from the list") << "" << 2 << "{2} for a man, 10 minutes before";
        QTest::newRow("a label typed") << "f3" << -1 << "F3 for a man, 10 minutes before";
        QTest::newRow("a label in upper case") << "A11" << -1 << "A11 for a man, 10 minutes before";
        QTest::newRow("a meridian chosen")
            << "" << 60 << "Any point of {m0} for a man, 10 minutes before";
        QTest::newRow("no such point") << "Z9" << -1 << "";
    }
    void watchDialogEnterAdds() {
        QFETCH(QString, typed);
        QFETCH(int, chosen);
        QFETCH(QString, added);
        WatchDialog dialog({});
        dialog.Who()->setCurrentIndex(1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.What()->isEditable());
        // Each point's entry names its meridian and side of the fingers.
        const QString first = dialog.What()->itemText(0);
        QVERIFY2(first.contains(TextOf(MeridianName(MeridianOfPoint(0)))), qPrintable(first));
        QVERIFY2(first.contains(QLatin1String("palm")) || first.contains(QLatin1String("back")),
                 qPrintable(first));
        if (typed.isEmpty()) {
            dialog.What()->setCurrentIndex(chosen);
        } else {
            dialog.What()->lineEdit()->clear();
            QTest::keyClicks(dialog.What()->lineEdit(), typed);
        }
        dialog.What()->setFocus();
        QTest::keyClick(dialog.What()->lineEdit(), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));  // not closed, not accepted
        if (added.isEmpty()) {
            QCOMPARE(dialog.Items().size(), std::size_t{0});
            QVERIFY(dialog.Problem()->isVisible());
            QVERIFY(dialog.Problem()->text().contains(typed));
            return;
        }
        QCOMPARE(dialog.Items().size(), std::size_t{1});
        QCOMPARE(dialog.List()->count(), 1);
        QCOMPARE(dialog.List()->item(0)->text(),
                 QString(added)
                     .replace(QLatin1String("{2}"), Label(2))
                     .replace(QLatin1String("{m0}"), TextOf(MeridianName(0))));
        // Enter in the minutes box adds too (the same entry: kept once).
        QTest::keyClick(dialog.Minutes(), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.Items().size(), std::size_t{1});
    }

    // "Start with the desktop": the user's autostart entry, in the folder
    // XDG_CONFIG_HOME names (~/.config when it is unset or relative),
    // written whole, and removed again; where the system has an entry of
    // that name, switching off writes a hidden one instead.
    void autostartEntry_data() {
        QTest::addColumn<QString>("configHome");  // "abs", "relative" or "unset"
        QTest::addColumn<bool>("systemEntry");
        QTest::addColumn<bool>("throughPlanner");
        QTest::newRow("in XDG_CONFIG_HOME") << "abs" << false << false;
        QTest::newRow("from the Planner's menu") << "abs" << false << true;
        QTest::newRow("XDG_CONFIG_HOME unset") << "unset" << false << false;
        QTest::newRow("XDG_CONFIG_HOME relative, ignored") << "relative" << false << false;
        QTest::newRow("over a system entry") << "abs" << true << false;
        QTest::newRow("over a system entry, from the Planner") << "abs" << true << true;
    }
    void autostartEntry() {
        QFETCH(QString, configHome);
        QFETCH(bool, systemEntry);
        QFETCH(bool, throughPlanner);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            qputenv("XDG_CONFIG_HOME", oldConfig);
            qunsetenv("XDG_CONFIG_DIRS");
        });
        qputenv("HOME", scratch.filePath(QStringLiteral("home")).toLocal8Bit());
        QString expectedFolder = scratch.filePath(QStringLiteral("home/.config/autostart"));
        if (configHome == u"abs") {
            qputenv("XDG_CONFIG_HOME", scratch.filePath(QStringLiteral("config")).toLocal8Bit());
            expectedFolder = scratch.filePath(QStringLiteral("config/autostart"));
        } else if (configHome == u"relative") {
            qputenv("XDG_CONFIG_HOME", "config");
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
        const QString system = scratch.filePath(QStringLiteral("system"));
        qputenv("XDG_CONFIG_DIRS", (QStringLiteral("/nonexistent:") + system).toLocal8Bit());
        const QString name = QStringLiteral("io.github.kelvaro.kelvaro.desktop");
        if (systemEntry) {
            QVERIFY(QDir().mkpath(system + QStringLiteral("/autostart")));
            QFile installed(system + QStringLiteral("/autostart/") + name);
            QVERIFY(installed.open(QIODevice::WriteOnly));
            installed.write(
                "[Desktop Entry]\nType=Application\nName=Kelvaro\nExec=kelvaro --tray\n");
        }
        const QString path = expectedFolder + u'/' + name;
        QCOMPARE(AutostartPath(), path);
        QCOMPARE(StartsWithDesktop(), systemEntry);

        PlannerWindow* planner = throughPlanner ? Open() : nullptr;
        const auto set = [&](bool on) {
            if (planner != nullptr) {
                QCOMPARE(planner->AutostartAction()->isChecked(), !on);
                planner->AutostartAction()->trigger();
                QCOMPARE(planner->AutostartAction()->isChecked(), on);
            } else {
                QCOMPARE(SetStartsWithDesktop(on), QString());
            }
        };
        if (systemEntry) {  // on already: switched off first
            set(false);
            QVERIFY(QFileInfo::exists(path));
            QFile hidden(path);
            QVERIFY(hidden.open(QIODevice::ReadOnly));
            QVERIFY(hidden.readAll().contains("\nHidden=true\n"));
            QVERIFY(!StartsWithDesktop());
        }
        set(true);
        QFile entry(path);
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray text = entry.readAll();
        entry.close();
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QVERIFY(text.contains("\nType=Application\n"));
        QVERIFY(text.contains("\nExec=kelvaro --tray\n"));
        QVERIFY(!text.contains("Hidden=true"));
        QVERIFY(StartsWithDesktop());
        // Written whole: no temporary file is left beside it.
        QCOMPARE(QDir(expectedFolder).entryList(QDir::Files), QStringList{name});
        set(false);
        QCOMPARE(QFileInfo::exists(path), systemEntry);
        QVERIFY(!StartsWithDesktop());
    }

    // The reminders' check box, or a time chosen from the menu (which also
    // switches them on); both kept for the next run.
    void exportWithReminders_data() {
        QTest::addColumn<bool>("reminders");
        QTest::addColumn<int>("chosenMinutes");  // 0: the menu's time left alone
        QTest::newRow("without") << false << 0;
        QTest::newRow("with") << true << 0;
        QTest::newRow("30 minutes chosen") << true << 30;
    }

    void exportWithReminders() {
        QFETCH(bool, reminders);
        QFETCH(int, chosenMinutes);
        PlannerWindow* planner = Open();
        QAction* check = planner->Output()->RemindersAction();
        QVERIFY(check->isCheckable());
        QCOMPARE(check->text(), QStringLiteral("Add reminders (10 minutes before)"));
        check->setChecked(reminders);
        if (chosenMinutes > 0) {
            check->setChecked(false);
            auto* time =
                planner->findChild<QAction*>(QStringLiteral("ReminderTime%1").arg(chosenMinutes));
            QVERIFY(time != nullptr);
            time->trigger();
            QVERIFY(check->isChecked());
            QCOMPARE(check->text(),
                     QStringLiteral("Add reminders (%1 minutes before)").arg(chosenMinutes));
        }
        const int minutes = chosenMinutes > 0 ? chosenMinutes : 10;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("day.ics"));
        QVERIFY(planner->Output()->ExportTo(path, ExportFormat::Calendar));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        icalcomponent* calendar = icalparser_parse_string(file.readAll().constData());
        QVERIFY(calendar != nullptr);
        int events = 0;
        int alarms = 0;
        for (icalcomponent* event =
                 icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
             event != nullptr;
             event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            ++events;
            icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
            if (alarm == nullptr) {
                continue;
            }
            ++alarms;
            icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
            QVERIFY(trigger != nullptr);
            QCOMPARE(icaldurationtype_as_int(icalproperty_get_trigger(trigger).duration),
                     -60 * minutes);
        }
        icalcomponent_free(calendar);
        QCOMPARE(events, 13);
        QCOMPARE(alarms, reminders ? events : 0);

        planner_->close();
        planner = Open();
        QCOMPARE(planner->Output()->RemindersAction()->isChecked(), reminders);
        QCOMPARE(planner->Output()->ReminderMinutes(), minutes);
    }

 private:
    PlannerWindow* Open() {
        planner_ = std::make_unique<PlannerWindow>(PlannerHost(
            [this] { return instant_ ? *instant_ : InstantOfLocalReading(now_); },
            [this](const PointHandOver& handOver, QWidget*) { shown_.append(handOver); }));
        planner_->show();
        planner_->FollowClock();
        return planner_.get();
    }

    QTemporaryDir configHome_;
    LocalDateTime now_;  // the clock's reading in UTC, unless instant_ is set
    std::optional<UtcInstant> instant_;
    QList<PointHandOver> shown_;
    std::unique_ptr<PlannerWindow> planner_;
};

KELVARO_UI_TEST_MAIN(NowStripTest)
#include "tst_nowstrip.moc"

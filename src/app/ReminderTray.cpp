// The period lines are disabled entries at the top of the menu: read, not
// chosen. Reminders the desktop did not show are named in the tooltip until
// their points close.
#include "ReminderTray.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

#include "ClockTimes.h"
#include "CoreTerms.h"
#include "CoreText.h"
#include "PointLabels.h"
#include "ReminderService.h"
#include "WallClockAlarm.h"

namespace kelvaro {

namespace {

// The period's end is at most a day and a repeated hour away; outside the
// range of dates the clock is read again twice a day.
constexpr std::int64_t LongestWait = 12 * 60 * MillisecondsPerMinute64;

QString MinutesText(std::int64_t minutes) {
    if (minutes < 60) {
        return ReminderTray::tr("%1 min").arg(minutes);
    }
    return ReminderTray::tr("%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
}

}  // namespace

ReminderTray::ReminderTray(ReminderService* reminders, InstantClock clock, TrayActions actions,
                           QObject* parent)
    : QObject(parent),
      reminders_(reminders),
      clock_(std::move(clock)),
      actions_(std::move(actions)) {
    CreateMenuLines();
    AddWindowActions();
    CreateIcon();
    WatchReminders();
    Refresh();
}

// The lines that tell the period and the points, and showing a point.
void ReminderTray::CreateMenuLines() {
    menu_ = new QMenu;
    menu_->setObjectName(QStringLiteral("TrayMenu"));
    period_ = menu_->addAction(QString());
    woman_ = menu_->addAction(QString());
    man_ = menu_->addAction(QString());
    change_ = menu_->addAction(QString());
    for (QAction* line : {period_, woman_, man_, change_}) {
        line->setEnabled(false);
    }
    menu_->addSeparator();
    showWoman_ = menu_->addAction(tr("Show the &woman's point"));
    showWoman_->setObjectName(QStringLiteral("TrayShowWoman"));
    connect(showWoman_, &QAction::triggered, this, [this] { ShowCurrentPoint(false); });
    showMan_ = menu_->addAction(tr("Show the &man's point"));
    showMan_->setObjectName(QStringLiteral("TrayShowMan"));
    connect(showMan_, &QAction::triggered, this, [this] { ShowCurrentPoint(true); });
    menu_->addSeparator();
}

void ReminderTray::AddWindowActions() {
    QAction* planner = menu_->addAction(tr("Open the &Planner"));
    planner->setObjectName(QStringLiteral("TrayPlanner"));
    connect(planner, &QAction::triggered, this, [this] {
        if (actions_.OpenPlanner) actions_.OpenPlanner();
    });
    QAction* edit = menu_->addAction(tr("&Reminders…"));
    edit->setObjectName(QStringLiteral("TrayReminders"));
    connect(edit, &QAction::triggered, this, [this] {
        if (actions_.EditReminders) actions_.EditReminders();
    });
    QAction* main = menu_->addAction(tr("Show the main &window"));
    main->setObjectName(QStringLiteral("TrayMainWindow"));
    connect(main, &QAction::triggered, this, [this] {
        if (actions_.ShowMainWindow) actions_.ShowMainWindow();
    });
    menu_->addSeparator();
    QAction* quit = menu_->addAction(tr("&Quit"));
    quit->setObjectName(QStringLiteral("TrayQuit"));
    connect(quit, &QAction::triggered, this, [this] {
        if (actions_.Quit) actions_.Quit();
    });
    // The minutes left are read as the menu opens.
    connect(menu_, &QMenu::aboutToShow, this, &ReminderTray::Refresh);
}

void ReminderTray::CreateIcon() {
    icon_ = new QSystemTrayIcon(QApplication::windowIcon(), this);
    icon_->setContextMenu(menu_);
    connect(icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason why) {
                // A click on the icon itself (not its menu) opens the main window.
                if (why == QSystemTrayIcon::Trigger && actions_.ShowMainWindow) {
                    actions_.ShowMainWindow();
                }
            });
}

void ReminderTray::WatchReminders() {
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("TrayTimer"));
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::CoarseTimer);
    connect(timer_, &QTimer::timeout, this, &ReminderTray::Refresh);
    // A monotonic timer stands still while the machine sleeps: the alarm
    // of the wall clock rings on waking where the change passed meanwhile.
    alarm_ = new WallClockAlarm(this);
    alarm_->setObjectName(QStringLiteral("TrayAlarm"));
    connect(alarm_, &WallClockAlarm::Rang, this, &ReminderTray::Refresh);
    connect(alarm_, &WallClockAlarm::ClockSet, this, &ReminderTray::Refresh);
    if (reminders_ != nullptr) {
        // The Planner's zone or basis, the reminders not shown, a clock set.
        connect(reminders_, &ReminderService::Changed, this, &ReminderTray::Refresh);
        connect(reminders_, &ReminderService::ClockJumped, this, &ReminderTray::Refresh);
    }
}

// The menu has no parent widget: it goes with the tray.
ReminderTray::~ReminderTray() { delete menu_; }

PlanTime ReminderTray::Time() const {
    return reminders_ != nullptr ? reminders_->Time() : PlanTime{PlannerLocalZone(), TimeBasis{}};
}

// The point of this very moment, not of when the menu was last worded.
void ReminderTray::ShowCurrentPoint(bool isMan) {
    Refresh();
    if (now_.Current && !now_.Current->OutsideRange && actions_.ShowPoint) {
        PointHandOver handOver = HandOverOf(now_.Current->Period.For(isMan));
        handOver.Subject =
            PictureSubjectText(isMan, now_.Current->ClockFirst.Date, ClockSpanText(*now_.Current))
                .toStdString();
        actions_.ShowPoint(handOver);
    }
}

bool ReminderTray::Available() { return QSystemTrayIcon::isSystemTrayAvailable(); }

void ReminderTray::Show() { icon_->show(); }

void ReminderTray::Refresh() {
    const UtcInstant instant = clock_();
    const PlanTime time = Time();
    now_ = NowPeriodAt(MinuteOf(instant), time);
    const bool known = now_.Current && !now_.Current->OutsideRange;
    if (known) {
        const TimelineInterval& current = *now_.Current;
        period_->setText(
            tr("Now %1, %2").arg(ClockSpanText(current), TextOf(current.Period.HourCode)));
        woman_->setText(tr("Woman: %1").arg(PointSummaryText(current.Period.Woman)));
        man_->setText(tr("Man: %1").arg(PointSummaryText(current.Period.Man)));
        change_->setText(
            tr("Until %1 (%2 left)")
                .arg(ClockAtText(now_.ChangeAt, time.Zone), MinutesText(now_.MinutesLeft())));
        const int wait = MillisecondsUntilMinute(instant, now_.ChangeAt, LongestWait);
        timer_->start(wait);
        alarm_->RingIn(wait);
    } else {
        period_->setText(tr("Now: no period (the date lies outside 2002-2061)"));
        woman_->setText(QString());
        man_->setText(QString());
        change_->setText(QString());
        timer_->start(static_cast<int>(LongestWait));
        alarm_->WatchOnly();
    }
    for (QAction* line : {woman_, man_, change_}) {
        line->setVisible(known);
    }
    showWoman_->setEnabled(known);
    showMan_->setEnabled(known);
    icon_->setToolTip(ToolTip());
}

QString ReminderTray::ToolTip() const {
    QStringList lines{QStringLiteral("Kelvaro")};
    if (now_.Current && !now_.Current->OutsideRange) {
        const PlanTime time = Time();
        lines << period_->text() << woman_->text() << man_->text()
              << tr("Until %1").arg(ClockAtText(now_.ChangeAt, time.Zone));
    } else {
        lines << period_->text();
    }
    if (reminders_ != nullptr) {
        const QStringList missed = reminders_->MissedTexts();
        if (!missed.isEmpty()) {
            lines << tr("Not shown on the desktop: %1").arg(missed.join(QStringLiteral("; ")));
        }
    }
    return lines.join(u'\n');
}

}  // namespace kelvaro

// The Now strip above the Planner's tabs: the current period's clock
// interval, hour code and both persons' points, the time left until it
// changes and the next period's points, with a line for the Planner's own
// notices (such as reminders that cannot be shown). It follows the clock
// with one single-shot timer set to its next change.
#pragma once

#include <QFrame>

#include "NowPeriod.h"
#include "PlannerTime.h"
#include "UtcInstant.h"

class QLabel;
class QTimer;

namespace kelvaro {

class NowStrip : public QFrame {
    Q_OBJECT

 public:
    explicit NowStrip(InstantClock clock, QWidget* parent = nullptr);

    void SetTime(const PlanTime& time);
    // Reads the clock, words the strip and sets the timer to the next
    // change: the start of the period's last minutes, or its end.
    void Refresh();
    // Stops following the clock (the window is hidden or minimised).
    void Stop();
    // A notice shown under the periods until replaced; empty hides it.
    void SetNotice(const QString& text);
    // The reminders the desktop did not show, on a line of their own until
    // they are shown or their points close; empty hides it.
    void SetMissed(const QStringList& reminders);

    const NowPeriod& Period() const { return now_; }
    QLabel* CurrentLine() const { return current_; }
    QLabel* NextLine() const { return next_; }
    QLabel* NoticeLine() const { return notice_; }
    QLabel* MissedLine() const { return missed_; }
    QTimer* Timer() const { return timer_; }

 signals:
    // After every reading of the clock, for the Day table's current row.
    void Refreshed(const NowPeriod& now);

 private:
    InstantClock clock_;
    PlanTime time_;
    NowPeriod now_;
    QLabel* current_;
    QLabel* next_;
    QLabel* notice_;
    QLabel* missed_;
    QTimer* timer_;
};

}  // namespace kelvaro

// Wakes the program when the wall clock reaches an instant, and when the
// wall clock is set: one Linux timerfd on CLOCK_REALTIME, absolute and
// cancelled by a setting of the clock. A monotonic timer stands still
// while the machine sleeps and knows nothing of a clock set by hand, so it
// must be woken every minute to notice either; this alarm rings on resume
// when its instant passed during the sleep and at once on a setting, and
// sleeps until then.
#pragma once

#include <QObject>
#include <cstdint>
#include <optional>

class QSocketNotifier;

namespace kelvaro {

class WallClockAlarm : public QObject {
    Q_OBJECT

 public:
    explicit WallClockAlarm(QObject* parent = nullptr);
    ~WallClockAlarm() override;
    WallClockAlarm(const WallClockAlarm&) = delete;
    WallClockAlarm& operator=(const WallClockAlarm&) = delete;

    // Whether the system gives such an alarm; where it does not, the owner
    // keeps looking at the clock itself.
    bool Works() const { return fd_ >= 0; }
    // Rings once the wall clock reads `at` (milliseconds UTC since 1970),
    // at once for an instant past.
    void RingAt(std::int64_t at);
    // Rings that many milliseconds from now on the wall clock: a wait
    // measured on a clock of the program's own (--now) rung on the wall's.
    void RingIn(std::int64_t milliseconds) { RingAt(WallNow() + milliseconds); }
    // Rings for nothing but a setting of the wall clock.
    void WatchOnly();
    // Where it is aimed; none while it only watches.
    std::optional<std::int64_t> At() const { return at_; }

    // The wall clock now, in the alarm's milliseconds.
    static std::int64_t WallNow();

 signals:
    void Rang();
    // The wall clock was set: whatever was aimed at it should aim again.
    void ClockSet();

 private:
    void Arm(std::int64_t at);
    void Read();

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::optional<std::int64_t> at_;
};

}  // namespace kelvaro

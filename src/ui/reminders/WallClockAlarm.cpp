// The timer is re-armed after each ring or setting by whoever aims it; a
// read that fails with ECANCELED is how the kernel tells of a setting.
#include "WallClockAlarm.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <ctime>

namespace kelvaro {

namespace {

// Far enough to be no instant of a plan, near enough for any time_t.
constexpr std::int64_t WatchSpan = 400LL * 24 * 60 * 60 * 1000;

}  // namespace

WallClockAlarm::WallClockAlarm(QObject* parent)
    : QObject(parent), fd_(timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC)) {
    if (fd_ < 0) return;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &WallClockAlarm::Read);
}

WallClockAlarm::~WallClockAlarm() {
    delete notifier_;
    if (fd_ >= 0) close(fd_);
}

std::int64_t WallClockAlarm::WallNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

void WallClockAlarm::RingAt(std::int64_t at) {
    at_ = at;
    Arm(at);
}

void WallClockAlarm::WatchOnly() {
    at_.reset();
    Arm(WallNow() + WatchSpan);
}

void WallClockAlarm::Arm(std::int64_t at) {
    if (fd_ < 0) return;
    // An instant at or before 1970 would disarm the timer: a past instant
    // rings at once all the same.
    const std::int64_t when = std::max<std::int64_t>(at, 1);
    itimerspec due{};
    due.it_value.tv_sec = static_cast<time_t>(when / 1000);
    due.it_value.tv_nsec = static_cast<long>(when % 1000) * 1'000'000;
    timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &due, nullptr);
}

void WallClockAlarm::Read() {
    std::uint64_t expirations = 0;
    const ssize_t got = read(fd_, &expirations, sizeof expirations);
    if (got < 0 && errno == ECANCELED) {
        emit ClockSet();
        return;
    }
    if (got == sizeof expirations && at_) {
        at_.reset();
        emit Rang();
    }
}

}  // namespace kelvaro

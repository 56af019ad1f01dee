// Calendar arithmetic through QDate: a start near the end of a month or year
// moves on into the next one.
#include "StartClock.h"

#include <QDate>
#include <QElapsedTimer>
#include <QTime>
#include <memory>

namespace kelvaro {

namespace {

constexpr std::int64_t MillisecondsPerMinute = 60'000;
constexpr std::int64_t MinutesPerDay = 24 * 60;

std::int64_t FloorDivide(std::int64_t value, std::int64_t by) {
    return value / by - (value % by < 0 ? 1 : 0);
}

}  // namespace

LocalClock ClockFrom(const LocalDateTime& start, Elapsed sinceStart, std::int64_t intoMinute) {
    const QDate startDate(start.Year, start.Month, start.Day);
    const std::int64_t startMinute = std::int64_t{start.Hour} * 60 + start.Minute;
    return [=] {
        const std::int64_t minutes =
            startMinute + FloorDivide(intoMinute + sinceStart(), MillisecondsPerMinute);
        const QDate date = startDate.addDays(FloorDivide(minutes, MinutesPerDay));
        const std::int64_t ofDay = minutes - FloorDivide(minutes, MinutesPerDay) * MinutesPerDay;
        return LocalDateTime{date.year(), date.month(), date.day(),
                             static_cast<std::int32_t>(ofDay / 60),
                             static_cast<std::int32_t>(ofDay % 60)};
    };
}

LocalClock ClockFromNow(const LocalDateTime& start) {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    const QTime now = QTime::currentTime();
    return ClockFrom(
        start, [timer] { return std::int64_t{timer->elapsed()}; },
        std::int64_t{now.second()} * 1000 + now.msec());
}

}  // namespace kelvaro

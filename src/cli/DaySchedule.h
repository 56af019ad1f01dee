// The schedule of one day: its twelve two-hour periods from 03:00 on, each
// with its clock range, hour code, meridian and the active point for Woman and
// for Man. Periods 10 (23:00-00:59) and 11 (01:00-02:59) belong to the same
// calendar day, as in the calculation itself.
#pragma once

#include "Moment.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro::cli {

inline constexpr std::int32_t PeriodsPerDay = 12;

struct SchedulePeriod {
    std::int32_t DoubleHour = 0;
    std::string_view From;  // "03:00"
    std::string_view To;    // "04:59"
    std::string_view HourCode;
    std::string_view Meridian;
    PersonPoint Woman;
    PersonPoint Man;
};

SchedulePeriod PeriodOf(std::int32_t dayEntry, std::int32_t doubleHour);

// For the day with this DayPairs entry (0..59).
std::array<SchedulePeriod, PeriodsPerDay> ScheduleOf(std::int32_t dayEntry);

// Text: a heading with the date and day code, then one line per period.
// JSON: {"date":"2003-12-06","day":"Hl","periods":[{"period":0,"from":"03:00",
//        "to":"04:59","hour":"Ka1","meridian":"Lung","woman":{person},"man":{person}},
//        ...]}
void AppendScheduleText(std::string& out, std::string_view date, std::string_view dayPair,
                        const std::array<SchedulePeriod, PeriodsPerDay>& periods);
void AppendScheduleJson(std::string& out, std::string_view date, std::string_view dayPair,
                        const std::array<SchedulePeriod, PeriodsPerDay>& periods);

// Shared with the search output.
enum class Persons { Both, Woman, Man };
void AppendPeriodJsonMembers(std::string& out, const SchedulePeriod& period, Persons persons);
void AppendPeriodText(std::string& out, const SchedulePeriod& period, Persons persons);

}  // namespace kelvaro::cli

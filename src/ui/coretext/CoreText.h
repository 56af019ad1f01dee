// The core's texts (labels, names, codes, dates, clock readings) as Qt
// strings. The core writes UTF-8 std::strings, mostly ASCII but with the
// odd degree sign or ellipsis, so everything is decoded as UTF-8 here and
// nowhere else.
#pragma once

#include <QString>
#include <string_view>

#include "CalendarDate.h"
#include "DaySchedule.h"

namespace kelvaro {

// A text of the core's for a widget.
QString TextOf(std::string_view text);
// "2003-12-06": for names of files and anything a program reads.
QString IsoDateText(const CalendarDate& date);
// A date as a person of the user's language reads it: "2003-12-06" in
// English, "06.12.2003" in German; the form is the translator's choice.
QString ReadableDateText(const CalendarDate& date);
// "13.40° E" as the core writes it, with the decimal separator of the
// user's locale ("13,40° E" in German): for a person reading the window,
// never for a file, whose numbers stay the core's.
QString LongitudeDisplayText(double longitude);
// "hh:mm".
QString MinuteText(int minuteOfDay);
// "hh:mm-hh:mm".
QString IntervalText(const ClockInterval& interval);
// Where a period is active on the schedule's date, "00:00-00:59 and
// 23:00-23:59" for Zi; empty when it is not active that date at all.
QString OwnIntervalsText(const DaySchedule& schedule, int doubleHour);
// Whose point a picture window shows and when, for its title: "Woman —
// 2003-12-06 13:00-14:59", the moment or period as `when` words it.
QString PictureSubjectText(bool isMan, const CalendarDate& date, const QString& when);

}  // namespace kelvaro

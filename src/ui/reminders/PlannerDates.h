// Dates and clock readings as the Planner's widgets need them: conversion
// between the core's CalendarDate and QDate, the range a date chooser
// allows, today's date and minute from an injectable clock, and the texts of
// clock intervals.
#pragma once

#include <QDate>
#include <QString>

#include "CalendarDate.h"
#include "CoreText.h"
#include "DaySchedule.h"
#include "LocalClock.h"

namespace kelvaro {

QDate ToQDate(const CalendarDate& date);
CalendarDate FromQDate(const QDate& date);

QDate FirstPlannerDate();
QDate LastPlannerDate();
// The nearest date of the range.
CalendarDate ClampToRange(const CalendarDate& date);

// The clock's local date and minute of the day.
DayMinute ReadClock(const LocalClock& clock);

// A row's readings, marked with the offset where they occur twice.
QString RowText(const ScheduleRow& row);
// "Saturday 2003-12-06".
QString LongDateText(const CalendarDate& date);

}  // namespace kelvaro

// The words of the organ clock: a sector's time, the meridians' short
// forms, a point as a label, the classical points' lines. Both the painting
// and what a screen reader is told take them from here, in the widget's
// translation context.
#pragma once

#include <QString>
#include <vector>

#include "OrganClockContent.h"

namespace kelvaro {

struct ClassicalPoints;

// A period's span of the clock on the shown date, "03:00-04:59", the Zi
// period "23:00-00:59"; by the sun, the shifted span of the rows that carry
// the date's own codes.
QString SectorSpanText(const DaySchedule& schedule, int doubleHour);
// Each sector's time, in the order of SectorsOf; none before a date is shown.
std::vector<QString> SectorTimes(const OrganClockContent& content);
// A period's own intervals of the date: the Zi period has two.
QString IntervalsText(const DaySchedule& schedule, int doubleHour);
// The meridians' short forms, as acupuncture writes them: "GB".
QString MeridianShortName(int meridian);
// "K34 L": the point's label and its side.
QString ShortPoint(const ActivePoint& point);
QString ClassicalOwnText(const ClassicalPoints& points);
QString ClassicalBeforeText(const ClassicalPoints& points);
// The centre disc's day code, "Day 3a", and its note on the classical ring.
QString DayCodeText(const DaySchedule& schedule);
QString RingNoteText();

}  // namespace kelvaro

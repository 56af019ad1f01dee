// The Planner's exports: the rows of the shown view, for the chosen person
// or persons, as an iCalendar file or a CSV table. The rows come from the
// same core functions as the view (and kelvaro-calc), the bytes from the
// interchange library; this module only names the file and picks the form.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "DaySchedule.h"
#include "Persons.h"
#include "ZoneRules.h"

namespace kelvaro {

enum class ExportFormat { Calendar, Table };

struct PlanRows {
    std::vector<ScheduleRow> Rows;
    Persons Who = Persons::Woman;
    // "kelvaro-2003-12-06", "kelvaro-F3-2003-12-06": the file name offered.
    QString BaseName;
    // The zone the rows were read in; the calendar's times and VTIMEZONE.
    ZoneRules Zone = UtcZone();
    // Whom the plan is for; empty: no one named, the files as without it.
    // The views leave it empty; the output names the chosen patient.
    QString Patient;
};

QString SuffixOf(ExportFormat format);  // "ics", "csv"
// The format a file name asks for by its suffix, else `fallback`.
ExportFormat FormatOfName(const QString& path, ExportFormat fallback);

// The file's bytes; the calendar is stamped with the current time and the
// system's zone, and carries a reminder `alarmMinutes` before each event
// when asked (a table has no place for one).
QByteArray ExportBytes(const PlanRows& plan, ExportFormat format,
                       std::optional<int> alarmMinutes = std::nullopt);

}  // namespace kelvaro

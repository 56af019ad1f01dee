// The calendar carries the system's zone by name with its VTIMEZONE, so a
// calendar program shows the same clock times the Planner does.
#include "PlanExport.h"

#include "CsvTable.h"
#include "IcsCalendar.h"
#include "SuffixFormat.h"

namespace kelvaro {

QString SuffixOf(ExportFormat format) {
    return format == ExportFormat::Calendar ? QStringLiteral("ics") : QStringLiteral("csv");
}

ExportFormat FormatOfName(const QString& path, ExportFormat fallback) {
    return FormatOfSuffix(path, {{u"ics", ExportFormat::Calendar}, {u"csv", ExportFormat::Table}},
                          fallback);
}

QByteArray ExportBytes(const PlanRows& plan, ExportFormat format, std::optional<int> alarmMinutes) {
    if (format == ExportFormat::Table) {
        return QByteArray::fromStdString(
            CsvTableOf(plan.Rows, plan.Who, plan.Patient.toStdString()));
    }
    IcsSettings settings = IcsSettingsFor(plan.Zone);
    settings.AlarmMinutes = alarmMinutes;
    settings.Patient = plan.Patient.toStdString();
    return QByteArray::fromStdString(IcsCalendarOf(plan.Rows, plan.Who, settings));
}

}  // namespace kelvaro

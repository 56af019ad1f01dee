// Each export is for the persons its view shows: the Day table both, the
// Week grid the person of the switch, the Find list its own choice. The
// same persons give the same event UIDs as kelvaro-calc, so one plan
// exported from either place replaces the other in a calendar.
#include "ViewPlans.h"

#include <QCoreApplication>

#include "CoreText.h"
#include "DayTableModel.h"
#include "DayView.h"
#include "ExportRows.h"
#include "FindResultsModel.h"
#include "FindView.h"
#include "OrganClock.h"
#include "PlannerDates.h"
#include "PointLabels.h"
#include "WeekGridModel.h"
#include "WeekView.h"

namespace kelvaro {

namespace {

// lupdate reads no text through this helper: each call marks its text with
// the context (QT_TRANSLATE_NOOP), so that the catalogues hold it.
QString Tr(const char* text) { return QCoreApplication::translate("ViewPlans", text); }

Persons PersonOf(bool isMan) { return isMan ? Persons::Man : Persons::Woman; }

QString PersonText(Persons persons) {
    switch (persons) {
        case Persons::Man:
            return Tr(QT_TRANSLATE_NOOP("ViewPlans", "man"));
        case Persons::Woman:
            return Tr(QT_TRANSLATE_NOOP("ViewPlans", "woman"));
        default:
            return Tr(QT_TRANSLATE_NOOP("ViewPlans", "woman and man"));
    }
}

QString PointText(const FindView& find) {
    const auto point = find.Point();
    if (!point) {
        return QStringLiteral("no-point");
    }
    return TextOf(LabelOf(*point));
}

}  // namespace

PlanRows DayPlanRows(const DayView& day) {
    return {RowsOfDays({day.Model()->Schedule()}),
            Persons::Both,
            QStringLiteral("kelvaro-") + IsoDateText(day.Date()),
            day.Time().Zone,
            {}};
}

PlanRows WeekPlanRows(const WeekView& week, bool isMan) {
    return {RowsOfDays(week.Model()->Days()),
            PersonOf(isMan),
            QStringLiteral("kelvaro-week-") + IsoDateText(week.FirstDay()),
            week.Time().Zone,
            {}};
}

PlanRows FindPlanRows(const FindView& find) {
    return {
        RowsOfSearch(find.Result()),
        find.ChosenPersons(),
        QStringLiteral("kelvaro-") + PointText(find) + u'-' + IsoDateText(find.Result().FirstDay),
        find.Time().Zone,
        {}};
}

PrintedPlan DayPrint(const DayView& day, const QString& timeNote) {
    PrintedPlan plan;
    plan.Layout = PlanLayout::Day;
    // The table holds both persons; the clock, as on screen, the chosen one.
    plan.Title = Tr(QT_TRANSLATE_NOOP("ViewPlans", "Kelvaro plan for %1, %2"))
                     .arg(LongDateText(day.Date()), PersonText(Persons::Both));
    for (const QString& line : day.CodeLines()) {
        plan.Lines << line;
    }
    if (const QString switches = day.SwitchLine(); !switches.isEmpty()) plan.Lines << switches;
    plan.Lines << Tr(QT_TRANSLATE_NOOP("ViewPlans", "The organ clock shows the points of the %1."))
                      .arg(PersonText(PersonOf(day.IsMan())));
    plan.Lines << timeNote;
    plan.Clock = day.Clock()->Content();
    plan.Table = TableOfModel(*day.Model());
    // The notes after an interval go under it: on paper the columns are
    // narrower than the screen's and the points must keep a line each.
    for (QStringList& row : plan.Table.Rows) {
        if (!row.isEmpty()) row.first().replace(QStringLiteral("  ("), QStringLiteral("\n("));
    }
    plan.Table.BoldRow = day.Model()->CurrentRow();
    return plan;
}

PrintedPlan WeekPrint(const WeekView& week, bool isMan, const QString& timeNote) {
    PrintedPlan plan;
    plan.Layout = PlanLayout::Week;
    const auto& days = week.Model()->Days();
    plan.Title = Tr(QT_TRANSLATE_NOOP("ViewPlans", "Kelvaro week from %1 to %2, %3"))
                     .arg(LongDateText(week.FirstDay()),
                          days.empty() ? QString() : LongDateText(days.back().Date),
                          PersonText(PersonOf(isMan)));
    plan.Lines << timeNote;
    plan.Table = TableOfModel(*week.Model(), Tr(QT_TRANSLATE_NOOP("ViewPlans", "Period")));
    plan.Table.BoldRow = week.Model()->CurrentRow();
    return plan;
}

PrintedPlan FindPrint(const FindView& find, const QString& timeNote) {
    PrintedPlan plan;
    plan.Layout = PlanLayout::List;
    plan.Title = Tr(QT_TRANSLATE_NOOP("ViewPlans", "When %1 opens, %2"))
                     .arg(PointText(find), PersonText(find.ChosenPersons()));
    plan.Lines << find.Summary() << timeNote;
    plan.Table = TableOfModel(*find.Model());
    return plan;
}

}  // namespace kelvaro

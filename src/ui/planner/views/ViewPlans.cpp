// Each export is for the persons its view shows: the Day table both, the
// Week grid the person of the switch, the Find list its own choice. The
// same persons give the same event UIDs as kelvaro-calc, so one plan
// exported from either place replaces the other in a calendar.
#include "ViewPlans.h"

#include <QCoreApplication>
#include <algorithm>

#include "CoreTerms.h"
#include "CoreText.h"
#include "DayTableModel.h"
#include "DayView.h"
#include "ExportRows.h"
#include "FindResultsModel.h"
#include "FindView.h"
#include "MeridianColors.h"
#include "OrganClock.h"
#include "PaperPalette.h"
#include "PlannerDates.h"
#include "PointLabels.h"
#include "WeekGridModel.h"
#include "WeekView.h"

namespace kelvaro {

namespace {

// The catalogues' context of this file's texts; lupdate finds them through
// this class's tr().
struct ViewPlansTexts {
    Q_DECLARE_TR_FUNCTIONS(ViewPlans)
};

Persons PersonOf(bool isMan) { return isMan ? Persons::Man : Persons::Woman; }

QString PersonText(Persons persons) {
    switch (persons) {
        case Persons::Man:
            return ViewPlansTexts::tr("man");
        case Persons::Woman:
            return ViewPlansTexts::tr("woman");
        default:
            return ViewPlansTexts::tr("woman and man");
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
    plan.Title = ViewPlansTexts::tr("Kelvaro plan for %1, %2")
                     .arg(LongDateText(day.Date()), PersonText(Persons::Both));
    for (const QString& line : day.CodeLines()) {
        plan.Lines << line;
    }
    if (const QString switches = day.SwitchLine(); !switches.isEmpty()) plan.Lines << switches;
    plan.Lines << ViewPlansTexts::tr("The organ clock shows the points of the %1.")
                      .arg(PersonText(PersonOf(day.IsMan())));
    plan.Lines << timeNote;
    plan.Clock = day.Clock()->Content();
    plan.Table = TableOfModel(*day.Model());
    // The notes after an interval go under it: on paper the columns are
    // narrower than the screen's and the points must keep a line each.
    for (QStringList& row : plan.Table.Rows) {
        if (!row.isEmpty()) row.first().replace(QStringLiteral("  ("), QStringLiteral("\n("));
        // Beside the clock: a meridian's words, and a point's label and
        // hand over its side, one over the other.
        QStringList narrow = row;
        if (narrow.size() > DayTableModel::MeridianColumn) {
            narrow[DayTableModel::MeridianColumn].replace(u' ', u'\n');
        }
        for (const int column : {int(DayTableModel::WomanColumn), int(DayTableModel::ManColumn)}) {
            if (column >= narrow.size()) continue;
            QString& cell = narrow[column];
            const qsizetype first = cell.indexOf(QStringLiteral(", "));
            const qsizetype second = first < 0 ? -1 : cell.indexOf(QStringLiteral(", "), first + 2);
            if (second > 0) cell.replace(second + 1, 1, u'\n');
        }
        if (narrow.size() > DayTableModel::ClassicalColumn) {
            narrow[DayTableModel::ClassicalColumn].replace(QStringLiteral("; "),
                                                           QStringLiteral("\n"));
        }
        plan.Table.NarrowRows.push_back(narrow);
    }
    plan.Table.BoldRow = day.Model()->CurrentRow();
    return plan;
}

PrintedPlan WeekPrint(const WeekView& week, bool isMan, const QString& timeNote) {
    PrintedPlan plan;
    plan.Layout = PlanLayout::Week;
    const auto& days = week.Model()->Days();
    plan.Title = ViewPlansTexts::tr("Kelvaro week from %1 to %2, %3")
                     .arg(LongDateText(week.FirstDay()),
                          days.empty() ? QString() : LongDateText(days.back().Date),
                          PersonText(PersonOf(isMan)));
    plan.Lines << timeNote;
    const WeekGridModel& model = *week.Model();
    plan.Table = TableOfModel(model, ViewPlansTexts::tr("Period"));
    plan.Table.BoldRow = model.CurrentRow();
    // As on the screen, each cell in its meridian's colour, here the
    // paper's; and the meridian named, for a printer without colours: once
    // under the row's title where the whole row has it (a period's meridian
    // is its own on every date), else in each cell.
    const QPalette paper = PaperPalette();
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList& cells = plan.Table.Rows[static_cast<std::size_t>(row)];
        std::vector<QColor> fills{QColor()};  // the row's title
        std::vector<int> meridians;
        for (int column = 0; column < model.columnCount(); ++column) {
            const PeriodPoints* period = model.PeriodAt(model.index(row, column));
            meridians.push_back(period != nullptr ? period->Meridian : -1);
            fills.push_back(period != nullptr ? MeridianColor(period->Meridian, paper) : QColor());
        }
        const bool shared = std::all_of(meridians.begin(), meridians.end(), [&](int meridian) {
            return meridian == meridians.front() || meridian < 0;
        });
        if (shared && !meridians.empty() && meridians.front() >= 0) {
            cells[0] += u'\n' + MeridianText(meridians.front());
        } else {
            for (std::size_t column = 0; column < meridians.size(); ++column) {
                if (meridians[column] >= 0) {
                    cells[static_cast<qsizetype>(column) + 1] +=
                        u'\n' + MeridianText(meridians[column]);
                }
            }
        }
        plan.Table.Fills.push_back(std::move(fills));
    }
    return plan;
}

PrintedPlan FindPrint(const FindView& find, const QString& timeNote) {
    PrintedPlan plan;
    plan.Layout = PlanLayout::List;
    plan.Title = ViewPlansTexts::tr("When %1 opens, %2")
                     .arg(PointText(find), PersonText(find.ChosenPersons()));
    plan.Lines << find.Summary() << timeNote;
    plan.Table = TableOfModel(*find.Model());
    return plan;
}

}  // namespace kelvaro

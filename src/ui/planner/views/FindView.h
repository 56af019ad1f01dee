// The Find view: "when does this point open?". A point, the person (Woman,
// Man or both), a first date and a number of days go to the core's search;
// the list updates on every change. The search runs off the window's thread
// (a whole range takes seconds): the newest request wins and older results
// are dropped. Enter or a double click on a row asks for that period in the
// Day view. "Only in working hours" keeps the part of each opening inside
// the practice's hours (the core's rule); the list, the exports and Why then
// read the parts, and a line above the list names the next one in words.
#pragma once

#include <QFutureWatcher>
#include <QWidget>
#include <optional>

#include "CalendarDate.h"
#include "LocalClock.h"
#include "Persons.h"
#include "PlannerTime.h"
#include "PointSearch.h"
#include "WorkingHours.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class QDateEdit;
class QLabel;
class QTableView;

namespace kelvaro {

class CheckedNumberBox;
class FindResultsModel;
struct NumberReading;
class PointChooser;

class FindView : public QWidget {
    Q_OBJECT

 public:
    static constexpr int DefaultDays = 30;

    FindView(LocalClock clock, QWidget* parent = nullptr);

    void SetPoint(int point);
    void SetPersons(Persons persons);
    void SetFrom(const CalendarDate& date);
    // Within 1 and the days left to 2061-12-31.
    void SetDays(int days);
    int Days() const;
    void SetPlanTime(const PlanTime& time);
    const PlanTime& Time() const { return time_; }

    // Only the parts inside the working hours, of at least `leastMinutes`.
    void SetWorkingHours(bool only, const WorkingWeek& week, int leastMinutes);
    bool OnlyWorkingHours() const;
    const WorkingWeek& Hours() const { return hours_; }
    static WorkingWeek DefaultHours();
    // The hours as the settings keep them: empty for the default week.
    QString HoursSetting() const;
    int LeastMinutes() const;
    // The line that names the next opening in working hours; empty otherwise.
    QString HoursLine() const;

    // The last search and whose rows it lists, as the list shows them: with
    // working hours, the parts inside them.
    const SearchResult& Result() const { return result_; }
    // A search was asked for and its result has not arrived yet.
    bool Searching() const { return searching_; }
    Persons ChosenPersons() const;
    std::optional<int> Point() const;
    QString Summary() const;

    QTableView* Results() const { return results_; }
    const FindResultsModel* Model() const { return model_; }

 signals:
    void DayRequested(const CalendarDate& date, int minuteOfDay);
    // The list shows the newest request's result.
    void SearchFinished();
    // "Add reminder" on a row: its point, for the persons searched for.
    void ReminderWanted(int point, Persons persons);

 private:
    // The parts, in the order the constructor puts them together: the
    // point, person and range asked about, then the summary and the list.
    // Returns the unit after the number of days, for the layout.
    QLabel* BuildQuestion(const CalendarDate& today);
    void BuildAnswer();
    void LayOut(QLabel* daysUnit);
    void ConnectParts();
    int MaxDays() const;
    NumberReading ReadDays(const QString& typed) const;
    void LimitDays();
    void Search();
    void ShowResult(int point);
    void OpenRow(const QModelIndex& index);
    void ExplainCurrentRow();
    void EditHours();
    void UpdateHoursTip();
    QString NextOpeningText(int point, const std::vector<WorkingOpening>& openings) const;

    PointChooser* point_;
    QComboBox* persons_;
    QDateEdit* from_;
    CheckedNumberBox* days_;
    QLabel* daysMessage_;
    QCheckBox* onlyHours_;
    QPushButton* editHours_;
    QSpinBox* least_;
    QLabel* hoursLine_;
    WorkingWeek hours_;
    LocalClock clock_;
    QLabel* summary_;
    QTableView* results_;
    FindResultsModel* model_;
    PlanTime time_;
    SearchResult result_;
    struct Answer {
        SearchResult Result;  // with working hours, the parts
        std::vector<WorkingOpening> Openings;
    };
    QFutureWatcher<Answer>* watcher_;
    quint64 request_ = 0;  // the newest search asked for
    bool searching_ = false;
};

}  // namespace kelvaro

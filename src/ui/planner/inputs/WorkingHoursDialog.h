// The editor of the practice's working hours: one line per weekday with its
// ranges of clock time ("09:00-12:30, 14:00-18:00", empty for a closed day).
// Each line is read by the core's reader of working hours; OK is refused,
// with the reason and the cursor on the line, while a line cannot be read,
// has a range that ends before it starts, or ranges that overlap.
#pragma once

#include <QDialog>
#include <array>

#include "WorkingHours.h"

class QLabel;
class QLineEdit;

namespace kelvaro {

class WorkingHoursDialog : public QDialog {
    Q_OBJECT

 public:
    WorkingHoursDialog(const WorkingWeek& week, QWidget* parent = nullptr);
    WorkingWeek Week() const { return week_; }

    // The reason a line of ranges is refused, or empty when it reads.
    static QString ProblemOf(const QString& ranges);

    void accept() override;

 private:
    std::array<QLineEdit*, DaysPerWeek> lines_{};
    QLabel* message_;
    WorkingWeek week_;
};

}  // namespace kelvaro

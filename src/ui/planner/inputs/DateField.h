// The date box of the Day and Week views: a text field that takes a date
// typed in full, as ISO "2003-12-06" or in the locale's short form, the
// moment the text names a date of the tables' range, and a calendar pop-up
// (its button, Alt+Down or F4). Up and Down step a day. What is left half
// typed when the box is done with goes back to the date it shows.
#pragma once

#include <QDate>
#include <QLineEdit>
#include <QLocale>

class QCalendarWidget;

namespace kelvaro {

class DateField : public QLineEdit {
    Q_OBJECT

 public:
    explicit DateField(QWidget* parent = nullptr);

    QDate Date() const { return date_; }
    // Kept within the range; signals only a change.
    void SetDate(const QDate& date);
    void SetRange(const QDate& first, const QDate& last);
    QDate Minimum() const { return first_; }
    QDate Maximum() const { return last_; }

    void OpenCalendar();
    // The pop-up, built on its first opening; null before.
    QCalendarWidget* Calendar() const { return calendar_; }

    // The date a complete text names, ISO or the locale's short form with a
    // two or four digit year; invalid for anything else, half typed included.
    static QDate ParseDate(const QString& text, const QLocale& locale = QLocale());

 signals:
    void DateChanged();

 protected:
    void keyPressEvent(QKeyEvent* event) override;

 private:
    void TakeTyped(const QString& text);
    void ShowDate();

    QDate date_;
    QDate first_;
    QDate last_;
    QCalendarWidget* calendar_ = nullptr;
};

}  // namespace kelvaro

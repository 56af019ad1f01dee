// A typed text is taken only when it reads back exactly as typed in one of
// the accepted forms: "2003-12-0" or "12/6/2" name no date yet, so the view
// does not jump to a date the user is still typing past. Two-digit years are
// this century's, the only one the tables cover.
#include "DateField.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace kelvaro {

namespace {

constexpr int CenturyStart = 2000;

QString IsoText(const QDate& date) { return date.toString(Qt::ISODate); }

// The locale's short form as written and with a four-digit year, each also
// without leading zeros on day and month.
QStringList ShortForms(const QLocale& locale) {
    const QString written = locale.dateFormat(QLocale::ShortFormat);
    QString fullYear = written;
    if (!fullYear.contains(QStringLiteral("yyyy"))) {
        fullYear.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    }
    QStringList forms;
    for (const QString& form : {written, fullYear}) {
        QString loose = form;
        loose.replace(QRegularExpression(QStringLiteral("(?<!d)dd(?!d)")), QStringLiteral("d"));
        loose.replace(QRegularExpression(QStringLiteral("(?<!M)MM(?!M)")), QStringLiteral("M"));
        for (const QString& candidate : {form, loose}) {
            if (!forms.contains(candidate)) {
                forms << candidate;
            }
        }
    }
    return forms;
}

bool TwoDigitYear(const QString& form) {
    return form.contains(QStringLiteral("yy")) && !form.contains(QStringLiteral("yyyy"));
}

}  // namespace

QDate DateField::ParseDate(const QString& text, const QLocale& locale) {
    const QString typed = text.trimmed();
    const QDate iso = QDate::fromString(typed, Qt::ISODate);
    if (iso.isValid() && IsoText(iso) == typed) {
        return iso;
    }
    for (const QString& form : ShortForms(locale)) {
        QDate date = locale.toDate(typed, form);
        if (!date.isValid()) {
            continue;
        }
        if (TwoDigitYear(form)) {
            date = QDate(CenturyStart + date.year() % 100, date.month(), date.day());
        }
        if (date.isValid() && locale.toString(date, form) == typed) {
            return date;
        }
    }
    return {};
}

DateField::DateField(QWidget* parent) : QLineEdit(parent) {
    auto* popup = addAction(style()->standardIcon(QStyle::SP_ArrowDown), TrailingPosition);
    popup->setObjectName(QStringLiteral("CalendarButton"));
    popup->setToolTip(tr("Calendar (Alt+Down)"));
    connect(popup, &QAction::triggered, this, &DateField::OpenCalendar);
    connect(this, &QLineEdit::textEdited, this, &DateField::TakeTyped);
    connect(this, &QLineEdit::editingFinished, this, &DateField::ShowDate);
    // Room for an ISO date and the button, not the line edit's broad default.
    const int textWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00 "));
    setMinimumWidth(textWidth + fontMetrics().height() * 3);
    setMaximumWidth(textWidth + fontMetrics().height() * 5);
}

void DateField::SetRange(const QDate& first, const QDate& last) {
    first_ = first;
    last_ = last;
    if (date_.isValid()) {
        SetDate(date_);
    }
}

void DateField::SetDate(const QDate& date) {
    QDate kept = date;
    if (first_.isValid() && last_.isValid()) {
        kept = std::clamp(date, first_, last_);
    }
    const bool changed = kept != date_;
    date_ = kept;
    ShowDate();
    if (changed) {
        emit DateChanged();
    }
}

void DateField::ShowDate() {
    if (text() != IsoText(date_)) {
        setText(IsoText(date_));
    }
}

void DateField::TakeTyped(const QString& text) {
    const QDate date = ParseDate(text);
    if (!date.isValid() || date == date_ || (first_.isValid() && date < first_) ||
        (last_.isValid() && date > last_)) {
        return;
    }
    date_ = date;  // the text stays as typed until the box is done with
    emit DateChanged();
}

void DateField::keyPressEvent(QKeyEvent* event) {
    const bool popupKey = (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier) ||
                          (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier);
    if (popupKey) {
        OpenCalendar();
        return;
    }
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) &&
        event->modifiers() == Qt::NoModifier) {
        SetDate(date_.addDays(event->key() == Qt::Key_Up ? 1 : -1));
        selectAll();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateField::OpenCalendar() {
    if (calendar_ == nullptr) {
        calendar_ = new QCalendarWidget(this);
        calendar_->setWindowFlags(Qt::Popup);
        calendar_->setObjectName(QStringLiteral("DateCalendar"));
        calendar_->setAccessibleName(tr("Calendar"));
        calendar_->setGridVisible(true);
        const auto choose = [this](const QDate& date) {
            calendar_->close();
            SetDate(date);
            setFocus(Qt::PopupFocusReason);
        };
        connect(calendar_, &QCalendarWidget::clicked, this, choose);
        connect(calendar_, &QCalendarWidget::activated, this, choose);
    }
    calendar_->setDateRange(first_, last_);
    calendar_->setSelectedDate(date_);
    calendar_->adjustSize();
    calendar_->move(mapToGlobal(QPoint(0, height())));
    calendar_->show();
    calendar_->setFocus(Qt::PopupFocusReason);
}

}  // namespace kelvaro

// The Woman / Man switch of the Planner: two checkable buttons of which one
// is always on; the Day and Week views show the chosen person's points.
#pragma once

#include <QWidget>

class QToolButton;

namespace kelvaro {

class PersonSwitch : public QWidget {
    Q_OBJECT

 public:
    explicit PersonSwitch(QWidget* parent = nullptr);

    bool IsMan() const;
    void SetMan(bool isMan);

    QToolButton* WomanButton() const { return woman_; }
    QToolButton* ManButton() const { return man_; }

 signals:
    void PersonChanged(bool isMan);

 private:
    QToolButton* woman_;
    QToolButton* man_;
};

}  // namespace kelvaro

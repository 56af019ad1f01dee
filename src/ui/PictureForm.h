// The picture windows' common class. The four windows differ only in their
// stored design (PictureFormDesign): colours, captions, label places, button
// font, photograph. The point arrives as a value (SetPoint) before every
// showing, for the main window and the Planner alike; the three hidden edits
// only show it, so nothing the window draws is ever parsed back from text.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <cstdint>

#include "Controls.h"
#include "Form.h"
#include "Photographs.h"

namespace kelvaro {

class MarkerLayer;

struct PictureFormDesign {
    const char* ObjectName;
    std::uint32_t StoredColor;
    QPoint StoredPosition;
    const char* HandText;
    const char* StaticText1Caption;
    int StaticText1Width;
    const char* StaticText2Caption;
    int StaticText2Width;
    const char* StaticText3Caption;
    int StaticText3Left;
    int StaticText3Width;
    int StaticText3Height;
    int Button1FontHeight;
    int Edit1Left;
    int Edit23Left;
    Photograph Picture;
};

// The point a picture window marks: its place in the photograph's pixels,
// the side the marker's tail points to, and the two lines naming it.
struct PicturePoint {
    QPoint Place;
    bool TailRight = false;
    QString LabelLine;
    QString MeridianLine;
    // Whose point and when, after the caption; empty: the caption alone.
    QString Subject;
};

class TPictureForm : public TForm {
    Q_OBJECT

 public:
    static constexpr int TimerInterval = 250;

    TButton* Button1;     // BACK
    QLabel* StaticText1;  // hand
    QLabel* StaticText2;  // meridian line
    QLabel* StaticText3;  // point label line
    QLineEdit* Edit1;     // marker X, shown only
    QLineEdit* Edit2;     // marker Y, shown only
    QLineEdit* Edit3;     // marker flag, shown only
    TImage* Image1;
    QTimer* Timer1;

    std::int32_t PictureLeft = 0;
    std::int32_t PictureTop = 0;
    std::int32_t MarkerX = 0;
    std::int32_t MarkerY = 0;
    std::uint32_t DotColor = 0;

    // The point the next ticks mark; the labels and the hidden edits show it
    // at once.
    void SetPoint(const PicturePoint& point);
    bool TailRight() const { return tailRight_; }

    // Whether Timer1 is enabled; while the window is hidden or minimised its
    // ticks are counted instead of run (see hideEvent, changeEvent).
    bool TimerEnabled() const { return timerEnabled_; }
    const MarkerLayer* Marker() const { return marker_; }

 protected:
    TPictureForm(QWidget* owner, const PictureFormDesign& design);

    void FormActivate() override;
    void BeforeShowing() override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

 private:
    // The constructor's steps, in the order the window is built.
    void SetUpWindow(const PictureFormDesign& design);
    void CreatePicture();
    void CreateBackButton(const PictureFormDesign& design);
    void CreateLabels(const PictureFormDesign& design);
    void CreateMarkerSlots(const PictureFormDesign& design);
    void CreateTimerAndMarker();
    void ConnectHandlers();

    void Timer1Timer();
    void Button1Click();
    void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
    void EnableTimer();
    void PauseTimer();
    void FitLabelsToTexts();
    void NextDotColor();

    const char* handText_;
    Photograph photograph_;
    MarkerLayer* marker_;
    bool tailRight_ = false;
    bool timerEnabled_ = false;
    bool ticking_ = false;
    QElapsedTimer pausedFor_;
};

}  // namespace kelvaro

// A picture window: activation starts the timer from the bare photograph,
// every tick advances the dot colour and repaints the marker, BACK
// stops the timer and closes. A window closed from its title bar keeps its
// timer enabled, but the timer does not run while nobody can see the window:
// the ticks it would have made are counted and the dot colour is advanced by
// them at the next showing, so the program sleeps while no picture is shown.
// The same holds while the window is minimised: the ticks are counted and
// the dot catches up when the window is restored.
#include "PictureForm.h"

#include <QFontMetrics>
#include <QHideEvent>
#include <QResizeEvent>
#include <algorithm>

#include "Application.h"
#include "Colors.h"
#include "Conversions.h"
#include "CycleTables.h"
#include "Fonts.h"
#include "MarkerLayer.h"
#include "PointLabels.h"
#include "ProgramTexts.h"

namespace kelvaro {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(SansFont(16, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

QLineEdit* MakeSlot(QWidget* parent, const char* name, const QString& role, const char* text,
                    QPoint place) {
    auto* slot = new QLineEdit(QString::fromLatin1(text), parent);
    slot->setObjectName(QString::fromLatin1(name));
    // Never shown, so its face is the labels': an edit box lays out its text
    // in its font at once, and the window's own font would be loaded for
    // these boxes alone at every start-up.
    slot->setFont(SansFont(16, true));
    slot->setGeometry(QRect(place, QSize(41, 21)));
    slot->setAccessibleName(role);
    slot->setVisible(false);
    return slot;
}

// The designs' captions, translated where the window shows them.
[[maybe_unused]] constexpr const char* DesignCaptions[] = {
    QT_TRANSLATE_NOOP("kelvaro::TPictureForm", "left hand"),
    QT_TRANSLATE_NOOP("kelvaro::TPictureForm", "right hand"),
    QT_TRANSLATE_NOOP("kelvaro::TPictureForm", "meridian - ")};

// The widest text a label will show, so no label ever cuts its text short.
int WidestLabelLine(const QFontMetrics& metrics) {
    int widest = 0;
    for (std::int32_t point = 0; point < CycleTables::PointCount; ++point) {
        const QString line = QString::fromStdString(LabelLineOf(point));
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

}  // namespace

TPictureForm::TPictureForm(QWidget* owner, const PictureFormDesign& design)
    : TForm(owner), handText_(design.HandText), photograph_(design.Picture) {
    SetUpWindow(design);
    CreatePicture();
    CreateBackButton(design);
    CreateLabels(design);
    CreateMarkerSlots(design);
    CreateTimerAndMarker();
    ConnectHandlers();
    PictureLeft = Image1->x();
    PictureTop = Image1->y();
    // After the controls, which all have their own (see MakeSlot).
    setFont(SansFont(11));
}

void TPictureForm::SetUpWindow(const PictureFormDesign& design) {
    setObjectName(QString::fromLatin1(design.ObjectName));
    SetOuterSize(566, 537);
    move(design.StoredPosition);
    setWindowTitle(ProgramCaption());
    SetTextColor(this, clWindowText());
    SetColor(FromTColor(design.StoredColor));
}

void TPictureForm::CreatePicture() {
    Image1 = new TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The point tables are measured in a picture of exactly this size.
    Image1->setGeometry(32, 80, CycleTables::PictureWidth, CycleTables::PictureHeight);
    Image1->setAccessibleName(tr("Point picture"));
    // The photograph is decoded when the window is first shown (see
    // BeforeShowing): four windows that may never be shown would otherwise
    // add their decoding and stretching to every start-up.
}

void TPictureForm::CreateBackButton(const PictureFormDesign& design) {
    Button1 = new TButton(tr("BACK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(32, 8, 75, 25);
    Button1->setFont(SerifFont(design.Button1FontHeight));
    Button1->setAccessibleName(tr("BACK"));
}

void TPictureForm::CreateLabels(const PictureFormDesign& design) {
    StaticText1 = MakeLabel(this, "StaticText1", tr(design.StaticText1Caption),
                            {144, 8, design.StaticText1Width, 24});
    StaticText2 = MakeLabel(this, "StaticText2", tr(design.StaticText2Caption),
                            {144, 48, design.StaticText2Width, 24});
    StaticText3 =
        MakeLabel(this, "StaticText3", QString::fromLatin1(design.StaticText3Caption),
                  {design.StaticText3Left, 8, design.StaticText3Width, design.StaticText3Height});
    // The labels are widened to their texts at the first showing (see
    // FitLabelsToTexts): measuring sixty label lines in each of four windows
    // that may never be shown was 7 % of the start-up's work.
}

void TPictureForm::CreateMarkerSlots(const PictureFormDesign& design) {
    Edit1 = MakeSlot(this, "Edit1", tr("Marker X"), "", {design.Edit1Left, 8});
    Edit2 = MakeSlot(this, "Edit2", tr("Marker Y"), "", {design.Edit23Left, 8});
    // Empty until a point or the first showing gives it its "0" or "1": a
    // box lays out its text at once, and the main window starts with empty
    // boxes, so this bold face would have been shaped for these four hidden
    // boxes alone, about 0.2 MiB of every start-up.
    Edit3 = MakeSlot(this, "Edit3", tr("Marker flag"), "", {design.Edit23Left, 40});
}

void TPictureForm::CreateTimerAndMarker() {
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(TimerInterval);

    marker_ = new MarkerLayer(this);
    marker_->setObjectName(QStringLiteral("MarkerLayer"));
    marker_->setGeometry(rect());
    marker_->raise();
}

void TPictureForm::ConnectHandlers() {
    AddDefaultButton(Button1);
    connect(Button1, &QPushButton::clicked, this,
            [this] { RunHandler([this] { Button1Click(); }); });
    connect(Timer1, &QTimer::timeout, this, [this] {
        // A tick whose error box is still open lets the next ones pass, so a
        // failing tick never piles up boxes.
        if (ticking_) {
            return;
        }
        ticking_ = true;
        RunHandler([this] { Timer1Timer(); });
        ticking_ = false;
    });
    connect(Image1, &TImage::MouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) {
                RunHandler([&] { Image1MouseDown(button, shift, position); });
            });
}

void TPictureForm::BeforeShowing() {
    if (Image1->Picture().isNull()) {
        if (Edit3->text().isEmpty()) {
            Edit3->setText(IntToStr(tailRight_ ? 1 : 0));
        }
        FitLabelsToTexts();
        Image1->SetPicture(LoadPhotograph(photograph_));
    }
}

void TPictureForm::FitLabelsToTexts() {
    // The faces here are wider than the ones the layout was made with: each
    // label is at least as wide as the longest text it will show (the
    // meridian line grows to the right edge, as a self-sizing label would).
    const QFontMetrics metrics(StaticText1->font());
    StaticText1->resize(
        std::max(StaticText1->width(), metrics.horizontalAdvance(tr(handText_)) + 2),
        StaticText1->height());
    StaticText2->resize(std::max(StaticText2->width(), width() - StaticText2->x()),
                        StaticText2->height());
    StaticText3->resize(std::max(StaticText3->width(), WidestLabelLine(metrics) + 2),
                        StaticText3->height());
}

void TPictureForm::FormActivate() {
    CenterOnScreen();
    SetColor(FromTColor(PictureShownColor));
    // A new showing starts from the bare photograph; the first tick marks it.
    marker_->SetMarker(MarkerState{});
    StaticText1->setText(tr(handText_));
    EnableTimer();
}

void TPictureForm::SetPoint(const PicturePoint& point) {
    MarkerX = point.Place.x();
    MarkerY = point.Place.y();
    tailRight_ = point.TailRight;
    StaticText3->setText(point.LabelLine);
    StaticText2->setText(point.MeridianLine);
    Edit1->setText(IntToStr(MarkerX));
    Edit2->setText(IntToStr(MarkerY));
    Edit3->setText(IntToStr(tailRight_ ? 1 : 0));
    setWindowTitle(point.Subject.isEmpty()
                       ? ProgramCaption()
                       : ProgramCaption() + QStringLiteral(" \u2014 ") + point.Subject);
}

void TPictureForm::EnableTimer() {
    if (timerEnabled_ && pausedFor_.isValid()) {
        // Ticks of the time the window was closed from its title bar: only
        // their number's parity matters to the dot.
        const qint64 missed = pausedFor_.elapsed() / TimerInterval;
        const qint64 toggles = missed > 2 ? 2 + missed % 2 : missed;
        for (qint64 i = 0; i < toggles; ++i) {
            NextDotColor();
        }
    }
    pausedFor_.invalidate();
    timerEnabled_ = true;
    if (!Timer1->isActive()) {
        Timer1->start();
    }
}

void TPictureForm::NextDotColor() { DotColor = DotColor == clRed ? clWhite : clRed; }

void TPictureForm::Timer1Timer() {
    NextDotColor();
    marker_->SetMarker(MarkerState{true, QPoint(PictureLeft + MarkerX, PictureTop + MarkerY),
                                   tailRight_, DotColor});
}

void TPictureForm::Button1Click() {
    timerEnabled_ = false;
    Timer1->stop();
    pausedFor_.invalidate();
    Close();
}

void TPictureForm::Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers /*shift*/,
                                   QPoint position) {
    if (button != Qt::LeftButton) {
        return;
    }
    // The pressed place is only shown: the marker stays on the point the
    // window was given.
    Edit1->setText(IntToStr(position.x()));
    Edit2->setText(IntToStr(position.y()));
}

void TPictureForm::hideEvent(QHideEvent* event) {
    TForm::hideEvent(event);
    if (!event->spontaneous() || isMinimized()) {
        PauseTimer();
    }
}

void TPictureForm::changeEvent(QEvent* event) {
    TForm::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) {
        return;
    }
    if (isMinimized()) {
        PauseTimer();
    } else if (isVisible() && timerEnabled_ && !Timer1->isActive()) {
        EnableTimer();
    }
}

void TPictureForm::PauseTimer() {
    if (Timer1->isActive()) {
        Timer1->stop();
        pausedFor_.start();
    }
}

void TPictureForm::resizeEvent(QResizeEvent* event) {
    TForm::resizeEvent(event);
    marker_->setGeometry(rect());
}

}  // namespace kelvaro

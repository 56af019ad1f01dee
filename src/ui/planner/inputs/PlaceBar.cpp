// The longitude stays editable while the check box is off, so it can be set
// before switching; a change to it only signals when the sun is in use. The
// text is read by the core's rule with the locale's decimal separator, the
// same rule kelvaro-calc --solar follows.
#include "PlaceBar.h"

#include "CoreText.h"
#include "SolarTime.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "CheckedNumberBox.h"
#include "LongitudeEntry.h"
#include "SystemTimeZone.h"
#include "ZoneChooser.h"

namespace kelvaro {

namespace {

// The core reads and writes longitudes as UTF-8 std::string, so the separator is handed over in
// that form.
std::string SeparatorOf(const QLocale& locale) { return locale.decimalPoint().toStdString(); }

// Why a longitude was refused, worded from the reading's facts in the
// user's language; English is the core's own text.
QString LongitudeProblemText(const LongitudeEntry& entry) {
    const QString typed = TextOf(entry.Typed);
    const QString example = TextOf(entry.Example);
    switch (entry.Refusal) {
        case LongitudeRefusal::Empty:
            // A free function has no tr of its own; PlaceBar's keeps these texts in the same
            // translation context as the rest of the bar.
            return PlaceBar::tr("No longitude given: type degrees such as %1, -75 or 75 W")
                .arg(example);
        case LongitudeRefusal::Unreadable:
            return PlaceBar::tr("%1 is not a longitude: type degrees such as %2, -75 or 75 W")
                .arg(typed, example);
        case LongitudeRefusal::OutOfRange:
            return PlaceBar::tr("%1 is outside the longitudes -180 to 180 degrees").arg(typed);
        // Leaves the switch for the core's own text below. Without a default case, a compiler that
        // checks switches can point out a refusal added later that has no wording here.
        case LongitudeRefusal::None:
            break;
    }
    return TextOf(entry.Problem);
}

}  // namespace

// The order matters: the labels need their buddies to exist, LayOut needs both message labels and
// sets the strip that ShowMessage uses, and the connections come last, so the starting values
// signal nothing.
PlaceBar::PlaceBar(const QString& systemZone, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PlaceBar"));
    CreateZoneChooser(systemZone);
    QWidget* messages = CreateMessageStrip();
    auto* zoneLabel = new QLabel(tr("&Zone:"), this);
    zoneLabel->setBuddy(zone_);
    CreateSolarControls();
    CreateLongitudeMessage(messages);
    auto* label = new QLabel(tr("&Longitude:"), this);
    label->setBuddy(longitude_);
    LayOut(zoneLabel, label, messages);
    ConnectControls();
}

void PlaceBar::CreateZoneChooser(const QString& systemZone) {
    zone_ = new ZoneChooser(systemZone, this);
    zone_->setObjectName(QStringLiteral("PlannerZone"));
    zone_->setAccessibleName(tr("Zone"));
    zone_->setToolTip(
        tr("The zone whose clock the periods are read in; type part of a name to filter, "
           "or a city anywhere (“Graz”, “Springfield, Illinois”), and press Enter"));
}

// The messages share a strip under the controls that asks for no width:
// showing one must not widen the window, which would stay wider once it is
// gone. They wrap within the bar's width, and the strip is there only
// while one of them is.
QWidget* PlaceBar::CreateMessageStrip() {
    auto* messages = new QWidget(this);
    messages->setObjectName(QStringLiteral("PlaceMessages"));
    messages->hide();
    messages->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* messageLayout = new QHBoxLayout(messages);
    messageLayout->setContentsMargins(0, 0, 0, 0);
    zoneMessage_ = new QLabel(messages);
    zoneMessage_->setObjectName(QStringLiteral("ZoneMessage"));
    zoneMessage_->setTextFormat(Qt::PlainText);
    zoneMessage_->setWordWrap(true);
    zoneMessage_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Hidden by itself and not just along with the strip; otherwise showing the strip for the
    // longitude's message would bring up this label too.
    zoneMessage_->hide();
    return messages;
}

void PlaceBar::CreateSolarControls() {
    placeLongitude_ = new QToolButton(this);
    placeLongitude_->setObjectName(QStringLiteral("PlaceLongitude"));
    placeLongitude_->setText(tr("&Use this place's longitude"));
    placeLongitude_->setToolTip(
        tr("The longitude of the zone's principal city, from the zone table"));
    settle_ = new QTimer(this);
    settle_->setObjectName(QStringLiteral("LongitudeSettle"));
    // Each start() begins the wait anew: with 300 ms, steps at 0, 100 and 200 ms give one timeout,
    // at about 500 ms.
    settle_->setSingleShot(true);
    settle_->setInterval(SettleMilliseconds);
    switch_ = new QCheckBox(tr("True &solar time"), this);
    switch_->setObjectName(QStringLiteral("SolarSwitch"));
    switch_->setToolTip(
        tr("Periods by the sun at a longitude instead of by the clock; "
           "the main window keeps the clock time"));

    // The locale is asked at each reading and writing, not once here, so both use the separator
    // then in force. The lambdas hold this, which is the parent of the box they are given to.
    const auto read = [this](const QString& text) -> NumberReading {
        const LongitudeEntry entry = ReadLongitude(text.toStdString(), SeparatorOf(locale()));
        return {entry.Degrees, LongitudeProblemText(entry)};
    };
    const auto write = [this](double degrees) {
        return TextOf(LongitudeEntryText(degrees, SeparatorOf(locale())));
    };
    longitude_ = new CheckedNumberBox(read, write, 0.25, this);
    longitude_->setObjectName(QStringLiteral("SolarLongitude"));
    longitude_->setAccessibleName(tr("Longitude"));
    longitude_->SetDescription(
        tr("Degrees of longitude, east positive, west negative (or E and W)"));
    // The last quarter step before -180 has a sign, three digits and two decimals, which makes it
    // the sample for the longest text.
    longitude_->SetWidestText(write(-179.75));
    longitude_->SetValue(0.0);
}

void PlaceBar::CreateLongitudeMessage(QWidget* messages) {
    message_ = new QLabel(messages);
    message_->setObjectName(QStringLiteral("SolarLongitudeMessage"));
    // The message quotes what was typed; as plain text, something like "<b>" is shown as it stands
    // and not taken for markup.
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    message_->hide();
}

void PlaceBar::LayOut(QLabel* zoneLabel, QLabel* longitudeLabel, QWidget* messages) {
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QHBoxLayout;
    rows->addLayout(layout);
    layout->addWidget(zoneLabel);
    layout->addWidget(zone_);
    layout->addWidget(switch_);
    layout->addWidget(longitudeLabel);
    layout->addWidget(longitude_);
    layout->addWidget(placeLongitude_);
    // The cast relies on CreateMessageStrip giving the strip a QHBoxLayout; change the two
    // together.
    auto* messageLayout = static_cast<QHBoxLayout*>(messages->layout());
    // Equal stretch splits the width evenly when both messages are shown, and leaves all of it to
    // one that is alone.
    messageLayout->addWidget(zoneMessage_, 1);
    messageLayout->addWidget(message_, 1);
    layout->addStretch(1);
    rows->addWidget(messages);
    messages_ = messages;
}

void PlaceBar::ShowMessage(QLabel* label, const QString& text) {
    label->setText(text);
    label->setVisible(!text.isEmpty());
    // Asks isHidden(), the label's own state, and not isVisible(), which is false for any child of
    // a hidden strip: with that, the first message could never bring the strip up.
    messages_->setVisible(!zoneMessage_->isHidden() || !message_->isHidden());
}

void PlaceBar::ConnectControls() {
    connect(switch_, &QCheckBox::toggled, this, [this] {
        // The basis sent next already holds the latest longitude; a wait left running would send
        // the same basis a second time.
        settle_->stop();
        emit BasisChanged(Basis());
    });
    // A finished entry is one change and goes at once; steps come many a
    // second while a key is held, and only the last is worth a rebuild.
    connect(longitude_, &CheckedNumberBox::ValueChanged, this, [this] {
        if (longitude_->Stepping()) {
            settle_->start();
            return;
        }
        // The finished entry replaces any steps still waiting, so their timeout must not follow
        // it.
        settle_->stop();
        if (switch_->isChecked()) {
            emit BasisChanged(Basis());
        }
    });
    connect(settle_, &QTimer::timeout, this, [this] {
        // Steps start the timer with the sun off as well; the switch is looked at only now, and if
        // it is off the timeout passes without a signal.
        if (switch_->isChecked()) {
            emit BasisChanged(Basis());
        }
    });
    connect(zone_, &ZoneChooser::ZoneChosen, this, [this](const QString& name) {
        // A city lasts only as long as its own zone: with Graz typed, choosing Europe/Vienna keeps
        // it and Europe/Berlin drops it. This comes before EnablePlaceLongitude, which reads the
        // city.
        if (city_ && city_->Zone != name) city_.reset();
        EnablePlaceLongitude();
        emit ZoneChanged(name);
    });
    connect(zone_, &ZoneChooser::Problem, this,
            [this](const QString& problem) { ShowMessage(zoneMessage_, problem); });
    connect(zone_, &ZoneChooser::PlaceFound, this, &PlaceBar::TakeCity);
    connect(placeLongitude_, &QToolButton::clicked, this, &PlaceBar::UsePlaceLongitude);
    // No zone has been signalled yet, so the button is set here for the zone shown first.
    EnablePlaceLongitude();
    // An empty problem clears the message. Otherwise the ending names the box's present value, the
    // same one Basis() hands out.
    connect(longitude_, &CheckedNumberBox::ProblemChanged, this, [this](const QString& problem) {
        ShowMessage(
            message_,
            problem.isEmpty()
                ? QString()
                : problem +
                      tr("; the periods keep %1.").arg(LongitudeDisplayText(longitude_->Value())));
    });
}

// The longitude is filled in even while the sun is off, so a reader has to look at the first field
// before using it.
TimeBasis PlaceBar::Basis() const { return {switch_->isChecked(), longitude_->Value()}; }

// The typed city goes first, then the zone table's entry; nothing is returned when neither has a
// longitude. The button's state, its tool tip and its click all use this one lookup, so they agree
// on the place.
std::optional<std::pair<double, QString>> PlaceBar::PlaceLongitudeOf() const {
    if (city_) {
        return std::pair{city_->Longitude,
                         tr("Use %1, the longitude of %2")
                             .arg(LongitudeDisplayText(city_->Longitude), PlaceText(*city_))};
    }
    const std::optional<double> degrees = LongitudeOfZone(zone_->Zone().toStdString());
    if (!degrees) return std::nullopt;
    return std::pair{*degrees, tr("Use %1, the longitude of %2 in the zone table")
                                   .arg(LongitudeDisplayText(*degrees), zone_->Zone())};
}

void PlaceBar::EnablePlaceLongitude() {
    const auto place = PlaceLongitudeOf();
    placeLongitude_->setEnabled(place.has_value());
    placeLongitude_->setToolTip(place ? place->second
                                      : tr("The zone table has no city for %1").arg(zone_->Zone()));
}

// Said under the bar, as a refusal is: the zone a city brought, and where
// another city of its name was meant, how to name that one.
void PlaceBar::TakeCity(const FoundPlace& city, int others) {
    // Stored before the button is updated from it. The longitude itself stays as it is until the
    // button is pressed.
    city_ = city;
    EnablePlaceLongitude();
    // Reads, for example, "Graz, Styria, Austria: Europe/Vienna."
    QString note = tr("%1: %2.").arg(PlaceText(city), city.Zone);
    if (others > 0) {
        // tr fills in %n from others and picks the plural form by it; %1 is left for arg, which
        // puts in the bare city name.
        note += u' ' + tr("%n more places have this name; type “%1, state or country” for another.",
                          nullptr, others)
                           .arg(city.Name);
    }
    ShowMessage(zoneMessage_, note);
}

void PlaceBar::UsePlaceLongitude() {
    const auto place = PlaceLongitudeOf();
    if (!place) {
        return;
    }
    // The place's longitude overrides steps still waiting; like a finished entry it is passed on
    // at once, and only while the sun is in use.
    settle_->stop();
    longitude_->SetValue(place->first);
    if (switch_->isChecked()) {
        emit BasisChanged(Basis());
    }
}

void PlaceBar::SetBasis(const TimeBasis& basis) {
    // Holds back toggled until the function returns, so the handler that would emit BasisChanged
    // does not run. That handler also stops the timer, which is why it is stopped by hand here: an
    // old wait would otherwise announce the basis just set.
    const QSignalBlocker quietSwitch(switch_);
    settle_->stop();
    switch_->setChecked(basis.Solar);
    longitude_->SetValue(basis.Longitude);
}

}  // namespace kelvaro

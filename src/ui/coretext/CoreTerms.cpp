// The texts are marked for lupdate where they are listed and translated
// where they are shown, in the context "kelvaro::CoreTerms".
#include "CoreTerms.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

#include "CoreText.h"
#include "CycleTables.h"
#include "PointLabels.h"

namespace kelvaro {
namespace {

// Turns the core's English words, numbers and step records into text in the user's language. The
// tables hold the English source strings, which double as the lookup keys, and the translation is
// fetched anew at each call. An explanation step runs through ExplanationStepText, which picks a
// phrase for each part, has ValueText word the values and lets Filled put them into the translated
// phrase. Several tables are read by position, so their order must agree with the numbering used
// by the core.
constexpr const char* Context = "kelvaro::CoreTerms";

// Looks the English text up as a key in this context. Without a matching translation Qt hands back
// the English itself, so a word that differs by one letter from its listed form shows untranslated
// rather than failing.
QString Tr(const char* text) { return QCoreApplication::translate(Context, text); }

// The position is the meridian number, 0 for Lung up to 11 for Triple Heater. The order must also
// be that of CycleTables::MeridianNames, because MeridianTextOf finds a position there and reads
// the word here.
constexpr std::array<const char*, 12> Meridians = {
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Lung"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Spleen"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Heart"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Kidney"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Liver"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Pericardium"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Large Intestine"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Stomach"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Small Intestine"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Urinary Bladder"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Gall Bladder"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Triple Heater")};

// Starts with Monday, while the callers' numbers count from Sunday as 0; WeekdayText does the
// shift, so reordering this list means changing that sum as well.
constexpr std::array<const char*, 7> Weekdays = {
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Monday"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Tuesday"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Wednesday"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Thursday"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Friday"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Saturday"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Sunday")};

// Same order as Weekdays, since both are indexed with the same shifted number.
constexpr std::array<const char*, 7> ShortWeekdays = {
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Mon"), QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Tue"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Wed"), QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Thu"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Fri"), QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Sat"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "Sun")};

// The core's side words (its CSV words), as listed for lupdate.
[[maybe_unused]] constexpr std::array<const char*, 4> SideWords = {
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "left hand"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "right hand"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "palm"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "back of the fingers")};

// The core's brief side words, for a narrow cell.
[[maybe_unused]] constexpr std::array<const char*, 4> BriefSideWords = {
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "left, back"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "left, palm"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "right, back"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "right, palm")};

// In the order of StepPhrase.
constexpr std::array<const char*, StepPhraseCount> Phrases = {
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "clock: %1 in %2, UTC offset %3"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "clock: %1 in this zone, UTC offset %2"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", " (%1)"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "; this reading does not occur"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", ", the clocks switch at %1"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", " = %1"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "; the first pass of a repeated reading"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "; the second pass of a repeated reading"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "longitude %1: 4 minutes per degree = %2 minutes"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "equation of time at %1: %2 minutes"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms",
                      "true solar time: %1 (UTC %2 %3 minutes, rounded down)"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms",
                      "the sun's date %1 is not the clock's date %2, so the codes are those of %3"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms",
                      "year code: %1 is year %2 of the sixty-year cycle that starts in 2002, "
                      "row %3 of the year table: %4 (%5, %6)"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms",
                      "month code: %1 is month %2 counted from 2002-01, row %3 of the 60-row "
                      "month table: %4 (%5, %6)"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms",
                      "day code: %1 is %2 days after 2002-01-01; %2 modulo 60 = %3, row %4 of "
                      "the day table: %5 (%6, %7)"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "hour code: %1 lies in the two-hour period %2"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", " (both ends of the same date)"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms",
                      ", period %1 counted from 03:00-04:59 as 0; (12 x %2 + %1) modulo 60 = "
                      "%3, row %4 of the hour table: %5 (%6, %7), point digit %8"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms",
                      "point: %1 on the %2 meridian (hour branch %3, digit %4)"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms",
                      "hand: the day stem %1 is in the %2 half of the stems (A D E H L | B C F "
                      "G K), the hour branch %3 in the %4 half of the branches (a d e h l i | b "
                      "c f g k j): the same half, so a woman takes the right hand and a man the "
                      "left"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms",
                      "hand: the day stem %1 is in the %2 half of the stems (A D E H L | B C F "
                      "G K), the hour branch %3 in the %4 half of the branches (a d e h l i | b "
                      "c f g k j): different halves, so a woman takes the left hand and a man "
                      "the right"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms",
                      "side: the hour branch %1 is in the %2 half, so the palm"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms",
                      "side: the hour branch %1 is in the %2 half, so the back of the fingers"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "woman: %1, %2 meridian"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "man: %1, %2 meridian"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "period: %1 to %2 (%3 to %4)"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "period: %1 (%2 to %3)"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "period: none, the reading does not occur"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "next change: none before the end of 2061"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms",
                      "next change: %1 (%2), where the sun's date leaves 2002-2061"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "next change: %1 (%2): hour %3"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", " of %1"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "; woman %1; man %2"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "the date of %1 lies outside 2002-2061"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms", "the true solar date of %1 lies outside 2002-2061"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms",
                      "%1 does not occur in %2, so the sun has no reading for it"),
    QT_TRANSLATE_NOOP("kelvaro::CoreTerms",
                      "%1 does not occur in this zone, so the sun has no reading for it"),
};

// %1, %2, ... filled in one pass, so a value holding "%2" stays as it is
// and a number may be named twice.
QString Filled(const QString& pattern, const QStringList& values) {
    // The reserve is only a first guess at the final length; longer values make the string grow as
    // usual.
    QString text;
    text.reserve(pattern.size() + 32);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // At the last character there is no next one, so a null QChar stands in. Its digit value
        // is -1, as for any non-digit, which makes the index -2 and sends the character down the
        // copying branch.
        const QChar next = i + 1 < pattern.size() ? pattern[i + 1] : QChar();
        const int index = next.digitValue() - 1;
        // One digit is read, so markers run from %1 to %9 and "%12" would mean value 1 followed by
        // a 2. A marker with no value to match, such as %3 when two values are given, or %0, is
        // copied as it stands.
        if (pattern[i] == u'%' && index >= 0 && index < values.size()) {
            text += values[index];
            // Steps onto the digit; the loop's own increment then passes it, so the digit is not
            // copied after the value.
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// Kind decides which field of the value is read; the others are not looked at.
QString ValueText(const StepValue& value) {
    switch (value.Kind) {
        case StepValueKind::Text:
            return TextOf(value.Text);
        case StepValueKind::Meridian:
            return MeridianText(value.Number);
        case StepValueKind::Switch:
            return ClockSwitchText(value.Switch);
        case StepValueKind::Point:
            return PointSummaryText(value.Point);
        // Number 1 gives "first" and every other number gives "second". The two words are separate
        // keys, so a translator can inflect them to suit the phrases about stems and branches.
        case StepValueKind::Half:
            //: "in the first half of the stems"
            return value.Number == 1 ? QCoreApplication::translate(Context, "first")
                                     : QCoreApplication::translate(Context, "second");
    }
    // Reached only when Kind matches none of the cases, as each of them returns; the value is then
    // shown as plain text.
    return TextOf(value.Text);
}

}  // namespace

// A number outside 0 to 11 gives an empty string. The test for negatives has to come before the
// cast, which would turn -1 into a huge index.
QString MeridianText(std::int32_t meridian) {
    if (meridian < 0 || meridian >= static_cast<std::int32_t>(Meridians.size())) return {};
    return Tr(Meridians[static_cast<std::size_t>(meridian)]);
}

// Goes from the English name to its number and from there to the translation. The match is exact,
// so a name with a leading blank or another capital is not found and comes back as the text it
// was.
QString MeridianTextOf(std::string_view englishName) {
    for (std::size_t i = 0; i < CycleTables::MeridianNames.size(); ++i) {
        if (CycleTables::MeridianNames[i] == englishName) {
            return MeridianText(static_cast<std::int32_t>(i));
        }
    }
    return TextOf(englishName);
}

// Shifts a Sunday-based number to the Monday-based table: 1 gives (1 + 6) % 7 = 0, Monday, and 0
// gives 6, Sunday; 7 gives Sunday too. The number must not be below -6, since the remainder would
// turn negative and the cast would index far outside the table.
QString WeekdayText(std::int32_t weekday) {
    return Tr(Weekdays[static_cast<std::size_t>((weekday + 6) % 7)]);
}

QString ShortWeekdayText(std::int32_t weekday) {
    return Tr(ShortWeekdays[static_cast<std::size_t>((weekday + 6) % 7)]);
}

// The std::string supplies the terminating null that Tr needs and lives until the full expression
// ends, so the pointer stays valid during the lookup. The core's word must equal an entry of
// SideWords to be translated.
QString HandWordsText(const ActivePoint& point) { return Tr(std::string(HandText(point)).c_str()); }

QString FaceWordsText(const ActivePoint& point) { return Tr(std::string(FaceText(point)).c_str()); }

// Looks up the combined short form, whose key must match BriefSideWords including the comma and
// blank.
QString BriefSideText(const ActivePoint& point) {
    return Tr(std::string(SideWordsOf(point).Brief).c_str());
}

// The label goes in untranslated, followed by the translated hand and face, as in a label and then
// "left hand, palm". The order and the commas are fixed here, out of a translator's reach.
QString PointSummaryText(const ActivePoint& point) {
    return TextOf(LabelOf(point.PointIndex)) + QStringLiteral(", ") + HandWordsText(point) +
           QStringLiteral(", ") + FaceWordsText(point);
}

// The values must be listed in the order of the markers. With three values, %1 is the moment of
// the switch and %2-%3 the span; when the switch falls on another date than change.Date, that date
// is inserted as %2 and the span moves to %3-%4.
QString ClockSwitchText(const ClockSwitch& change) {
    QStringList values{MinuteText(change.At.Minute)};
    const bool otherDate = change.At.Date != change.Date;
    if (otherDate) values << IsoDateText(change.At.Date);
    values << MinuteText(change.First) << MinuteText(change.Last);
    // The same otherDate flag must choose both the values and the pattern: a four-marker pattern
    // with three values would show the span's end in the wrong place and leave a bare %4. Each
    // case is a whole sentence, so a translation may reorder its markers freely.
    const char* pattern =
        change.Forward
            ? (otherDate ? QT_TRANSLATE_NOOP("kelvaro::CoreTerms",
                                             "clocks go forward at %1 on %2: %3-%4 does not occur")
                         : QT_TRANSLATE_NOOP("kelvaro::CoreTerms",
                                             "clocks go forward at %1: %2-%3 does not occur"))
            : (otherDate ? QT_TRANSLATE_NOOP("kelvaro::CoreTerms",
                                             "clocks go back at %1 on %2: %3-%4 occurs twice")
                         : QT_TRANSLATE_NOOP("kelvaro::CoreTerms",
                                             "clocks go back at %1: %2-%3 occurs twice"));
    return Filled(Tr(pattern), values);
}

// Joins the parts with nothing between them, because continuation phrases bring their own leading
// blank, comma or semicolon: the hour code phrase followed by " (both ends of the same date)"
// reads as one line. A step without parts gives an empty line.
QString ExplanationStepText(const ExplanationStep& step) {
    QString line;
    for (const StepPart& part : step) {
        QStringList values;
        for (const StepValue& value : part.Values) values << ValueText(value);
        // The phrase number is used as an unchecked index, so Phrases must follow StepPhrase entry
        // for entry. Too many entries fail to compile, but too few compile and leave null pointers
        // at the end of the array.
        line += Filled(Tr(Phrases[static_cast<std::size_t>(part.Phrase)]), values);
    }
    return line;
}

}  // namespace kelvaro

// The English texts are the catalogue's messages: a message without a
// translation is its own text, so the English wording is the source itself.
#include "CoreWords.h"

#include <array>
#include <vector>

#include "CalendarDate.h"
#include "CycleTables.h"
#include "PointLabels.h"
#include "SummaryTexts.h"
#include "Words.h"

namespace kelvaro::cli {
namespace {

// Words the core's indexes, codes, switches and explanation steps, in English or in the user's
// language as the Wording argument asks. The tables hold English messages that are looked up in
// the catalogue only when used, so one table serves both wordings. An explanation step takes the
// longest path: StepWords goes through its parts, ValueWords turns each value into text with the
// public functions for meridians, switches and points, and FilledIn sets the results into the
// part's phrase. Table positions are indexes that come from elsewhere, so reordering a table
// changes what is said.
constexpr std::array<const char*, 12> Meridians = {Untranslated("Lung"),
                                                   Untranslated("Spleen"),
                                                   Untranslated("Heart"),
                                                   Untranslated("Kidney"),
                                                   Untranslated("Liver"),
                                                   Untranslated("Pericardium"),
                                                   Untranslated("Large Intestine"),
                                                   Untranslated("Stomach"),
                                                   Untranslated("Small Intestine"),
                                                   Untranslated("Urinary Bladder"),
                                                   Untranslated("Gall Bladder"),
                                                   Untranslated("Triple Heater")};

// Monday comes first here, while the callers' numbers have Sunday as 0; WeekdayWords makes the
// shift.
constexpr std::array<const char*, 7> Weekdays = {
    Untranslated("Monday"),   Untranslated("Tuesday"), Untranslated("Wednesday"),
    Untranslated("Thursday"), Untranslated("Friday"),  Untranslated("Saturday"),
    Untranslated("Sunday")};

// Has to keep the order of Weekdays, since both are read with the same shift.
constexpr std::array<const char*, 7> ShortWeekdays = {
    Untranslated("Mon"), Untranslated("Tue"), Untranslated("Wed"), Untranslated("Thu"),
    Untranslated("Fri"), Untranslated("Sat"), Untranslated("Sun")};

// The side words as the core writes them (its CSV words), for the catalogue.
[[maybe_unused]] constexpr std::array<const char*, 4> SideWords = {
    Untranslated("left hand"), Untranslated("right hand"), Untranslated("palm"),
    Untranslated("back of the fingers")};

// The summary lines' labels and the meridian line's words as the core writes
// them (SummaryLabelOf, MeridianLinePrefix), for the catalogue; the windows
// say the same (ClassicLines).
[[maybe_unused]] constexpr std::array<const char*, 5> LineWords = {
    // Translators: the main window's summary lines read "Ad-year- Lung,Spleen":
    // two code letters, this label, the organs. Keep the dashes and the blank.
    Untranslated("-year- "), Untranslated("-month-"), Untranslated("-day- "),
    Untranslated("-time-"),
    // Translators: the picture window's line "meridian - Gall Bladder".
    Untranslated("meridian - ")};

// In the order of StepPhrase.
constexpr std::array<const char*, StepPhraseCount> Phrases = {
    Untranslated("clock: %1 in %2, UTC offset %3"),
    Untranslated("clock: %1 in this zone, UTC offset %2"),
    Untranslated(" (%1)"),
    Untranslated("; this reading does not occur"),
    Untranslated(", the clocks switch at %1"),
    Untranslated(" = %1"),
    Untranslated("; the first pass of a repeated reading"),
    Untranslated("; the second pass of a repeated reading"),
    Untranslated("longitude %1: 4 minutes per degree = %2 minutes"),
    Untranslated("equation of time at %1: %2 minutes"),
    Untranslated("true solar time: %1 (UTC %2 %3 minutes, rounded down)"),
    Untranslated("the sun's date %1 is not the clock's date %2, so the codes are those of %3"),
    Untranslated("year code: %1 is year %2 of the sixty-year cycle that starts in 2002, row %3 "
                 "of the year table: %4 (%5, %6)"),
    Untranslated("month code: %1 is month %2 counted from 2002-01, row %3 of the 60-row month "
                 "table: %4 (%5, %6)"),
    Untranslated("day code: %1 is %2 days after 2002-01-01; %2 modulo 60 = %3, row %4 of the "
                 "day table: %5 (%6, %7)"),
    Untranslated("hour code: %1 lies in the two-hour period %2"),
    Untranslated(" (both ends of the same date)"),
    Untranslated(", period %1 counted from 03:00-04:59 as 0; (12 x %2 + %1) modulo 60 = %3, row "
                 "%4 of the hour table: %5 (%6, %7), point digit %8"),
    Untranslated("point: %1 on the %2 meridian (hour branch %3, digit %4)"),
    Untranslated("hand: the day stem %1 is in the %2 half of the stems (A D E H L | B C F G K), "
                 "the hour branch %3 in the %4 half of the branches (a d e h l i | b c f g k j): "
                 "the same half, so a woman takes the right hand and a man the left"),
    Untranslated("hand: the day stem %1 is in the %2 half of the stems (A D E H L | B C F G K), "
                 "the hour branch %3 in the %4 half of the branches (a d e h l i | b c f g k j): "
                 "different halves, so a woman takes the left hand and a man the right"),
    Untranslated("side: the hour branch %1 is in the %2 half, so the palm"),
    Untranslated("side: the hour branch %1 is in the %2 half, so the back of the fingers"),
    Untranslated("woman: %1, %2 meridian"),
    Untranslated("man: %1, %2 meridian"),
    Untranslated("period: %1 to %2 (%3 to %4)"),
    Untranslated("period: %1 (%2 to %3)"),
    Untranslated("period: none, the reading does not occur"),
    Untranslated("next change: none before the end of 2061"),
    Untranslated("next change: %1 (%2), where the sun's date leaves 2002-2061"),
    Untranslated("next change: %1 (%2): hour %3"),
    Untranslated(" of %1"),
    Untranslated("; woman %1; man %2"),
    Untranslated("the date of %1 lies outside 2002-2061"),
    Untranslated("the true solar date of %1 lies outside 2002-2061"),
    Untranslated("%1 does not occur in %2, so the sun has no reading for it"),
    Untranslated("%1 does not occur in this zone, so the sun has no reading for it"),
};

// The English message is also the key of the catalogue, so it has to be passed exactly as it was
// marked; for English it is returned as it is.
std::string Worded(const char* message, Wording wording) {
    return std::string(wording == Wording::Translated ? Tr(message) : std::string_view(message));
}

// The pattern is translated first and filled afterwards, because a text with its values already in
// place would not be found in the catalogue. The values go by number, the first one to %1, so a
// translation can put them in another order.
std::string FilledIn(const char* message, const std::vector<std::string>& values, Wording wording) {
    return Filled(wording == Wording::Translated ? Tr(message) : std::string_view(message), values);
}

// Only 1 gives "first"; any other number reads as "second".
std::string HalfWords(std::int32_t half, Wording wording) {
    // Translators: "in the first half of the stems".
    return half == 1 ? Worded(Untranslated("first"), wording)
                     : Worded(Untranslated("second"), wording);
}

// Text values go through unchanged, so dates, codes and numbers have to arrive already formatted.
// The other kinds are worded here and follow the chosen wording.
std::string ValueWords(const StepValue& value, Wording wording) {
    switch (value.Kind) {
        case StepValueKind::Text:
            return value.Text;
        case StepValueKind::Meridian:
            return std::string(MeridianWords(value.Number, wording));
        case StepValueKind::Switch:
            return SwitchWords(value.Switch, wording);
        case StepValueKind::Point:
            return PointWords(value.Point, wording);
        case StepValueKind::Half:
            return HalfWords(value.Number, wording);
    }
    // Reached only by a kind without a case above, and gives whatever text the value carries.
    return value.Text;
}

}  // namespace

std::string_view MeridianWords(std::int32_t meridian, Wording wording) {
    // An index outside the table gives an empty text, so callers that append the name add nothing
    // instead of reading past the end.
    if (meridian < 0 || meridian >= static_cast<std::int32_t>(Meridians.size())) return {};
    const char* name = Meridians[static_cast<std::size_t>(meridian)];
    return wording == Wording::Translated ? Tr(name) : std::string_view(name);
}

// Finds the index of the core's English name and words that index, so Meridians has to keep the
// same order as CycleTables::MeridianNames. A name that is not found comes back untranslated, as a
// view of the caller's own characters, which must outlive the result.
std::string_view MeridianWordsOf(std::string_view englishName, Wording wording) {
    for (std::size_t i = 0; i < CycleTables::MeridianNames.size(); ++i) {
        if (CycleTables::MeridianNames[i] == englishName) {
            return MeridianWords(static_cast<std::int32_t>(i), wording);
        }
    }
    return englishName;
}

std::string_view WeekdayWords(std::int32_t weekday, Wording wording) {
    // Turns a week starting with Sunday as 0 into one starting with Monday as 0: 1 gives 7 % 7 =
    // 0, Monday, and 0 gives 6, Sunday. A 7 also gives Sunday, as 13 % 7 = 6. Numbers below -6
    // must not be passed: the remainder would be negative and the index would land far outside the
    // table.
    const char* name = Weekdays[static_cast<std::size_t>((weekday + 6) % 7)];
    return wording == Wording::Translated ? Tr(name) : std::string_view(name);
}

std::string_view ShortWeekdayWords(std::int32_t weekday, Wording wording) {
    const char* name = ShortWeekdays[static_cast<std::size_t>((weekday + 6) % 7)];
    return wording == Wording::Translated ? Tr(name) : std::string_view(name);
}

std::string_view HandWords(const ActivePoint& point, Wording wording) {
    // The core's words are literals, so their text ends where the view does.
    const std::string_view hand = HandText(point);
    return wording == Wording::Translated ? Tr(hand.data()) : hand;
}

std::string_view FaceWords(const ActivePoint& point, Wording wording) {
    const std::string_view face = FaceText(point);
    // Tr gets only the pointer, so the condition noted in HandWords applies to the face words too:
    // the view must end where its literal ends.
    return wording == Wording::Translated ? Tr(face.data()) : face;
}

// Puts together the code's first two letters, the label of the line and the organs of both
// letters. With "Ad" on the year line, the A adds "Lung," and the d adds "Spleen". A code of one
// letter ends after the comma, and an empty code leaves the label alone.
std::string SummaryLineWords(std::string_view code, std::size_t line, Wording wording) {
    std::string text(code.substr(0, 2));
    const std::string_view label = SummaryLabelOf(line);
    // The label is copied to give Tr a terminated text. A message without a translation comes back
    // as itself, so the result may point into that copy, which lives only until the end of this
    // statement; the appending has to stay in the same one.
    text += wording == Wording::Translated ? Tr(std::string(label).c_str()) : label;
    // As AppendOrganNames with mode 2: the first letter's organ and ",", then
    // the second letter's; an unknown letter names none.
    if (!code.empty()) {
        // The comma belongs to the first organ, so an unknown first letter leaves neither a name
        // nor a stray comma before the second.
        if (const auto first = MeridianOfLetter(code[0])) {
            text += MeridianWords(*first, wording);
            text += ',';
        }
    }
    if (code.size() >= 2) {
        if (const auto second = MeridianOfLetter(code[1])) text += MeridianWords(*second, wording);
    }
    return text;
}

std::string MeridianLineWords(std::int32_t meridian, Wording wording) {
    // As with the summary label, the temporary copy lasts just long enough for the string to be
    // built from it. A meridian outside the table leaves the prefix standing alone.
    std::string text(wording == Wording::Translated ? Tr(std::string(MeridianLinePrefix).c_str())
                                                    : MeridianLinePrefix);
    text += MeridianWords(meridian, wording);
    return text;
}

// English is left to the core's own summary. The translated form joins label, hand and face with
// commas here, and the label stays as it is in every language.
std::string PointWords(const ActivePoint& point, Wording wording) {
    if (wording == Wording::English) return PointSummary(point);
    std::string text(LabelOf(point.PointIndex));
    text += ", ";
    text += HandWords(point, wording);
    text += ", ";
    text += FaceWords(point, wording);
    return text;
}

std::string SwitchWords(const ClockSwitch& change, Wording wording) {
    std::vector<std::string> values{MinuteString(change.At.Minute)};
    // The date is named only when the switch falls on another date than the one being described.
    // It goes in as the second value and moves the span from %2 and %3 to %3 and %4, so the same
    // flag must also choose the pattern. With a switch at 00:00 on the next date and a span of
    // 23:00-23:59, the values are 00:00, that date, 23:00 and 23:59.
    const bool otherDate = change.At.Date != change.Date;
    if (otherDate) values.push_back(DateString(change.At.Date));
    values.push_back(MinuteString(change.First));
    values.push_back(MinuteString(change.Last));
    const char* pattern =
        change.Forward
            ? (otherDate ? Untranslated("clocks go forward at %1 on %2: %3-%4 does not occur")
                         : Untranslated("clocks go forward at %1: %2-%3 does not occur"))
            : (otherDate ? Untranslated("clocks go back at %1 on %2: %3-%4 occurs twice")
                         : Untranslated("clocks go back at %1: %2-%3 occurs twice"));
    return FilledIn(pattern, values, wording);
}

std::string StepWords(const ExplanationStep& step, Wording wording) {
    std::string line;
    // Parts are joined with nothing between them: phrases that continue a line bring their own
    // leading semicolon, comma or blank, so their order has to be kept.
    for (const StepPart& part : step) {
        std::vector<std::string> values;
        values.reserve(part.Values.size());
        for (const StepValue& value : part.Values) values.push_back(ValueWords(value, wording));
        // The phrase's number is the index into Phrases. A text left out of that table still
        // compiles: those after it move up one place and the last entry becomes a null pointer. A
        // new StepPhrase therefore needs its text at the matching position.
        line += FilledIn(Phrases[static_cast<std::size_t>(part.Phrase)], values, wording);
    }
    return line;
}

}  // namespace kelvaro::cli

// The YEAR, MONTH, DAY and TIME steps. Each works on a copy of what it may
// change and stores into the state only on acceptance, so a rejected or failed
// step leaves every accepted value and code as it was.
#include "EntrySteps.h"

#include "CycleCodes.h"
#include "TextToInteger.h"

#include <algorithm>
#include <vector>

namespace kelvaro {
namespace {

constexpr std::string_view YearRangeMessage = "Invalid YEAR, year range: 2002-2061";
constexpr std::string_view MonthRangeMessage = "Invalid MONTH, month range: 1-12";
constexpr std::string_view DayRangeMessage = "Invalid DAY, day range: 1-";
// The closing parenthesis is part of the message the program has always shown.
constexpr std::string_view HourRangeMessage = "Invalid HOUR, hours range: 00-23)";
constexpr std::string_view MinutesRangeMessage = "Invalid MINUTES, minutes range: 00-59";

StepReturn OutOfRange(std::string message, EntryField field, std::optional<std::string> shown,
                      std::int32_t lastDay = 0) {
    return {{StepResult::OutOfRange, std::move(message), field, lastDay, {}}, std::move(shown)};
}

StepReturn NotAnInteger(std::string_view text, std::optional<std::string> shown) {
    return {{StepResult::NotAnInteger, NotAnIntegerMessage(text), EntryField::None, 0,
             std::string(text)},
            std::move(shown)};
}

std::string_view NowTextPart(const CalculationState& state, std::size_t position,
                             std::size_t length) {
    const std::string_view now = state.NowText;
    if (position >= now.size()) return {};
    return now.substr(position, length);
}

// The shared frame of YEAR, MONTH and DAY: default for an empty box, then the
// conversion of the whole text. On success the value is returned and the
// caller does the range test.
struct ConvertedEntry {
    std::optional<std::int32_t> Value;
    std::optional<std::string> ShownText;
};

ConvertedEntry ConvertEntry(CalculationState& state, std::string_view boxText,
                            std::string_view defaultText) {
    ConvertedEntry entry;
    state.EntryText = defaultText;
    if (boxText.empty()) {
        entry.ShownText = state.EntryText;
    } else {
        state.EntryText = boxText;
    }
    entry.Value = TextToInteger(state.EntryText);
    return entry;
}

// A day can only be accepted once a year and a month are; before that no day
// fits (the window never asks, but the operation stays safe when called out of
// order).
std::int32_t DayLimit(const CalculationState& state) {
    if (state.Year < FirstYear || state.Year > LastYear || state.Month < 1 || state.Month > 12) {
        return 0;
    }
    return MonthLength(state.Year, state.Month);
}

// The time is normalised in a row of character places, at least six long.
// EndMark stands for the terminating zero of the original text row, so a
// NUL byte typed into the box is just another character that fails.
constexpr int EndMark = -1;

// The default time laid into the places, the box text over it, and the
// separator put in place 2.
std::vector<int> TimePlaces(const CalculationState& state, std::string_view boxText) {
    std::vector<int> places(std::max<std::size_t>(6, boxText.size() + 1), EndMark);
    const std::string_view defaultTime = NowTextPart(state, 11, 5);
    for (std::size_t i = 0; i < defaultTime.size(); ++i) {
        places[i] = static_cast<unsigned char>(defaultTime[i]);
    }
    places[defaultTime.size()] = EndMark;
    if (!boxText.empty()) {
        // The box text and its end mark go over the default; places behind the
        // end mark keep the default's characters, so "9" and "12" still carry
        // the default minutes in places 3 and 4.
        for (std::size_t i = 0; i < boxText.size(); ++i) {
            places[i] = static_cast<unsigned char>(boxText[i]);
        }
        places[boxText.size()] = EndMark;
    }
    // A digit in place 2 means the text has no separator ("1230"): shift it
    // and the digit behind it one place right. This is also why "9:30" fails:
    // its '3' moves into the minutes and the hours become "9:".
    if (places[2] >= '0' && places[2] <= '9') {
        places[4] = places[3];
        places[3] = places[2];
    }
    places[2] = ':';
    return places;
}

// The characters from the first place up to the end mark.
std::string PlacesText(const std::vector<int>& places) {
    std::string text;
    for (std::size_t i = 0; i < places.size() && places[i] != EndMark; ++i) {
        text += static_cast<char>(places[i]);
    }
    return text;
}

}  // namespace

void RefreshNowText(CalculationState& state, const LocalClock& clock) {
    state.NowText = FormatNowText(clock());
}

StepReturn EnterYear(CalculationState& state, std::string_view boxText, const LocalClock& clock) {
    RefreshNowText(state, clock);
    auto entry = ConvertEntry(state, boxText, NowTextPart(state, 0, 4));
    if (!entry.Value) return NotAnInteger(state.EntryText, std::move(entry.ShownText));
    if (*entry.Value < FirstYear || *entry.Value > LastYear) {
        return OutOfRange(std::string(YearRangeMessage), EntryField::Year,
                          std::move(entry.ShownText));
    }
    state.Year = *entry.Value;
    return {{}, std::move(entry.ShownText)};
}

StepReturn EnterYear(CalculationState& state, std::string_view boxText) {
    return EnterYear(state, boxText, ProcessReadings(SystemUtcNow));
}

StepReturn EnterMonth(CalculationState& state, std::string_view boxText) {
    auto entry = ConvertEntry(state, boxText, NowTextPart(state, 5, 2));
    if (!entry.Value) return NotAnInteger(state.EntryText, std::move(entry.ShownText));
    if (*entry.Value < 1 || *entry.Value > 12) {
        return OutOfRange(std::string(MonthRangeMessage), EntryField::Month,
                          std::move(entry.ShownText));
    }
    state.Month = *entry.Value;
    return {{}, std::move(entry.ShownText)};
}

StepReturn EnterDay(CalculationState& state, std::string_view boxText) {
    auto entry = ConvertEntry(state, boxText, NowTextPart(state, 8, 2));
    if (!entry.Value) return NotAnInteger(state.EntryText, std::move(entry.ShownText));
    const std::int32_t limit = DayLimit(state);
    if (*entry.Value < 1 || *entry.Value > limit) {
        return OutOfRange(std::string(DayRangeMessage) + IntegerToText(limit), EntryField::Day,
                          std::move(entry.ShownText), limit);
    }
    state.Day = *entry.Value;
    ComputeYearPair(state);
    ComputeMonthPair(state);
    ComputeDayPair(state);
    return {{}, std::move(entry.ShownText)};
}

StepReturn EnterTime(CalculationState& state, std::string_view boxText) {
    std::vector<int> places = TimePlaces(state, boxText);
    std::string shown = PlacesText(places);

    places[2] = EndMark;
    const std::string hoursText = PlacesText(places);
    const auto hours = TextToInteger(hoursText);
    state.EntryText = hoursText;
    if (!hours) return NotAnInteger(hoursText, std::move(shown));
    state.Hours = *hours;

    places[0] = places[3];
    places[1] = places[4];
    const std::string minutesText = PlacesText(places);
    const auto minutes = TextToInteger(minutesText);
    state.EntryText = minutesText;
    if (!minutes) return NotAnInteger(minutesText, std::move(shown));
    state.Minutes = *minutes;

    // Both conversions come before either range test.
    if (state.Hours < 0 || state.Hours > 23) {
        return OutOfRange(std::string(HourRangeMessage), EntryField::Hours, std::move(shown));
    }
    if (state.Minutes < 0 || state.Minutes > 59) {
        return OutOfRange(std::string(MinutesRangeMessage), EntryField::Minutes, std::move(shown));
    }
    state.MinuteOfDay = 60 * state.Hours + state.Minutes;
    ComputeHourCode(state);
    return {{}, std::move(shown)};
}

void ComputeYearPair(CalculationState& state) {
    const std::int32_t entry = YearEntryOf(state.Year);
    state.YearOffset = 2 * entry;
    state.YearPair = YearPairAt(entry);
}

void ComputeMonthPair(CalculationState& state) {
    const std::int32_t entry = MonthEntryOf(state.Year, state.Month);
    state.MonthOffset = 2 * entry;
    state.MonthPair = MonthPairAt(entry);
}

void ComputeDayPair(CalculationState& state) {
    const std::int32_t entry = DayEntryOf(state.Year, state.Month, state.Day);
    state.DayCount = 2 * entry;
    state.DayPair = DayPairAt(entry);
}

void ComputeHourCode(CalculationState& state) {
    state.DoubleHour = DoubleHourOf(state.MinuteOfDay);
    const std::int32_t entry = HourEntryOf(state.DayCount / 2, state.DoubleHour);
    state.HourCodeOffset = 3 * entry;
    state.HourCodeText = HourCodeAt(entry);
}

}  // namespace kelvaro

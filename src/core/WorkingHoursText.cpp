// A small hand-made reader: the grammar is three separators deep, and each
// problem must keep the exact part the user typed.
#include "WorkingHoursText.h"

#include "CalendarDate.h"

#include <algorithm>
#include <array>

namespace kelvaro {
namespace {

// Indexed as WorkingWeek::Days is, Monday at 0, so one index serves for both reading and writing.
constexpr std::array<std::string_view, DaysPerWeek> DayCodes{"mon", "tue", "wed", "thu",
                                                             "fri", "sat", "sun"};

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Keeps empty parts, so there is always at least one: "a;;b" gives "a", "" and "b", and an empty
// text gives one empty part. Callers decide whether a blank part is an error. The parts are views
// into `text` and own nothing.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(Trimmed(text.substr(0, at)));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

std::optional<std::size_t> DayIndex(std::string_view text) {
    if (text.size() != 3) return std::nullopt;
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (std::size_t i = 0; i < DayCodes.size(); ++i) {
        if (DayCodes[i] == lower) return i;
    }
    return std::nullopt;
}

// "9:00", "09:00", "24:00".
std::optional<std::int32_t> ReadClock(std::string_view text) {
    const std::size_t colon = text.find(':');
    // One or two digits before the colon and exactly two after it; the length check also makes the
    // two reads past the colon stay inside the text.
    if (colon == std::string_view::npos || colon == 0 || colon > 2 || text.size() != colon + 3) {
        return std::nullopt;
    }
    std::int32_t hours = 0;
    for (const char c : text.substr(0, colon)) {
        if (c < '0' || c > '9') return std::nullopt;
        hours = hours * 10 + (c - '0');
    }
    const char tens = text[colon + 1];
    const char ones = text[colon + 2];
    if (tens < '0' || tens > '5' || ones < '0' || ones > '9') return std::nullopt;
    const std::int32_t minute = hours * 60 + (tens - '0') * 10 + (ones - '0');
    // "24:00" is 1440 and passes, "24:01" is 1441 and does not. Whether 24:00 may stand at this
    // place is left to the caller.
    if (minute > MinutesPerDay) return std::nullopt;
    return minute;
}

// Copies the part, since the views point into the caller's text and the result may outlive it.
HoursReading Failed(HoursProblem problem, std::string_view part) {
    return {std::nullopt, problem, std::string(part)};
}

// A range with the words it was typed as, kept so that an overlap found later can still quote
// them.
struct TypedRange {
    ClockRange Range;
    std::string_view Text;
};

// The ranges of a group into each of its days; the week is checked for
// overlaps once all groups are in.
std::optional<HoursReading> ReadRanges(std::string_view text, const std::vector<std::size_t>& days,
                                       std::array<std::vector<TypedRange>, DaysPerWeek>& into) {
    // An empty result means success. A trailing comma leaves an empty item, which has no dash and
    // so is a BadRange.
    for (const std::string_view item : Split(text, ',')) {
        const std::size_t dash = item.find('-');
        if (dash == std::string_view::npos) return Failed(HoursProblem::BadRange, item);
        const auto first = ReadClock(Trimmed(item.substr(0, dash)));
        const auto end = ReadClock(Trimmed(item.substr(dash + 1)));
        if (!first || !end || *first == MinutesPerDay) return Failed(HoursProblem::BadRange, item);
        // A range cannot cross midnight: "22:00-02:00" is 1320 to 120 and stops here.
        if (*end <= *first) return Failed(HoursProblem::EndsBeforeStart, item);
        for (const std::size_t day : days) into[day].push_back({{*first, *end}, item});
    }
    return std::nullopt;
}

std::optional<HoursReading> ReadGroup(std::string_view group,
                                      std::array<std::vector<TypedRange>, DaysPerWeek>& into) {
    // The first blank ends the days, so a day list must be typed without blanks, while the ranges
    // after it may have them around commas and dashes.
    const std::size_t blank = group.find_first_of(" \t");
    const std::string_view dayText = group.substr(0, blank);
    const std::string_view rangeText =
        blank == std::string_view::npos ? std::string_view{} : Trimmed(group.substr(blank));
    std::vector<std::size_t> days;
    for (const std::string_view item : Split(dayText, ',')) {
        const std::size_t dash = item.find('-');
        const auto first = DayIndex(item.substr(0, dash));
        const auto last = dash == std::string_view::npos ? first : DayIndex(item.substr(dash + 1));
        if (!first || !last) return Failed(HoursProblem::UnknownDay, item);
        // "sat-mon" runs over the end of the week.
        for (std::size_t day = *first;; day = (day + 1) % DaysPerWeek) {
            // Days go in as often as they are named: "mon-wed,tue" holds Tuesday twice, so its
            // ranges are added twice and Checked reports them as overlapping.
            days.push_back(day);
            if (day == *last) break;
        }
    }
    if (rangeText.empty()) return Failed(HoursProblem::NoRanges, group);
    return ReadRanges(rangeText, days, into);
}

// Runs after all groups are read, because two groups may name the same day. Once sorted by start,
// comparing each range with the one before it is enough, as the earlier ones are already known to
// be apart. 09:00-12:00 and 12:00-14:00 touch and pass.
HoursReading Checked(std::array<std::vector<TypedRange>, DaysPerWeek>& typed) {
    WorkingWeek week;
    for (std::size_t day = 0; day < DaysPerWeek; ++day) {
        std::vector<TypedRange>& ranges = typed[day];
        std::stable_sort(
            ranges.begin(), ranges.end(),
            [](const TypedRange& a, const TypedRange& b) { return a.Range.First < b.Range.First; });
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            if (i > 0 && ranges[i].Range.First < ranges[i - 1].Range.End) {
                std::string part(ranges[i - 1].Text);
                part += ", ";
                part += ranges[i].Text;
                return Failed(HoursProblem::Overlaps, part);
            }
            week.Days[day].push_back(ranges[i].Range);
        }
    }
    return {week, HoursProblem::None, {}};
}

}  // namespace

HoursReading ReadWorkingHours(std::string_view text) {
    std::array<std::vector<TypedRange>, DaysPerWeek> typed;
    for (const std::string_view group : Split(text, ';')) {
        if (group.empty()) continue;  // "mon 09:00-12:00;" ends with a blank group
        if (auto failure = ReadGroup(group, typed)) return std::move(*failure);
    }
    HoursReading reading = Checked(typed);
    // A text of blanks and semicolons alone gets this far without a failure, but it names no
    // hours.
    if (reading.Week && reading.Week->Empty()) return Failed(HoursProblem::Empty, text);
    return reading;
}

// Unlike a whole week, no ranges is a valid answer here: a blank text gives an empty week and no
// problem.
HoursReading ReadDayRanges(std::string_view text) {
    std::array<std::vector<TypedRange>, DaysPerWeek> typed;
    if (!Trimmed(text).empty()) {
        if (auto failure = ReadRanges(Trimmed(text), {0}, typed)) return std::move(*failure);
    }
    return Checked(typed);
}

std::string ClockRangeText(const ClockRange& range) {
    std::string text;
    AppendMinuteOfDay(text, range.First);
    text += '-';
    // 1440 lies past the day's last minute, so it is written out in the form ReadClock accepts.
    if (range.End == MinutesPerDay) {
        text += "24:00";
    } else {
        AppendMinuteOfDay(text, range.End);
    }
    return text;
}

std::string DayRangesText(const std::vector<ClockRange>& ranges) {
    std::string text;
    for (const ClockRange& range : ranges) {
        if (!text.empty()) text += ',';
        text += ClockRangeText(range);
    }
    return text;
}

// Only neighbouring days are joined: if Monday and Wednesday match but Tuesday differs, three
// groups result. Days without ranges form runs too, which are passed over, so an empty week gives
// an empty text.
std::string WorkingHoursText(const WorkingWeek& week) {
    std::string text;
    std::size_t day = 0;
    while (day < DaysPerWeek) {
        std::size_t last = day;
        while (last + 1 < DaysPerWeek && week.Days[last + 1] == week.Days[day]) ++last;
        if (!week.Days[day].empty()) {
            if (!text.empty()) text += "; ";
            text += DayCodes[day];
            if (last > day) {
                text += '-';
                text += DayCodes[last];
            }
            text += ' ';
            text += DayRangesText(week.Days[day]);
        }
        day = last + 1;
    }
    return text;
}

}  // namespace kelvaro

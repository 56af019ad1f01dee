// The text is read left to right into the standard and summer offsets and
// the two changes; the table is then made by asking, at every instant where
// the answer may change (each change of each year, each new year in UTC),
// whether summer time holds, the way glibc decides it: both changes of the
// instant's UTC year, and summer between them (or outside them, on the
// southern half of the world).
#include "PosixZoneRule.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace kelvaro {

namespace {

constexpr std::int64_t Hour = 3600;

struct Change {
    enum class Kind { Julian, ZeroBased, MonthWeekDay } Form = Kind::MonthWeekDay;
    int Day = 0;  // Julian 1..365, zero-based 0..365, or the weekday 0..6
    int Month = 0;
    int Week = 0;
    std::int64_t Seconds = 2 * Hour;  // local time of day of the change
};

struct Rule {
    std::string StandardName;
    std::int64_t Standard = 0;  // seconds east of UTC
    std::optional<std::string> SummerName;
    std::int64_t Summer = 0;
    Change Starts;  // into summer time, in standard time
    Change Ends;    // out of it, in summer time
};

[[noreturn]] void Refuse(std::string_view rule) {
    throw std::invalid_argument("not a POSIX TZ rule: " + std::string(rule));
}

class Reader {
 public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ == text_.size(); }
    bool Take(char c) {
        if (!AtEnd() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }

    // Letters, or <...> of letters, digits, '+' and '-'; three at least.
    std::optional<std::string> Name() {
        const std::size_t start = at_;
        if (Take('<')) {
            while (!AtEnd() && (std::isalnum(static_cast<unsigned char>(Peek())) != 0 ||
                                Peek() == '+' || Peek() == '-')) {
                ++at_;
            }
            const std::size_t length = at_ - start - 1;
            if (!Take('>') || length < 3) return std::nullopt;
            return std::string(text_.substr(start + 1, length));
        }
        while (!AtEnd() && std::isalpha(static_cast<unsigned char>(Peek())) != 0) ++at_;
        if (at_ - start < 3) return std::nullopt;
        return std::string(text_.substr(start, at_ - start));
    }

    // A number of decimal digits; none when there is none.
    std::optional<std::int64_t> Number() {
        if (AtEnd() || std::isdigit(static_cast<unsigned char>(Peek())) == 0) return std::nullopt;
        std::int64_t value = 0;
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(Peek())) != 0) {
            value = std::min<std::int64_t>(value * 10 + (Peek() - '0'), 1000000);
            ++at_;
        }
        return value;
    }

    // hh[:mm[:ss]], each part capped (at `hours`, 59, 59) as glibc does.
    std::optional<std::int64_t> Clock(std::int64_t hours) {
        const std::optional<std::int64_t> hh = Number();
        if (!hh) return std::nullopt;
        std::int64_t mm = 0;
        std::int64_t ss = 0;
        if (Take(':')) {
            mm = Number().value_or(0);
            if (Take(':')) ss = Number().value_or(0);
        }
        return std::min(*hh, hours) * Hour + std::min<std::int64_t>(mm, 59) * 60 +
               std::min<std::int64_t>(ss, 59);
    }

    // An offset as written ("5" is five hours west), as seconds east.
    std::optional<std::int64_t> Offset() {
        const bool east = Take('-');
        if (!east) Take('+');
        const std::optional<std::int64_t> clock = Clock(24);
        if (!clock) return std::nullopt;
        return east ? *clock : -*clock;
    }

    std::optional<Change> ChangeRule() {
        Change change;
        if (Take('J')) {
            change.Form = Change::Kind::Julian;
            const std::optional<std::int64_t> day = Number();
            if (!day || *day < 1 || *day > 365) return std::nullopt;
            change.Day = static_cast<int>(*day);
        } else if (Take('M')) {
            const std::optional<std::int64_t> month = Number();
            if (!month || *month < 1 || *month > 12 || !Take('.')) return std::nullopt;
            const std::optional<std::int64_t> week = Number();
            if (!week || *week < 1 || *week > 5 || !Take('.')) return std::nullopt;
            const std::optional<std::int64_t> day = Number();
            if (!day || *day > 6) return std::nullopt;
            change.Month = static_cast<int>(*month);
            change.Week = static_cast<int>(*week);
            change.Day = static_cast<int>(*day);
        } else {
            change.Form = Change::Kind::ZeroBased;
            const std::optional<std::int64_t> day = Number();
            if (!day || *day > 365) return std::nullopt;
            change.Day = static_cast<int>(*day);
        }
        if (Take('/')) {
            const bool negative = Take('-');
            if (!negative) Take('+');
            const std::optional<std::int64_t> clock = Clock(167);
            if (!clock) return std::nullopt;
            change.Seconds = negative ? -*clock : *clock;
        }
        return change;
    }

 private:
    std::string_view text_;
    std::size_t at_ = 0;
};

Rule ReadRule(std::string_view text) {
    Reader reader(text);
    Rule rule;
    const std::optional<std::string> standardName = reader.Name();
    const std::optional<std::int64_t> standard = reader.Offset();
    if (!standardName || !standard) Refuse(text);
    rule.StandardName = *standardName;
    rule.Standard = *standard;
    if (reader.AtEnd()) return rule;
    rule.SummerName = reader.Name();
    if (!rule.SummerName) Refuse(text);
    const char next = reader.Peek();
    const std::optional<std::int64_t> summer =
        next == ',' || next == '\0' ? std::optional<std::int64_t>(rule.Standard + Hour)
                                    : reader.Offset();
    if (!summer) Refuse(text);
    rule.Summer = *summer;
    if (reader.AtEnd()) {
        // No rules: those of the United States since 2007, glibc's own default.
        rule.Starts = Change{Change::Kind::MonthWeekDay, 0, 3, 2, 2 * Hour};
        rule.Ends = Change{Change::Kind::MonthWeekDay, 0, 11, 1, 2 * Hour};
        return rule;
    }
    if (!reader.Take(',')) Refuse(text);
    const std::optional<Change> starts = reader.ChangeRule();
    if (!starts || !reader.Take(',')) Refuse(text);
    const std::optional<Change> ends = reader.ChangeRule();
    if (!ends || !reader.AtEnd()) Refuse(text);
    rule.Starts = *starts;
    rule.Ends = *ends;
    return rule;
}

bool IsLeap(std::int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Days since 1970-01-01 of a date (proleptic Gregorian).
std::int64_t DaysOf(std::int64_t year, std::int64_t month, std::int64_t day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yoe = year - era * 400;
    const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::int64_t YearOfSeconds(std::int64_t seconds) {
    const std::int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    std::int64_t year = 1970 + days / 366;
    while (DaysOf(year + 1, 1, 1) <= days) ++year;
    while (DaysOf(year, 1, 1) > days) --year;
    return year;
}

// The instant (seconds since 1970 UTC) of a change in `year`, its local
// time read with `offset`.
std::int64_t ChangeInstant(const Change& change, std::int64_t year, std::int64_t offset) {
    std::int64_t day = 0;  // days since 1970 of the change's date
    switch (change.Form) {
        case Change::Kind::Julian:
            // February 29 is never counted.
            day = DaysOf(year, 1, 1) + change.Day - 1 + (IsLeap(year) && change.Day >= 60 ? 1 : 0);
            break;
        case Change::Kind::ZeroBased:
            day = DaysOf(year, 1, 1) + change.Day;
            break;
        case Change::Kind::MonthWeekDay: {
            const std::int64_t first = DaysOf(year, change.Month, 1);
            const std::int64_t weekday = ((first + 4) % 7 + 7) % 7;  // 1970-01-01 was a Thursday
            day = first + (change.Day - weekday + 7) % 7 + 7 * (change.Week - 1);
            const std::int64_t next =
                change.Month == 12 ? DaysOf(year + 1, 1, 1) : DaysOf(year, change.Month + 1, 1);
            while (day >= next) day -= 7;  // week 5: the last such day
            break;
        }
    }
    return day * 86400 + change.Seconds - offset;
}

bool SummerAt(const Rule& rule, std::int64_t instant) {
    const std::int64_t year = YearOfSeconds(instant);
    const std::int64_t starts = ChangeInstant(rule.Starts, year, rule.Standard);
    const std::int64_t ends = ChangeInstant(rule.Ends, year, rule.Summer);
    return starts > ends ? instant < ends || instant >= starts
                         : instant >= starts && instant < ends;
}

std::int64_t FloorDiv(std::int64_t value, std::int64_t by) {
    return value >= 0 ? value / by : -((-value + by - 1) / by);
}

}  // namespace

std::vector<TableOffset> OffsetsOfPosixRule(const std::string& text) {
    const Rule rule = ReadRule(text);
    const auto offset = [&rule](bool summer) {
        return TableOffset{
            0, static_cast<std::int32_t>(FloorDiv(summer ? rule.Summer : rule.Standard, 60)),
            summer, summer ? *rule.SummerName : rule.StandardName};
    };
    if (!rule.SummerName) return {offset(false)};
    // The range of ZoneOffsetTable.h, as whole minutes.
    constexpr std::int64_t FirstYear = 2001;
    constexpr std::int64_t LastYear = 2062;
    std::vector<std::int64_t> breaks;
    for (std::int64_t year = FirstYear; year <= LastYear; ++year) {
        breaks.push_back(DaysOf(year, 1, 1) * 86400);
        breaks.push_back(ChangeInstant(rule.Starts, year, rule.Standard));
        breaks.push_back(ChangeInstant(rule.Ends, year, rule.Summer));
    }
    std::vector<std::int64_t> minutes;
    for (const std::int64_t at : breaks) minutes.push_back(-FloorDiv(-at, 60));  // rounded up
    std::sort(minutes.begin(), minutes.end());
    std::vector<TableOffset> offsets;
    for (const std::int64_t minute : minutes) {
        const bool summer = SummerAt(rule, minute * 60);
        if (offsets.empty() || offsets.back().Daylight != summer) {
            TableOffset next = offset(summer);
            next.FromMinute = offsets.empty() ? 0 : minute;
            offsets.push_back(next);
        }
    }
    return offsets;
}

}  // namespace kelvaro

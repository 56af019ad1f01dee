// Parsing by hand, digit by digit: the form is fixed and both programs must
// read it alike. The offset is checked against the zone's own passes of the
// reading, so an offset the zone never uses there is caught as well.
#include "NowEntry.h"

#include "CalendarDate.h"
#include "Timeline.h"

namespace kelvaro {

namespace {

// Takes digits only, so a sign or blank inside a field fails. An empty text would give 0 and a
// long one could overflow; the callers pass slices of two or four characters, at most 9999.
std::optional<std::int32_t> Digits(std::string_view text) {
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "+HH:MM" or "-HH:MM".
std::optional<std::int32_t> OffsetOf(std::string_view text) {
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') {
        return std::nullopt;
    }
    // The size test above guarantees that both slices are complete.
    const auto hours = Digits(text.substr(1, 2));
    const auto minutes = Digits(text.substr(4, 2));
    if (!hours || !minutes || *hours > 23 || *minutes > 59) return std::nullopt;
    const std::int32_t offset = *hours * 60 + *minutes;
    // The sign applies to hours and minutes together: "-03:30" is -(3 * 60 + 30) = -210, not -150.
    return text[0] == '-' ? -offset : offset;
}

std::string ReadingText(const NowEntry& entry) {
    const LocalDateTime& reading = entry.Reading;
    std::string text;
    AppendDate(text, {reading.Year, reading.Month, reading.Day});
    text += ' ';
    AppendClock(text, reading.Hour, reading.Minute);
    // Tests whether an offset was given, not its value, so a typed "+00:00" is written too.
    if (entry.Offset) text += OffsetText(*entry.Offset);
    return text;
}

// The English of a refusal, from its facts.
std::string NotInZone(const NowInstant& refused, const ZoneRules& zone) {
    std::string text = "--now: " + refused.Reading;
    text += " does not occur in ";
    // Both arms are made string views so that the conditional has a single type.
    text += zone.Name().empty() ? std::string_view("this zone") : std::string_view(zone.Name());
    text += " (";
    if (refused.Refusal == NowRefusal::Skipped) {
        text += "the clocks skip it";
    } else {
        // InstantOfNowEntry hands over one offset, or two where the clocks repeat the reading; the
        // wording follows that count.
        text += refused.Offsets.size() == 2 ? "its offsets at that reading are "
                                            : "its offset at that reading is ";
        for (std::size_t i = 0; i < refused.Offsets.size(); ++i) {
            if (i > 0) text += " and ";
            text += OffsetText(refused.Offsets[i]);
        }
    }
    text += ')';
    return text;
}

// Refusal keeps its default None, and the texts stay empty.
NowInstant Accepted(UtcInstant instant) {
    NowInstant accepted;
    accepted.Instant = instant;
    return accepted;
}

// NotInZone builds its sentence from the fields of refused, so Refusal, Reading and Offsets must
// be set before Error.
NowInstant Refused(const NowEntry& entry, const ZoneRules& zone, NowRefusal refusal,
                   std::vector<std::int32_t> offsets) {
    NowInstant refused;
    refused.Refusal = refusal;
    refused.Reading = ReadingText(entry);
    refused.Offsets = std::move(offsets);
    refused.Error = NotInZone(refused, zone);
    return refused;
}

}  // namespace

// The fields sit at fixed places: year 0-3, month 5-6, day 8-9, hour 11-12, minute 14-15. The
// length is tested first because the separators are then read by index.
std::optional<NowEntry> ParseNowEntry(std::string_view text) {
    if (text.size() < 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':') {
        return std::nullopt;
    }
    const auto year = Digits(text.substr(0, 4));
    const auto month = Digits(text.substr(5, 2));
    const auto day = Digits(text.substr(8, 2));
    const auto hour = Digits(text.substr(11, 2));
    const auto minute = Digits(text.substr(14, 2));
    if (!year || !month || !day || !hour || !minute) return std::nullopt;
    // The day gets only its lower bound here; its upper bound depends on the month and comes from
    // the round trip below. The month must be checked before the date is converted.
    if (*month < 1 || *month > 12 || *day < 1 || *hour > 23 || *minute > 59) return std::nullopt;
    // A day the month lacks (02-30) comes back as another date.
    const CalendarDate date{*year, *month, *day};
    if (DateOfEpochDay(EpochDayOf(date)) != date) return std::nullopt;
    NowEntry entry{{*year, *month, *day, *hour, *minute}, std::nullopt};
    // Whatever follows the minute must be a complete offset, so even one trailing blank is
    // refused. The test after OffsetOf keeps a malformed offset from passing as one not given.
    if (text.size() > 16) {
        entry.Offset = OffsetOf(text.substr(16));
        if (!entry.Offset) return std::nullopt;
    }
    return entry;
}

// Looks up the passes at which the zone shows the reading, then picks one by the offset. If 02:30
// occurs first at +02:00 and again at +01:00, an entry with offset 60 fails against 120 and takes
// the second pass.
NowInstant InstantOfNowEntry(const NowEntry& entry, const ZoneRules& zone) {
    const LocalDateTime& reading = entry.Reading;
    const std::int64_t minute = ReadingMinuteOf({reading.Year, reading.Month, reading.Day},
                                                reading.Hour * 60 + reading.Minute);
    const ReadingInstants passes = zone.InstantsOf(minute);
    // This must come before passes.First is used, since a skipped reading has no pass.
    if (passes.Count == 0) return Refused(entry, zone, NowRefusal::Skipped, {});
    if (!entry.Offset) return Accepted(StartOfMinute(passes.First));
    for (const UtcMinute pass : {passes.First, passes.Second}) {
        if (zone.OffsetAt(pass).Minutes == *entry.Offset) return Accepted(StartOfMinute(pass));
    }
    // The offsets are listed in the order of the passes. In the example above, a typed "+03:00"
    // (180) matches neither, and the refusal carries 120 and 60.
    std::vector<std::int32_t> offsets{zone.OffsetAt(passes.First).Minutes};
    if (passes.Count == 2) offsets.push_back(zone.OffsetAt(passes.Second).Minutes);
    return Refused(entry, zone, NowRefusal::OtherOffset, std::move(offsets));
}

}  // namespace kelvaro

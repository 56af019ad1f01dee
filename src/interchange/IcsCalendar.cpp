// Components are built with libical and written with its serializer.
#include "IcsCalendar.h"

#include "KelvaroVersion.h"
#include "PointLabels.h"
#include "SolarTime.h"
#include "Timeline.h"

#include <libical/ical.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace kelvaro {
namespace {

// Turns schedule rows into the text of an iCalendar file. IcsCalendarOf builds one component tree:
// the header properties, then a time zone component spanning the rows, then an event for each row,
// and Serialized writes the tree out at the end. Component owns only the root of a tree; a child
// or property handed to a parent is freed with it. WrittenInUtc decides both whether a time zone
// component exists and whether times may refer to it, so the two stay in step.
struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// The text from libical's _r serializer belongs to the caller and has to go back through libical's
// own free function, not delete.
struct TextFree {
    void operator()(char* text) const { icalmemory_free_buffer(text); }
};

// These words end up in the UID, so changing one would make a later import add events instead of
// replacing them.
std::string PersonsWord(Persons persons) {
    switch (persons) {
        case Persons::Woman:
            return "woman";
        case Persons::Man:
            return "man";
        case Persons::Both:
            break;
    }
    return "both";
}

// A calendar holds the plans of several patients side by side, so the name
// leads the summary, where a calendar program's narrow cell still shows it.
std::string PatientPrefix(const std::string& patient) { return "For " + patient + ": "; }

// A zone without a name has nothing a TZID could refer to, so its times can only be written in
// UTC.
bool WrittenInUtc(const ZoneRules& zone) { return zone.Name().empty() || zone.Name() == "UTC"; }

// A reading minute as a floating date-time.
icaltimetype FloatingTime(std::int64_t reading) {
    // Minute counts from midnight: 815 becomes hour 13, minute 35. The zone of the null time stays
    // unset, which is what makes the result floating.
    const DayMinute minute = DayMinuteOfReading(reading);
    icaltimetype time = icaltime_null_time();
    time.year = minute.Date.Year;
    time.month = minute.Date.Month;
    time.day = minute.Date.Day;
    time.hour = minute.Minute / 60;
    time.minute = minute.Minute % 60;
    time.is_date = 0;
    return time;
}

icaltimetype UtcTime(UtcMinute instant) {
    icaltimetype time = FloatingTime(instant);
    time.zone = icaltimezone_get_utc_timezone();
    return time;
}

// DTSTART or DTEND of an instant: the local reading with the TZID where that
// reading means this instant alone, else UTC. RFC 5545 reads a repeated
// reading as its first pass, but readers differ (libical takes the second),
// so a reading that occurs twice is never written as one.
icalproperty* TimeProperty(icalproperty* (*make)(icaltimetype), UtcMinute instant,
                           const ZoneRules& zone) {
    if (!WrittenInUtc(zone)) {
        // The reading is mapped back to instants to see whether it is unique. In Berlin on
        // 2024-10-27, 00:30 UTC with offset 120 reads 02:30, and so does 01:30 UTC with offset 60;
        // Count is not 1 then, and both are written in UTC.
        const std::int64_t reading = instant + zone.OffsetAt(instant).Minutes;
        const ReadingInstants passes = zone.InstantsOf(reading);
        if (passes.Count == 1 && passes.First == instant) {
            icalproperty* property = make(FloatingTime(reading));
            icalproperty_add_parameter(property, icalparameter_new_tzid(zone.Name().c_str()));
            return property;
        }
    }
    return make(UtcTime(instant));
}

// The UID is built from the row's clock reading and not from its position in the list, so
// exporting a longer or shorter range keeps the UIDs of the rows it shares. A row of 2024-10-27
// starting at minute 150 begins "kelvaro-20241027T0230". Any change to this format makes calendars
// treat events they already hold as new ones.
std::string Uid(const ScheduleRow& row, Persons persons) {
    std::string uid("kelvaro-");
    const auto date = DateText(row.Interval.Date);
    for (const char c : date) {
        if (c != '-') uid += c;
    }
    uid += 'T';
    const auto clock = ClockText(row.Interval.First / 60, row.Interval.First % 60);
    uid += std::string_view(clock.data(), 2);
    uid += std::string_view(clock.data() + 3, 2);
    if (row.Repeated) {
        // The two passes of a repeated hour start at the same reading.
        for (const char c : OffsetText(row.Offset)) {
            if (c != ':') uid += c;
        }
    }
    uid += '-';
    uid += LabelOf(row.Period.Point);
    uid += '-';
    uid += PersonsWord(persons);
    uid += "@kelvaro";
    return uid;
}

// For Berlin's change at 01:00 UTC on 2024-03-31, before is 60, so DTSTART reads 02:00, the offset
// from is 3600 seconds and the offset to is 7200. The first entry of the table has no change
// before it and starts at 1970 instead. The caller takes over the returned component.
icalcomponent* Observance(const ZoneOffset& offset, std::int32_t before, bool first) {
    icalcomponent* observance =
        offset.Daylight ? icalcomponent_new_xdaylight() : icalcomponent_new_xstandard();
    // DTSTART is the reading just before the change, in the offset before it.
    const std::int64_t start = first ? ReadingMinuteOf({1970, 1, 1}, 0) : offset.From + before;
    icalcomponent_add_property(observance, icalproperty_new_dtstart(FloatingTime(start)));
    icalcomponent_add_property(observance, icalproperty_new_tzoffsetfrom(before * 60));
    icalcomponent_add_property(observance, icalproperty_new_tzoffsetto(offset.Minutes * 60));
    if (!offset.Abbreviation.empty()) {
        icalcomponent_add_property(observance,
                                   icalproperty_new_tzname(offset.Abbreviation.c_str()));
    }
    return observance;
}

icalcomponent* TimezoneComponent(const ZoneRules& zone, UtcMinute from, UtcMinute until) {
    icalcomponent* timezone = icalcomponent_new_vtimezone();
    icalcomponent_add_property(timezone, icalproperty_new_tzid(zone.Name().c_str()));
    const std::vector<ZoneOffset>& offsets = zone.Offsets();
    // The index comes from pointer arithmetic, so OffsetAt must return a reference to an element
    // of this same vector; a copy would make the subtraction meaningless.
    std::size_t index = static_cast<std::size_t>(&zone.OffsetAt(from) - offsets.data());
    // Readers work out a summer offset's saving from the standard offset
    // before it (python-icalendar refuses a zone that has none), so the zone
    // starts at the last standard offset in force.
    while (index > 0 && offsets[index].Daylight) --index;
    const ZoneOffset* inForce = &offsets[index];
    const bool fromStart = index == 0;
    // The first entry has no predecessor, so it changes from its own offset to itself.
    const std::int32_t before = fromStart ? inForce->Minutes : offsets[index - 1].Minutes;
    icalcomponent_add_component(timezone, Observance(*inForce, before, fromStart));
    // A change exactly at until is included, because an event ending at that instant is already
    // read in the new offset.
    for (++index; index < offsets.size() && offsets[index].From <= until; ++index) {
        icalcomponent_add_component(timezone,
                                    Observance(offsets[index], offsets[index - 1].Minutes, false));
    }
    return timezone;
}

std::string Serialized(icalcomponent* component) {
    // The text is copied into the string before the buffer is freed; a null from libical becomes
    // an empty string.
    const std::unique_ptr<char, TextFree> text(icalcomponent_as_ical_string_r(component));
    return text ? std::string(text.get()) : std::string();
}

}  // namespace

// AlarmMinutes and Patient keep their defaults here, so a caller that wants a reminder or a name
// sets them afterwards.
IcsSettings IcsSettingsFor(const ZoneRules& zone) {
    IcsSettings settings;
    settings.ProductVersion = std::string(KelvaroVersion);
    settings.Zone = zone;
    settings.StampUtcSeconds = static_cast<std::int64_t>(std::time(nullptr));
    return settings;
}

std::string VTimezoneText(const ZoneRules& zone, UtcMinute from, UtcMinute until) {
    if (WrittenInUtc(zone)) return {};
    const Component timezone(TimezoneComponent(zone, from, until));
    return Serialized(timezone.get());
}

std::string IcsCalendarOf(const std::vector<ScheduleRow>& rows, Persons persons,
                          const IcsSettings& settings) {
    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    const std::string productId = "-//Kelvaro//Kelvaro " + settings.ProductVersion + "//EN";
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(productId.c_str()));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    if (!WrittenInUtc(settings.Zone) && !rows.empty()) {
        // The rows need not be in time order, so the span is searched for; front() relies on the
        // check for empty rows above.
        UtcMinute from = rows.front().Start;
        UtcMinute until = rows.front().End;
        for (const ScheduleRow& row : rows) {
            from = std::min(from, row.Start);
            until = std::max(until, row.End);
        }
        icalcomponent_add_component(calendar.get(), TimezoneComponent(settings.Zone, from, until));
    }

    // The stamp is made once, so all events of one export carry the same DTSTAMP, and tests can
    // fix it through the settings.
    const icaltimetype stamp = icaltime_from_timet_with_zone(
        static_cast<time_t>(settings.StampUtcSeconds), 0, icaltimezone_get_utc_timezone());
    for (const ScheduleRow& row : rows) {
        icalcomponent* event = icalcomponent_new_vevent();
        icalcomponent_add_property(event, icalproperty_new_uid(Uid(row, persons).c_str()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
        icalcomponent_add_property(
            event, TimeProperty(icalproperty_new_dtstart, row.Start, settings.Zone));
        icalcomponent_add_property(event,
                                   TimeProperty(icalproperty_new_dtend, row.End, settings.Zone));
        const std::string summary =
            settings.Patient.empty() ? EventSummary(row, persons)
                                     : PatientPrefix(settings.Patient) + EventSummary(row, persons);
        icalcomponent_add_property(event, icalproperty_new_summary(summary.c_str()));
        icalcomponent_add_property(event,
                                   icalproperty_new_description(EventDescription(row).c_str()));
        // Transparent events do not mark the time as busy in a calendar.
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        if (settings.AlarmMinutes) {
            icalcomponent* alarm = icalcomponent_new_valarm();
            icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
            icalcomponent_add_property(alarm, icalproperty_new_description(summary.c_str()));
            icaltriggertype trigger = icaltriggertype_from_int(0);
            // The duration is in seconds and negative to lie before the event's start: 15 minutes
            // become -900. The trigger made from 0 has no absolute time, so it is written as a
            // relative one.
            trigger.duration = icaldurationtype_from_int(-60 * *settings.AlarmMinutes);
            icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
            icalcomponent_add_component(event, alarm);
        }
        // From here the calendar owns the event, with its properties and alarm.
        icalcomponent_add_component(calendar.get(), event);
    }
    return Serialized(calendar.get());
}

}  // namespace kelvaro

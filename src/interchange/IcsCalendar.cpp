// Components are built with libical and written with its serializer. A zone
// that libical cannot load (a name without zone data) falls back to UTC
// times, which every calendar program reads the same way.
#include "IcsCalendar.h"

#include "KelvaroVersion.h"
#include "PointLabels.h"
#include "SystemTimeZone.h"

#include <libical/ical.h>

#include <ctime>
#include <memory>

namespace kelvaro {
namespace {

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

struct TextFree {
    void operator()(char* text) const { icalmemory_free_buffer(text); }
};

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

// The local clock minute as a floating date-time; minute 1440 is the next
// day's 00:00, where a period ending at 23:59 ends.
icaltimetype LocalTime(const CalendarDate& date, std::int32_t minute) {
    icaltimetype time = icaltime_null_time();
    time.year = date.Year;
    time.month = date.Month;
    time.day = date.Day;
    time.minute = minute;
    time.is_date = 0;
    return icaltime_normalize(time);
}

icaltimetype UtcTime(const CalendarDate& date, std::int32_t minute,
                     const UtcOffsetFunction& offset) {
    const std::int32_t shift = offset ? offset(date, minute % 1440) : 0;
    icaltimetype time = LocalTime(date, minute);
    time.minute -= shift;
    time = icaltime_normalize(time);
    time.zone = icaltimezone_get_utc_timezone();
    return time;
}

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
    uid += '-';
    uid += LabelOf(row.Period.Point);
    uid += '-';
    uid += PersonsWord(persons);
    uid += "@kelvaro";
    return uid;
}

}  // namespace

IcsSettings LocalIcsSettings() {
    IcsSettings settings;
    settings.ProductVersion = std::string(KelvaroVersion);
    settings.ZoneName = SystemZoneName();
    settings.UtcOffset = SystemUtcOffset;
    settings.StampUtcSeconds = static_cast<std::int64_t>(std::time(nullptr));
    return settings;
}

std::string IcsCalendarOf(const std::vector<ScheduleRow>& rows, Persons persons,
                          const IcsSettings& settings) {
    icaltimezone* zone = nullptr;
    if (!settings.ZoneName.empty() && settings.ZoneName != "UTC") {
        zone = icaltimezone_get_builtin_timezone(settings.ZoneName.c_str());
    }

    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    const std::string productId = "-//Kelvaro//Kelvaro " + settings.ProductVersion + "//EN";
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(productId.c_str()));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    if (zone != nullptr) {
        if (icalcomponent* definition = icaltimezone_get_component(zone)) {
            icalcomponent* copy = icalcomponent_new_clone(definition);
            // libical names the zones it loads behind a prefix of its own;
            // the events refer to the plain name.
            if (icalproperty* tzid = icalcomponent_get_first_property(copy, ICAL_TZID_PROPERTY)) {
                icalproperty_set_tzid(tzid, settings.ZoneName.c_str());
            }
            icalcomponent_add_component(calendar.get(), copy);
        }
    }

    const icaltimetype stamp = icaltime_from_timet_with_zone(
        static_cast<time_t>(settings.StampUtcSeconds), 0, icaltimezone_get_utc_timezone());
    for (const ScheduleRow& row : rows) {
        icalcomponent* event = icalcomponent_new_vevent();
        icalcomponent_add_property(event, icalproperty_new_uid(Uid(row, persons).c_str()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
        const auto addTime = [&](icalproperty* property) {
            if (zone != nullptr) {
                icalproperty_add_parameter(property,
                                           icalparameter_new_tzid(settings.ZoneName.c_str()));
            }
            icalcomponent_add_property(event, property);
        };
        const std::int32_t end = row.Interval.Last + 1;
        if (zone != nullptr) {
            addTime(icalproperty_new_dtstart(LocalTime(row.Interval.Date, row.Interval.First)));
            addTime(icalproperty_new_dtend(LocalTime(row.Interval.Date, end)));
        } else {
            addTime(icalproperty_new_dtstart(
                UtcTime(row.Interval.Date, row.Interval.First, settings.UtcOffset)));
            addTime(icalproperty_new_dtend(UtcTime(row.Interval.Date, end, settings.UtcOffset)));
        }
        icalcomponent_add_property(event,
                                   icalproperty_new_summary(EventSummary(row, persons).c_str()));
        icalcomponent_add_property(event,
                                   icalproperty_new_description(EventDescription(row).c_str()));
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        icalcomponent_add_component(calendar.get(), event);
    }
    const std::unique_ptr<char, TextFree> text(icalcomponent_as_ical_string_r(calendar.get()));
    return text ? std::string(text.get()) : std::string();
}

}  // namespace kelvaro

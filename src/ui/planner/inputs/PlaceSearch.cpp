// The library answers a query with indices into its table of cities, by its
// own measure of a match (a name's start counts); only the cities whose name
// is the one typed are kept here, so Enter never takes a city the user did
// not name. Its names are GeoNames' English ones.
// GLib's headers name a member `signals`, which Qt's headers make a keyword:
// the library comes first.
#include <geonames.h>

#include "PlaceSearch.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <memory>

namespace kelvaro {

namespace {

struct CityFree {
    void operator()(GeonamesCity* city) const { geonames_city_free(city); }
};

// A city is wider than a hundredth of a degree (2.4 seconds of the sun's
// time), and the longitude box shows a hundredth whole.
double Hundredths(double degrees) { return std::round(degrees * 100) / 100; }

FoundPlace PlaceOf(gint index) {
    const std::unique_ptr<GeonamesCity, CityFree> city(geonames_get_city(index));
    if (!city) return {};
    return {QString::fromUtf8(geonames_city_get_name(city.get())),
            QString::fromUtf8(geonames_city_get_state(city.get())),
            QString::fromUtf8(geonames_city_get_country(city.get())),
            QString::fromUtf8(geonames_city_get_timezone(city.get())),
            geonames_city_get_latitude(city.get()),
            Hundredths(geonames_city_get_longitude(city.get())),
            geonames_city_get_population(city.get())};
}

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

std::vector<FoundPlace> FindPlaces(const QString& typed) {
    const QStringList parts = typed.split(u',');
    const QString name = parts.front().simplified();
    const QString region = parts.size() > 1 ? parts.mid(1).join(u',').simplified() : QString();
    if (name.isEmpty()) return {};
    guint count = 0;
    const std::unique_ptr<gint, decltype(&g_free)> indices(
        geonames_query_cities_sync(name.toUtf8().constData(), GEONAMES_QUERY_DEFAULT, &count,
                                   nullptr, nullptr),
        &g_free);
    std::vector<FoundPlace> places;
    for (guint i = 0; indices && i < count; ++i) {
        FoundPlace place = PlaceOf(indices.get()[i]);
        if (!Same(place.Name, name) || place.Zone.isEmpty()) continue;
        if (!region.isEmpty() && !place.State.startsWith(region, Qt::CaseInsensitive) &&
            !place.Country.startsWith(region, Qt::CaseInsensitive)) {
            continue;
        }
        places.push_back(std::move(place));
    }
    std::stable_sort(places.begin(), places.end(), [](const FoundPlace& a, const FoundPlace& b) {
        return a.Population > b.Population;
    });
    return places;
}

QString PlaceText(const FoundPlace& place) {
    QStringList parts{place.Name};
    if (!place.State.isEmpty() && place.State != place.Name) parts << place.State;
    if (!place.Country.isEmpty()) parts << place.Country;
    return parts.join(QStringLiteral(", "));
}

}  // namespace kelvaro

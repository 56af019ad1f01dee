// The library answers a query with indices into its table of cities, by its
// own measure of a match (a name's start counts); only the cities whose name
// is the one typed are kept here, so Enter never takes a city the user did
// not name. It gives names in the user's language where GeoNames has them
// ("格拉茨" for Graz) and matches a query against those and the English
// ones, so a name is compared with both: the English read in the C locale,
// where gettext ignores LANGUAGE, set for this thread alone.
// GLib's headers name a member `signals`, which Qt's headers make a keyword:
// the library comes first.
#include <geonames.h>
#include <locale.h>

#include "PlaceSearch.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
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

std::vector<gint> Query(const QString& name) {
    guint count = 0;
    const std::unique_ptr<gint, decltype(&g_free)> indices(
        geonames_query_cities_sync(name.toUtf8().constData(), GEONAMES_QUERY_DEFAULT, &count,
                                   nullptr, nullptr),
        &g_free);
    if (!indices) return {};
    return {indices.get(), indices.get() + count};
}

// The C locale for this thread while it lives.
class EnglishNames {
 public:
    EnglishNames() : c_(newlocale(LC_ALL_MASK, "C", nullptr)) {
        if (c_ != nullptr) before_ = uselocale(c_);
    }
    ~EnglishNames() {
        if (c_ == nullptr) return;
        uselocale(before_);
        freelocale(c_);
    }
    EnglishNames(const EnglishNames&) = delete;
    EnglishNames& operator=(const EnglishNames&) = delete;

 private:
    locale_t c_;
    locale_t before_ = nullptr;
};

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool InRegion(const FoundPlace& place, const QString& region) {
    return place.State.startsWith(region, Qt::CaseInsensitive) ||
           place.Country.startsWith(region, Qt::CaseInsensitive);
}

// The cities a query finds whose name, in the names then in use, is `name`
// and whose state or country begins with `region`, by their indices.
std::map<gint, FoundPlace> Named(const QString& name, const QString& region) {
    std::map<gint, FoundPlace> found;
    for (const gint index : Query(name)) {
        FoundPlace place = PlaceOf(index);
        if (Same(place.Name, name) && !place.Zone.isEmpty() &&
            (region.isEmpty() || InRegion(place, region))) {
            found.emplace(index, std::move(place));
        }
    }
    return found;
}

}  // namespace

std::vector<FoundPlace> FindPlaces(const QString& typed) {
    const QStringList parts = typed.split(u',');
    const QString name = parts.front().simplified();
    const QString region = parts.size() > 1 ? parts.mid(1).join(u',').simplified() : QString();
    if (name.isEmpty()) return {};
    std::map<gint, FoundPlace> found = Named(name, region);
    std::map<gint, FoundPlace> foundInEnglish;
    {
        const EnglishNames english;
        foundInEnglish = Named(name, region);
    }
    // A city found only by its English name is read again, to be told in
    // the reader's language.
    for (const auto& [index, place] : foundInEnglish) {
        if (found.count(index) == 0) found.emplace(index, PlaceOf(index));
    }
    std::vector<FoundPlace> places;
    for (auto& [index, place] : found) places.push_back(std::move(place));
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

// Cities of the world with their zones and coordinates, for the Planner's
// place: GeoNames' cities of 15,000 people and more, as the desktop's
// libgeonames carries them. A typed name, or a name and its state or
// country ("Springfield, Illinois"), gives the places of that name, most
// people first; their zone picks the clock, their longitude the sun.
#pragma once

#include <QString>
#include <vector>

namespace kelvaro {

struct FoundPlace {
    QString Name;     // "Graz"
    QString State;    // "Styria"; may be empty
    QString Country;  // "Austria"
    QString Zone;     // "Europe/Vienna"
    double Latitude = 0;
    double Longitude = 0;  // east positive
    unsigned Population = 0;

    friend bool operator==(const FoundPlace&, const FoundPlace&) = default;
};

// The places whose name is the typed city's, whatever the case, narrowed by
// a state or country typed after a comma; the most populous first.
std::vector<FoundPlace> FindPlaces(const QString& typed);

// "Graz, Styria, Austria".
QString PlaceText(const FoundPlace& place);

}  // namespace kelvaro

// The organ clock's classical points: for each organ of the twelve-period
// clock, three points of its own meridian. The horary point and the
// sedation (child) point belong to the organ's own period; the tonification
// (mother) point belongs to the period after it. A period of the timeline
// names its organ by its meridian (PeriodPoints::Meridian, a place in
// BranchOrder), so every front end reads the points of a row through that
// key and never by a clock hour of its own. These points are on the body,
// not on the finger photographs of the active point.
#pragma once

#include <cstdint>
#include <string_view>

namespace kelvaro {

struct OrganPoints {
    std::string_view Organ;         // "Lung", as MeridianName names it
    std::string_view Horary;        // "LU 8"
    std::string_view Tonification;  // "LU 9", used in the period after the organ's
    std::string_view Sedation;      // "LU 5"
};

// What a period of the clock offers: its organ's horary and sedation
// points, and the tonification point of the organ of the period before.
struct ClassicalPoints {
    OrganPoints Own;
    OrganPoints Before;  // its Tonification is the one used in this period
};

// The points of an organ by its meridian (0..11, a place in BranchOrder).
const OrganPoints& OrganPointsOf(std::int32_t meridian);

// The points of the period whose organ is `meridian`.
ClassicalPoints ClassicalPointsOf(std::int32_t meridian);

}  // namespace kelvaro

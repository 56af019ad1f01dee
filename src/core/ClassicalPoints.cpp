// The standard table of horary, tonification and sedation points, in the
// order of the organ clock from 03:00: its place is the branch letter of the
// period's hour code ('a' for 03:00-04:59), which is how a meridian's place
// in BranchOrder maps back to the clock.
#include "ClassicalPoints.h"

#include "CycleTables.h"

#include <array>

namespace kelvaro {
namespace {

constexpr std::array<OrganPoints, 12> ClockOrder{{
    {"Lung", "LU 8", "LU 9", "LU 5"},
    {"Large Intestine", "LI 1", "LI 11", "LI 2"},
    {"Stomach", "ST 36", "ST 41", "ST 45"},
    {"Spleen", "SP 3", "SP 2", "SP 5"},
    {"Heart", "HT 8", "HT 9", "HT 7"},
    {"Small Intestine", "SI 5", "SI 3", "SI 8"},
    {"Urinary Bladder", "BL 66", "BL 67", "BL 65"},
    {"Kidney", "KI 10", "KI 7", "KI 1"},
    {"Pericardium", "PC 8", "PC 9", "PC 7"},
    {"Triple Heater", "TE 6", "TE 3", "TE 10"},
    {"Gall Bladder", "GB 41", "GB 43", "GB 38"},
    {"Liver", "LR 1", "LR 8", "LR 2"},
}};

// The place on the clock (0 = 03:00-04:59) of a meridian's period.
std::size_t ClockPlaceOf(std::int32_t meridian) {
    const std::size_t place = static_cast<std::size_t>(meridian) % ClockOrder.size();
    return static_cast<std::size_t>(CycleTables::BranchOrder[place] - 'a');
}

}  // namespace

const OrganPoints& OrganPointsOf(std::int32_t meridian) {
    return ClockOrder[ClockPlaceOf(meridian)];
}

ClassicalPoints ClassicalPointsOf(std::int32_t meridian) {
    const std::size_t place = ClockPlaceOf(meridian);
    return {ClockOrder[place], ClockOrder[(place + ClockOrder.size() - 1) % ClockOrder.size()]};
}

}  // namespace kelvaro

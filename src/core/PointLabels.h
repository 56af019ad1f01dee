// The sixty points by number: the number from a meridian and a digit, the
// label from the label table, the number back from a typed label, and the
// words for a hand and a side of the fingers. Every front end names points
// through these, so a label is cut from the table in one place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

struct ActivePoint;

// 5 x the meridian's place in BranchOrder + the digit's place in PointDigits.
constexpr std::int32_t PointNumberOf(std::size_t branch, std::size_t digit) {
    return static_cast<std::int32_t>(5 * branch + digit);
}

// The three characters of the label table; a two-character label keeps the
// blank that pads it, as the picture window's label line shows it.
std::string_view PaddedLabelOf(std::int32_t point);
// The label without that blank: "F3", "A11".
std::string_view LabelOf(std::int32_t point);
// The label without the padding blank.
std::string_view TrimmedLabel(std::string_view label);

// The meridian 0..11 of a point (its place in BranchOrder) and its name.
std::int32_t MeridianOfPoint(std::int32_t point);
std::string_view MeridianName(std::int32_t meridian);

// The point number of a label such as "A11" or "b2" (letters in any case,
// without the padding blank).
std::optional<std::int32_t> PointOfLabel(std::string_view label);
// All sixty labels in table order, separated by blanks.
std::string ValidLabels();

// Every way the program names a point's hand and side of the fingers, so
// the window, the Planner, the exports and kelvaro-calc never word them apart.
struct SideWords {
    std::string_view Code;       // "Lup", "Ldo", "Rup", "Rdo": hand letter, then up palm, do back
    std::string_view Hand;       // "left hand", "right hand"
    std::string_view Face;       // "palm", "back of the fingers"
    std::string_view ShortHand;  // "left", "right"
    std::string_view ShortFace;  // "palm", "back"
    std::string_view Brief;      // "left, palm": both short words, for narrow cells
};
const SideWords& SideWordsOf(const ActivePoint& point);

// SideWordsOf(point).Hand and .Face.
std::string_view HandText(const ActivePoint& point);
std::string_view FaceText(const ActivePoint& point);
// "F3, right hand, back of the fingers".
std::string PointSummary(const ActivePoint& point);

// The picture window's two lines: "kelvaro - F3 " and "meridian - Small Intestine".
std::string LabelLineOf(std::int32_t point);
// The meridian line's words before the name.
inline constexpr std::string_view MeridianLinePrefix = "meridian - ";
std::string MeridianLineOf(std::int32_t meridian);

}  // namespace kelvaro

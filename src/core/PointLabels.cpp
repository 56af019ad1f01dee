// Names of points from the constant tables.
#include "PointLabels.h"

#include "ActivePoint.h"
#include "CycleTables.h"

namespace kelvaro {
namespace {

// Changes ASCII letters only and ignores the locale; other bytes come back as they are.
char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Labels stand in PointCodes without separators, each padded with blanks to this width.
constexpr std::size_t LabelWidth = 3;

// Indexed by 2 x (right hand) + (palm).
constexpr SideWords AllSideWords[4] = {
    {"Ldo", "left hand", "back of the fingers", "left", "back", "left, back"},
    {"Lup", "left hand", "palm", "left", "palm", "left, palm"},
    {"Rdo", "right hand", "back of the fingers", "right", "back", "right, back"},
    {"Rup", "right hand", "palm", "right", "palm", "right, palm"},
};
// The points of a meridian are numbered in a row: 0-4 belong to meridian 0, 5-9 to meridian 1.
constexpr std::int32_t PointsPerMeridian = 5;

}  // namespace

// The point must lie in 0..PointCount-1. Point 7 starts at character 3 * 7 = 21.
std::string_view PaddedLabelOf(std::int32_t point) {
    return CycleTables::PointCodes.substr(LabelWidth * static_cast<std::size_t>(point), LabelWidth);
}

std::string_view TrimmedLabel(std::string_view label) {
    while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
    return label;
}

std::string_view LabelOf(std::int32_t point) { return TrimmedLabel(PaddedLabelOf(point)); }

std::int32_t MeridianOfPoint(std::int32_t point) { return point / PointsPerMeridian; }

std::string_view MeridianName(std::int32_t meridian) {
    return CycleTables::MeridianNames[static_cast<std::size_t>(meridian)];
}

// Compares with the trimmed labels, so a typed label with padding does not match. Only the typed
// side is raised to upper case, which relies on the table holding its letters in upper case.
std::optional<std::int32_t> PointOfLabel(std::string_view label) {
    for (std::int32_t point = 0; point < CycleTables::PointCount; ++point) {
        const std::string_view known = LabelOf(point);
        if (known.size() != label.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < known.size() && same; ++i) {
            same = UpperCase(label[i]) == known[i];
        }
        if (same) return point;
    }
    return std::nullopt;
}

std::string ValidLabels() {
    std::string labels;
    for (std::int32_t point = 0; point < CycleTables::PointCount; ++point) {
        if (point != 0) labels += ' ';
        labels += LabelOf(point);
    }
    return labels;
}

// Any Side other than 'L' counts as right. A right palm gives 2 + 1 = 3, the "Rup" row.
const SideWords& SideWordsOf(const ActivePoint& point) {
    return AllSideWords[(point.Side == 'L' ? 0 : 2) + (point.Palm ? 1 : 0)];
}

std::string_view HandText(const ActivePoint& point) { return SideWordsOf(point).Hand; }

std::string_view FaceText(const ActivePoint& point) { return SideWordsOf(point).Face; }

// For a left palm the label is followed by ", left hand, palm".
std::string PointSummary(const ActivePoint& point) {
    std::string text(LabelOf(point.PointIndex));
    text += ", ";
    text += HandText(point);
    text += ", ";
    text += FaceText(point);
    return text;
}

// Uses the padded label, so the line has the same length for every point.
std::string LabelLineOf(std::int32_t point) {
    std::string line("kelvaro - ");
    line += PaddedLabelOf(point);
    return line;
}

// The meridian must be a valid index into MeridianNames, such as MeridianOfPoint gives for a valid
// point.
std::string MeridianLineOf(std::int32_t meridian) {
    std::string line(MeridianLinePrefix);
    line += MeridianName(meridian);
    return line;
}

}  // namespace kelvaro

// Active point selection. SelectActivePoint follows the letters of the stored
// codes (as the window does); ActivePointOf computes the same from table
// entries without any text, for schedules and searches. A test checks that
// both agree for every day, hour and person.
#include "ActivePoint.h"

#include "CycleCodes.h"
#include "CycleTables.h"
#include "PointLabels.h"
#include "SummaryTexts.h"

#include <array>

namespace kelvaro {
namespace {

constexpr std::size_t NotFound = std::string_view::npos;

struct HourLetters {
    std::size_t Branch;
    std::size_t Digit;
};

// Rejects what cannot come from the tables (no TIME accepted yet): the
// searches would otherwise run past the end of their orders.
HourLetters HourLettersOf(const CalculationState& state) {
    const std::string& code = state.HourCodeText;
    const std::size_t branch = code.size() == 3 ? CycleTables::BranchOrder.find(code[1]) : NotFound;
    const std::size_t digit = code.size() == 3 ? CycleTables::PointDigits.find(code[2]) : NotFound;
    if (branch == NotFound || digit == NotFound) {
        throw NoMomentError("No time has been entered");
    }
    return {branch, digit};
}

std::size_t DayStemOf(const CalculationState& state) {
    const std::size_t stem =
        state.DayPair.size() == 2 ? CycleTables::StemOrder.find(state.DayPair[0]) : NotFound;
    if (stem == NotFound) throw NoMomentError("No day has been entered");
    return stem;
}

bool SamePolarity(std::size_t stem, std::size_t branch) {
    return (stem <= 4 && branch <= 5) || (stem >= 5 && branch >= 6);
}

// Man takes the left hand when day and hour share their polarity, Woman the
// right one; otherwise the other way round.
char SideOf(bool samePolarity, bool isMan) { return samePolarity == isMan ? 'L' : 'R'; }

PictureWindow WindowOf(char side, bool palm) {
    if (side == 'L') return palm ? PictureWindow::LeftPalm : PictureWindow::LeftBack;
    return palm ? PictureWindow::RightPalm : PictureWindow::RightBack;
}

// The two meridians of each picture whose points run along the right-hand edge
// of a finger: their marker tail goes right, away from the finger.
bool TailRightOf(PictureWindow window, char branchLetter) {
    switch (window) {
        case PictureWindow::LeftBack:
            return branchLetter == 'c' || branchLetter == 'b';
        case PictureWindow::RightBack:
            return branchLetter == 'f' || branchLetter == 'g';
        case PictureWindow::LeftPalm:
            return branchLetter == 'e' || branchLetter == 'h';
        case PictureWindow::RightPalm:
            return branchLetter == 'l' || branchLetter == 'a';
    }
    return false;
}

// Per entry of HourCodes and DayPairs, what the value path needs, worked out
// at compile time from the letters so the search happens once per build.
struct HourPoint {
    bool Palm;  // branch in the first half: a d e h l i
    char BranchLetter;
    std::int32_t PointIndex;
};

constexpr auto HourPoints = [] {
    std::array<HourPoint, CycleLength> points{};
    for (std::size_t k = 0; k < points.size(); ++k) {
        const std::size_t branch = CycleTables::BranchOrder.find(CycleTables::HourCodes[3 * k + 1]);
        const std::size_t digit = CycleTables::PointDigits.find(CycleTables::HourCodes[3 * k + 2]);
        points[k] = {branch < 6, CycleTables::HourCodes[3 * k + 1], PointNumberOf(branch, digit)};
    }
    return points;
}();

constexpr auto DayStemInFirstHalf = [] {
    std::array<bool, CycleLength> firstHalf{};
    for (std::size_t k = 0; k < firstHalf.size(); ++k) {
        firstHalf[k] = CycleTables::StemOrder.find(CycleTables::DayPairs[2 * k]) <= 4;
    }
    return firstHalf;
}();

}  // namespace

bool MatchPolarity(CalculationState& state) {
    const std::size_t stem = DayStemOf(state);
    const HourLetters hour = HourLettersOf(state);
    state.SideFace = hour.Branch < 6 ? "Xup" : "Xdo";
    return SamePolarity(stem, hour.Branch);
}

std::int32_t LocatePoint(CalculationState& state) {
    const HourLetters hour = HourLettersOf(state);
    const std::int32_t point = PointNumberOf(hour.Branch, hour.Digit);
    const auto& tables = CycleTables::PointCoordinates;
    const bool left = !state.SideFace.empty() && state.SideFace[0] == 'L';
    const auto index = static_cast<std::size_t>(point);
    state.PointX = left ? tables.LeftX[index] : tables.RightX[index];
    state.PointY = left ? tables.LeftY[index] : tables.RightY[index];
    return point;
}

PointHandOver SelectActivePoint(CalculationState& state) {
    const bool samePolarity = MatchPolarity(state);
    state.SideFace[0] = SideOf(samePolarity, state.IsMan);
    state.PointIndex = LocatePoint(state);

    PointHandOver handOver;
    handOver.Window = WindowOf(state.SideFace[0], state.SideFace[1] == 'u');
    handOver.PointX = state.PointX;
    handOver.PointY = state.PointY;

    state.LineBuffer = LabelLineOf(state.PointIndex);
    handOver.LabelLine = state.LineBuffer;

    state.LineBuffer = "meridian - ";
    AppendOrganNames(state, state.HourCodeText, 1);
    handOver.MeridianLine = state.LineBuffer;

    handOver.MarkerFlag.assign(1, TailRightOf(handOver.Window, state.HourCodeText[1]) ? '1' : '0');
    return handOver;
}

ActivePoint ActivePointOf(std::int32_t dayEntry, std::int32_t hourEntry, bool isMan) {
    const HourPoint& hour = HourPoints[static_cast<std::size_t>(hourEntry)];
    const bool stemInFirstHalf = DayStemInFirstHalf[static_cast<std::size_t>(dayEntry)];

    ActivePoint point;
    point.Side = SideOf(stemInFirstHalf == hour.Palm, isMan);
    point.Palm = hour.Palm;
    point.Window = WindowOf(point.Side, point.Palm);
    point.PointIndex = hour.PointIndex;
    const auto& tables = CycleTables::PointCoordinates;
    const auto index = static_cast<std::size_t>(point.PointIndex);
    point.X = point.Side == 'L' ? tables.LeftX[index] : tables.RightX[index];
    point.Y = point.Side == 'L' ? tables.LeftY[index] : tables.RightY[index];
    point.TailRight = TailRightOf(point.Window, hour.BranchLetter);
    return point;
}

PointHandOver HandOverOf(const ActivePoint& point) {
    PointHandOver handOver;
    handOver.Window = point.Window;
    handOver.PointX = point.X;
    handOver.PointY = point.Y;
    handOver.LabelLine = LabelLineOf(point.PointIndex);
    handOver.MeridianLine = MeridianLineOf(MeridianOfPoint(point.PointIndex));
    handOver.MarkerFlag.assign(1, point.TailRight ? '1' : '0');
    return handOver;
}

}  // namespace kelvaro

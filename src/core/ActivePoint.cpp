// Active point selection. The letters of a day pair and an hour code are
// decoded in one place, and one rule turns them into the point; the table
// entries of schedules and searches are decoded at compile time, the stored
// codes of the window's state when it asks. Both meet in PointOfLetters.
#include "ActivePoint.h"

#include "CalendarDate.h"
#include "CycleCodes.h"
#include "CycleTables.h"
#include "PointLabels.h"

#include <array>
#include <optional>

namespace kelvaro {
namespace {

constexpr std::size_t NotFound = std::string_view::npos;

struct HourLetters {
    std::size_t Branch = 0;
    std::size_t Digit = 0;
};

// Nothing for what cannot come from the tables (no TIME accepted yet): the
// orders would otherwise be read past their ends.
constexpr std::optional<HourLetters> DecodeHourCode(std::string_view code) {
    if (code.size() != 3) return std::nullopt;
    const std::size_t branch = CycleTables::BranchOrder.find(code[1]);
    const std::size_t digit = CycleTables::PointDigits.find(code[2]);
    if (branch == NotFound || digit == NotFound) return std::nullopt;
    return HourLetters{branch, digit};
}

constexpr std::optional<std::size_t> DecodeDayStem(std::string_view dayPair) {
    if (dayPair.size() != 2) return std::nullopt;
    const std::size_t stem = CycleTables::StemOrder.find(dayPair[0]);
    if (stem == NotFound) return std::nullopt;
    return stem;
}

constexpr bool StemInFirstHalf(std::size_t stem) { return stem <= 4; }
constexpr bool BranchInFirstHalf(std::size_t branch) { return branch <= 5; }

// Man takes the left hand when day and hour share their polarity, Woman the
// right one; otherwise the other way round.
constexpr char SideOf(bool stemFirst, std::size_t branch, bool isMan) {
    return (stemFirst == BranchInFirstHalf(branch)) == isMan ? 'L' : 'R';
}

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

ActivePoint PointOfLetters(bool stemFirst, const HourLetters& hour, bool isMan) {
    ActivePoint point;
    point.Side = SideOf(stemFirst, hour.Branch, isMan);
    point.Palm = BranchInFirstHalf(hour.Branch);
    point.Window = WindowOf(point.Side, point.Palm);
    point.PointIndex = PointNumberOf(hour.Branch, hour.Digit);
    const auto& tables = CycleTables::PointCoordinates;
    const auto index = static_cast<std::size_t>(point.PointIndex);
    point.X = point.Side == 'L' ? tables.LeftX[index] : tables.RightX[index];
    point.Y = point.Side == 'L' ? tables.LeftY[index] : tables.RightY[index];
    point.TailRight = TailRightOf(point.Window, CycleTables::BranchOrder[hour.Branch]);
    return point;
}

// The letters of every table entry, decoded once per build.
constexpr auto HourLettersOfEntry = [] {
    std::array<HourLetters, CycleLength> letters{};
    for (std::size_t k = 0; k < letters.size(); ++k) {
        letters[k] = *DecodeHourCode(CycleTables::HourCodes.substr(3 * k, 3));
    }
    return letters;
}();

constexpr auto DayStemOfEntry = [] {
    std::array<std::size_t, CycleLength> stems{};
    for (std::size_t k = 0; k < stems.size(); ++k) {
        stems[k] = *DecodeDayStem(CycleTables::DayPairs.substr(2 * k, 2));
    }
    return stems;
}();

}  // namespace

PointHandOver SelectActivePoint(CalculationState& state) {
    const auto stem = DecodeDayStem(state.DayPair);
    if (!stem) throw NoMomentError("No day has been entered");
    const auto hour = DecodeHourCode(state.HourCodeText);
    if (!hour) throw NoMomentError("No time has been entered");
    const ActivePoint point = PointOfLetters(StemInFirstHalf(*stem), *hour, state.IsMan);
    state.SideFace = SideWordsOf(point).Code;
    state.PointIndex = point.PointIndex;
    state.PointX = point.X;
    state.PointY = point.Y;
    PointHandOver handOver = HandOverOf(point);
    state.LineBuffer = handOver.MeridianLine;
    handOver.Subject = std::string(state.IsMan ? "Man" : "Woman") + " \u2014 " +
                       DateString({state.Year, state.Month, state.Day}) + ' ' +
                       MinuteString(state.Hours * 60 + state.Minutes);
    return handOver;
}

ActivePoint ActivePointOf(std::int32_t dayEntry, std::int32_t hourEntry, bool isMan) {
    return PointOfLetters(DayStemInFirstHalf(dayEntry),
                          HourLettersOfEntry[static_cast<std::size_t>(hourEntry)], isMan);
}

std::int32_t PointOfHourEntry(std::int32_t hourEntry) {
    const HourLetters& hour = HourLettersOfEntry[static_cast<std::size_t>(hourEntry)];
    return PointNumberOf(hour.Branch, hour.Digit);
}

bool DayStemInFirstHalf(std::int32_t dayEntry) {
    return StemInFirstHalf(DayStemOfEntry[static_cast<std::size_t>(dayEntry)]);
}

bool HourBranchInFirstHalf(std::int32_t hourEntry) {
    return BranchInFirstHalf(HourLettersOfEntry[static_cast<std::size_t>(hourEntry)].Branch);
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

// The batch line reader: input lines "DATE TIME" in, one JSON line out per
// input line, in input order. DATE is the line up to its first blank, the
// rest of the line is the TIME box text. A reading that the zone's clocks
// skip adds "occurs":false, one they repeat "ambiguous":true (one offset
// lookup per line). A line that fails gives
// {"input":"<line>","error":"<message>"} and the run goes on.
//
// Input arrives in chunks of any size (a line may span chunks); every
// complete line is answered at once, and Finish answers a last line that has
// no line end. A CR before the LF is taken as part of the line end.
//
// A line longer than MaxLineLength bytes is not entered: its answer is the
// error LineTooLongMessage with the line's first MaxLineLength bytes as
// "input". The reader keeps no more than that of any line, so memory stays
// bounded however long a line is.
#pragma once

#include "CalculationState.h"
#include "LocalClock.h"
#include "Moment.h"
#include "ZoneRules.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro::cli {

inline constexpr std::size_t MaxLineLength = 65536;
inline constexpr std::string_view LineTooLongMessage = "line longer than 65536 bytes";

class BatchRunner {
 public:
    explicit BatchRunner(LocalClock clock, ZoneRules zone = UtcZone());
    static ZoneRules UtcZone() { return ZoneRules::Fixed("UTC", 0, "UTC"); }

    // Appends the answers of the complete lines in chunk to out.
    void Feed(std::string_view chunk, std::string& out);
    // Appends the answer of a pending last line without a line end, if any.
    void Finish(std::string& out);

    std::uint64_t Lines() const { return lines_; }
    std::uint64_t FailedLines() const { return failedLines_; }

 private:
    void HandleLine(std::string_view line, std::string& out);
    // Adds the next part of a line that spans chunks, up to one byte past the
    // longest line, which is enough to tell that it is too long.
    void Keep(std::string_view part);

    LocalClock clock_;
    ZoneRules zone_;
    // One state for the whole run, as the window keeps one for all its
    // moments; every line runs all four steps, so nothing of an earlier line
    // reaches a later answer.
    CalculationState state_;
    Moment moment_;
    std::string pending_;
    std::uint64_t lines_ = 0;
    std::uint64_t failedLines_ = 0;
};

// One line on its own (without its line end): appends the answer and '\n' and
// returns true when the moment was accepted.
bool AppendBatchAnswer(std::string& out, std::string_view line, const LocalClock& clock,
                       const ZoneRules& zone = BatchRunner::UtcZone());

}  // namespace kelvaro::cli

// Line splitting and the answer of each line. Complete lines inside a chunk
// are answered straight from the chunk; only a line that spans chunks is
// copied into pending_.
#include "BatchRunner.h"

#include "DateFields.h"
#include "JsonText.h"
#include "MomentEntry.h"
#include "MomentJson.h"

#include <algorithm>
#include <optional>

namespace kelvaro::cli {
namespace {

// Writes one complete object and its line end, so a failed line still yields exactly one output
// line. The true passed with the first key marks the first member, which takes no comma before it.
void AppendFailure(std::string& out, std::string_view line, std::string_view message) {
    out += '{';
    AppendJsonKey(out, "input", true);
    AppendJsonString(out, line);
    AppendJsonKey(out, "error");
    AppendJsonString(out, message);
    out += "}\n";
}

// Appends exactly one line to out on every path; the return value only tells HandleLine whether to
// count a failure. state and moment belong to the caller and are overwritten, so a run can reuse
// them.
bool AnswerLine(std::string& out, std::string_view line, const LocalClock& clock,
                const ZoneRules& zone, CalculationState& state, Moment& moment) {
    if (line.size() > MaxLineLength) {
        AppendFailure(out, line.substr(0, MaxLineLength), LineTooLongMessage);
        return false;
    }
    // With no blank, find gives npos: substr then takes the whole line as the date and the time
    // stays empty. Only the first blank splits, so a second one stays at the front of timeText.
    const auto blank = line.find(' ');
    const std::string_view dateText = line.substr(0, blank);
    const std::string_view timeText =
        blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
    const std::optional<DateFields> date = SplitDate(dateText);
    if (!date) {
        AppendFailure(out, line, DateFormMessage);
        return false;
    }
    if (const auto failure = EnterMoment(state, *date, timeText, clock, Wording::English)) {
        AppendFailure(out, line, *failure);
        return false;
    }
    // Built from state rather than from the typed text, because EnterMoment has put the resolved
    // fields there. 14:05 becomes minute 14 * 60 + 5 = 845.
    const DayMinute reading{{state.Year, state.Month, state.Day}, state.Hours * 60 + state.Minutes};
    // A skipped reading has no instant and keeps its own codes; any other
    // is answered at its first pass.
    const ReadingInstants passes = zone.InstantsOf(ReadingMinuteOf(reading.Date, reading.Minute));
    const std::optional<MomentAnswer> answer =
        passes.Count == 0 ? std::nullopt : MomentAt(passes.First, zone, TimeBasis{});
    if (answer) {
        DescribeAnswer(*answer, moment);
    } else {
        DescribeMoment(reading, moment);
    }
    // Count is 0 for a skipped reading and 2 for a repeated one. Both flags are assigned for every
    // accepted line, since moment still holds the previous line's values.
    moment.Occurs = passes.Count != 0;
    moment.Ambiguous = passes.Count == 2;
    AppendMomentJson(out, moment);
    out += '\n';
    return true;
}

std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

BatchRunner::BatchRunner(LocalClock clock, ZoneRules zone)
    : clock_(std::move(clock)), zone_(std::move(zone)) {}

void BatchRunner::Feed(std::string_view chunk, std::string& out) {
    while (!chunk.empty()) {
        const auto end = chunk.find('\n');
        if (end == std::string_view::npos) {
            Keep(chunk);
            return;
        }
        if (pending_.empty()) {
            HandleLine(chunk.substr(0, end), out);
        } else {
            // The chunk's first line end closes the line begun earlier, so its head joins pending_
            // before the answer. pending_ is cleared only afterwards, because HandleLine reads it
            // through a view.
            Keep(chunk.substr(0, end));
            HandleLine(pending_, out);
            pending_.clear();
        }
        chunk.remove_prefix(end + 1);
    }
}

void BatchRunner::Finish(std::string& out) {
    if (pending_.empty()) return;
    HandleLine(pending_, out);
    pending_.clear();
}

void BatchRunner::Keep(std::string_view part) {
    // The min keeps the unsigned subtraction from wrapping. With 65530 bytes pending there is room
    // for 7 more; at 65537 the room is 0 and further parts are dropped.
    const std::size_t room = MaxLineLength + 1 - std::min(pending_.size(), MaxLineLength + 1);
    pending_.append(part.substr(0, room));
}

void BatchRunner::HandleLine(std::string_view line, std::string& out) {
    ++lines_;
    if (!AnswerLine(out, WithoutCarriageReturn(line), clock_, zone_, state_, moment_))
        ++failedLines_;
}

// Starts from a fresh state and moment, so calls share nothing. Unlike HandleLine it does not
// strip a carriage return; the caller passes the line without its end.
bool AppendBatchAnswer(std::string& out, std::string_view line, const LocalClock& clock,
                       const ZoneRules& zone) {
    CalculationState state;
    Moment moment;
    return AnswerLine(out, line, clock, zone, state, moment);
}

}  // namespace kelvaro::cli

// Fuzzes the batch line reader. The first byte chooses how the rest of the
// input is cut into chunks; the answers must not depend on the cut, there must
// be exactly one answer per input line, each a valid JSON object, and each the
// same as the answer to that line alone with a fresh state.
#include "BatchRunner.h"
#include "FuzzRequire.h"
#include "JsonCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using kelvaro::fuzz::Require;

namespace {

const kelvaro::LocalClock Clock = [] { return kelvaro::LocalDateTime{2003, 12, 6, 14, 5}; };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t chunkSize = 1 + data[0] % 64;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

    kelvaro::cli::BatchRunner whole(Clock);
    std::string answers;
    whole.Feed(input, answers);
    whole.Finish(answers);

    kelvaro::cli::BatchRunner pieces(Clock);
    std::string pieceAnswers;
    for (std::size_t at = 0; at < input.size(); at += chunkSize) {
        pieces.Feed(input.substr(at, chunkSize), pieceAnswers);
    }
    pieces.Finish(pieceAnswers);
    Require(answers == pieceAnswers, "answers do not depend on chunking");

    std::uint64_t lines = 0;
    std::string alone;
    std::string_view rest = input;
    std::string_view out = answers;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++lines;

        const auto answerEnd = out.find('\n');
        Require(answerEnd != std::string_view::npos, "one answer per line");
        const std::string_view answer = out.substr(0, answerEnd);
        out.remove_prefix(answerEnd + 1);
        Require(kelvaro::fuzz::IsValidJson(answer), "each answer is valid JSON");
        Require(answer.front() == '{', "each answer is an object");

        alone.clear();
        kelvaro::cli::AppendBatchAnswer(alone, line, Clock);
        Require(alone.size() == answer.size() + 1 && alone.starts_with(answer),
                "a line's answer does not depend on earlier lines");
    }
    Require(out.empty(), "no answer without a line");
    Require(whole.Lines() == lines, "line count");
    return 0;
}

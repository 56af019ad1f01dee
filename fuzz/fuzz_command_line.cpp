// Fuzzes the whole command runner with a fixed clock: the input, cut at NUL
// bytes, gives up to eight arguments. Every run must end with status 0, 1 or
// 2; a successful --json run of at, now, day, week or find must write exactly
// one valid JSON line; a status 2 must explain itself on standard error.
#include "Commands.h"
#include "FuzzRequire.h"
#include "JsonCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using kelvaro::fuzz::Require;

namespace {

// Output of one stream, read back after the run.
class CapturedStream {
 public:
    CapturedStream() : stream_(open_memstream(&data_, &size_)) {}
    ~CapturedStream() {
        if (stream_ != nullptr) std::fclose(stream_);
        std::free(data_);
    }
    CapturedStream(const CapturedStream&) = delete;
    CapturedStream& operator=(const CapturedStream&) = delete;
    std::FILE* Stream() const { return stream_; }
    std::string_view Text() {
        std::fflush(stream_);
        return {data_, size_};
    }

 private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* stream_;
};

bool Contains(const std::vector<std::string_view>& args, std::string_view wanted) {
    for (const std::string_view arg : args) {
        if (arg == wanted) return true;
    }
    return false;
}

}  // namespace

// Every run plans in a zone whose clocks switch, so skipped and repeated
// readings are reached; --zone can pick another.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("TZ", "Europe/Berlin", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    while (!rest.empty() && args.size() < 8) {
        const auto end = rest.find('\0');
        args.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }

    std::FILE* in = std::fopen("/dev/null", "rb");
    if (in == nullptr) return 0;
    CapturedStream out;
    CapturedStream err;
    // 2003-12-06 14:05 UTC.
    const kelvaro::InstantClock clock = [] { return kelvaro::UtcInstant{1'070'719'500'000}; };
    const int status = kelvaro::cli::RunCommandLine(args, in, out.Stream(), err.Stream(), clock);
    std::fclose(in);

    Require(status >= 0 && status <= 2, "exit status 0, 1 or 2");
    if (status == 2) Require(!err.Text().empty(), "a status 2 explains itself");
    // The help and the version are plain text whatever else is asked for.
    const bool help = Contains(args, "--help") || Contains(args, "-h") ||
                      Contains(args, "--version") || Contains(args, "-V");
    if (status == 0 && !help && Contains(args, "--json") && !Contains(args, "batch") &&
        !Contains(args, "--")) {
        const std::string_view text = out.Text();
        Require(!text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1,
                "one JSON line");
        Require(kelvaro::fuzz::IsValidJson(text.substr(0, text.size() - 1)), "valid JSON");
    }
    return 0;
}

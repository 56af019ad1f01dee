// Times the real kelvaro-calc process: `batch` over a generated input file
// (output to /dev/null; a first small run checks one answer per line), and
// `find` over the whole 2002-2061 range for one label. Prints one line per
// figure with its goal. Usage: bench_cli [LINES] (default 2000000)
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Runs every child through one function that returns its times and exit status, first to generate
// input and then to measure. Files live in a fresh temporary folder that is emptied and removed at
// the end. A failed check run skips the timed batch, but the find runs still take place. A missed
// goal is only printed and leaves the exit status alone.
extern char** environ;

namespace {

struct Timing {
    double WallSeconds = 0;
    double CpuSeconds = 0;  // user + system of the child
    // Stays -1 when the child could not be spawned or was ended by a signal, so a comparison with
    // 0 catches both.
    int Status = -1;
};

// Runs a program with stdin and stdout redirected to files; no shell, so no
// path is ever interpreted.
Timing RunProgram(const std::vector<std::string>& args, const char* input, const char* output) {
    std::vector<char*> argv;
    // The pointers borrow the strings in args, which outlive the spawn; the cast is needed because
    // posix_spawn takes non-const char pointers.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These opens take place in the child, so the parent's own stdin and stdout stay as they are.
    posix_spawn_file_actions_addopen(&actions, 0, input, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    Timing timing;
    // Started before the spawn, so wall time includes creating the process as well as running it.
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return timing;
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, so earlier runs do not add to its CPU time.
    wait4(child, &status, 0, &usage);
    timing.WallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    timing.CpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    timing.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    posix_spawn_file_actions_destroy(&actions);
    return timing;
}

// Counts newline bytes, so a last line without one is not counted. Returns -1 if the file cannot
// be opened, which matches no expected count.
long CountLines(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return -1;
    long lines = 0;
    char buffer[1 << 16];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        lines += std::count(buffer, buffer + count, '\n');
    }
    std::fclose(file);
    return lines;
}

bool Generate(const std::string& path, long lines) {
    return RunProgram({KELVARO_BATCH_INPUT_PATH, std::to_string(lines)}, "/dev/null", path.c_str())
               .Status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const long lines = argc > 1 ? std::atol(argv[1]) : 2000000;
    // A writable array, because mkdtemp replaces the X characters in place.
    char folder[] = "/tmp/kelvaro-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) return 1;
    const std::string input = std::string(folder) + "/input.txt";
    const std::string output = std::string(folder) + "/output.jsonl";
    int status = 0;

    // Correctness first, on a small input: one accepted answer per line.
    if (!Generate(input, 10000) ||
        RunProgram({KELVARO_CALC_PATH, "batch"}, input.c_str(), output.c_str()).Status != 0 ||
        CountLines(output) != 10000) {
        std::printf("batch: FAILED the check run (not one accepted answer per line)\n");
        status = 1;
    }

    if (status == 0 && Generate(input, lines)) {
        Timing best;
        for (int run = 0; run < 3; ++run) {
            const Timing timing =
                RunProgram({KELVARO_CALC_PATH, "batch"}, input.c_str(), "/dev/null");
            if (timing.Status != 0) status = 1;
            // The first run is always taken, since the initial 0 seconds could never be beaten.
            // The CPU figure printed belongs to the run with the shortest wall time.
            if (run == 0 || timing.WallSeconds < best.WallSeconds) best = timing;
        }
        // For example, 2,000,000 lines in 1.6 s give 1.25 M lines/s, which meets the goal.
        const double rate = static_cast<double>(lines) / best.WallSeconds;
        std::printf(
            "batch: %ld lines in %.3f s wall (%.3f s CPU), %.2f M lines/s; goal >= 1 M "
            "lines/s: %s\n",
            lines, best.WallSeconds, best.CpuSeconds, rate / 1e6, rate >= 1e6 ? "met" : "MISSED");
    }

    std::vector<double> times;
    for (int run = 0; run < 9; ++run) {
        // 21915 days are 60 years of 365 days plus 15 leap days. Each run truncates the output
        // file, so the count below sees the last run alone.
        const Timing timing = RunProgram(
            {KELVARO_CALC_PATH, "--json", "find", "A11", "--from", "2002-1-1", "--days", "21915"},
            "/dev/null", output.c_str());
        if (timing.Status != 0) status = 1;
        times.push_back(timing.WallSeconds * 1000);
    }
    // With nine sorted times, index 4 is the median and the front is the best.
    std::sort(times.begin(), times.end());
    const long found = CountLines(output);
    std::printf(
        "find: whole range 2002-2061, one label, JSON: median %.1f ms, best %.1f ms (9 runs, "
        "whole process); goal < 50 ms: %s%s\n",
        times[times.size() / 2], times.front(), times[times.size() / 2] < 50 ? "met" : "MISSED",
        found == 1 ? "" : " (output check FAILED)");

    // Both files go first, because rmdir removes only an empty folder.
    std::remove(input.c_str());
    std::remove(output.c_str());
    rmdir(folder);
    return status;
}

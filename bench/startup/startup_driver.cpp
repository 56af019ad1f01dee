// Start-up benchmark driver: runs the floor program and Kelvaro's start-up
// probe alternately, side by side in one run, and reports the median time from
// spawning the process to its main window's first paint and the median peak
// resident memory, with Kelvaro's figures as ratios of each floor's.
//
// usage: startup_driver RUNS FLOOR_PROGRAM [OTHER_FLOOR...] KELVARO_PROBE
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double Milliseconds = 0;
    long PeakKilobytes = 0;
};

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool RunOnce(const char* program, Sample& sample) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    char* const arguments[] = {const_cast<char*>(program), nullptr};
    pid_t child = 0;
    const long long started = MonotonicNanoseconds();
    const int spawned = posix_spawn(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return false;
    }
    std::string output;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) output.append(buffer, size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto at = output.find("first_paint_ns=");
    if (at == std::string::npos || !WIFEXITED(status)) return false;
    const long long painted = std::atoll(output.c_str() + at + 15);
    sample.Milliseconds = static_cast<double>(painted - started) / 1e6;
    sample.PeakKilobytes = usage.ru_maxrss;
    return true;
}

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS FLOOR_PROGRAM [OTHER_FLOOR...] KELVARO_PROBE\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const std::vector<const char*> programs(argv + 2, argv + argc);
    std::vector<std::vector<double>> times(programs.size());
    std::vector<std::vector<long>> memory(programs.size());
    // One warm-up each so that all start from a warm file cache.
    Sample sample;
    for (const char* program : programs) {
        if (!RunOnce(program, sample)) {
            std::fprintf(stderr, "%s did not reach its first paint\n", program);
            return 1;
        }
    }
    // Alternating runs, so that a slower phase of the machine hits all alike.
    // The order rotates from round to round and each run starts after a
    // pause: a program started while the X server is still tearing down the
    // previous one's windows starts measurably slower, and with a fixed order
    // that cost would always fall on the same program.
    const timespec settle{0, 100 * 1000 * 1000};
    for (int run = 0; run < runs; ++run) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t i = (k + static_cast<std::size_t>(run)) % programs.size();
            nanosleep(&settle, nullptr);
            if (!RunOnce(programs[i], sample)) return 1;
            times[i].push_back(sample.Milliseconds);
            memory[i].push_back(sample.PeakKilobytes);
        }
    }
    const std::size_t kelvaro = programs.size() - 1;
    const double kelvaroTime = Median(times[kelvaro]);
    const long kelvaroPeak = Median(memory[kelvaro]);
    std::printf("Kelvaro: first paint %.1f ms, peak memory %ld KiB (medians of %d runs)\n",
                kelvaroTime, kelvaroPeak, runs);
    for (std::size_t i = 0; i < kelvaro; ++i) {
        const double time = Median(times[i]);
        const long peak = Median(memory[i]);
        const char* name = std::strrchr(programs[i], '/');
        std::printf("  against %s (%.1f ms, %ld KiB): time ratio %.2f, memory ratio %.2f\n",
                    name != nullptr ? name + 1 : programs[i], time, peak, kelvaroTime / time,
                    static_cast<double>(kelvaroPeak) / static_cast<double>(peak));
    }
    return 0;
}

// Start-up benchmark driver: runs the floor program and Kelvaro's start-up
// probe alternately, side by side in one run, and reports the median time from
// spawning the process to its main window's first paint and the median peak
// resident memory, with Kelvaro's figures as ratios of the floor's.
//
// usage: startup_driver FLOOR_PROGRAM KELVARO_PROBE [RUNS]
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FLOOR_PROGRAM KELVARO_PROBE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    std::vector<double> floorTimes, kelvaroTimes;
    std::vector<long> floorMemory, kelvaroMemory;
    // One warm-up each so that both start from a warm file cache.
    Sample sample;
    if (!RunOnce(argv[1], sample) || !RunOnce(argv[2], sample)) {
        std::fprintf(stderr, "a start-up program did not reach its first paint\n");
        return 1;
    }
    for (int run = 0; run < runs; ++run) {
        if (!RunOnce(argv[1], sample)) return 1;
        floorTimes.push_back(sample.Milliseconds);
        floorMemory.push_back(sample.PeakKilobytes);
        if (!RunOnce(argv[2], sample)) return 1;
        kelvaroTimes.push_back(sample.Milliseconds);
        kelvaroMemory.push_back(sample.PeakKilobytes);
    }
    const double floorTime = Median(floorTimes), kelvaroTime = Median(kelvaroTimes);
    const long floorPeak = Median(floorMemory), kelvaroPeak = Median(kelvaroMemory);
    std::printf(
        "start-up to first paint (median of %d): floor %.1f ms, Kelvaro %.1f ms, ratio %.2f\n",
        runs, floorTime, kelvaroTime, kelvaroTime / floorTime);
    std::printf("peak resident memory (median of %d): floor %ld KiB, Kelvaro %ld KiB, ratio %.2f\n",
                runs, floorPeak, kelvaroPeak,
                static_cast<double>(kelvaroPeak) / static_cast<double>(floorPeak));
    return 0;
}

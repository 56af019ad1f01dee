// Writes batch input for the benchmark: LINES lines "DATE TIME" of accepted
// moments spread over 2002-2061, in the date and time forms people type
// ("2003-12-6 14:05", "2003-12-06 1405", "2003-12-6 14.05", "2003-12-6 9").
// Usage: kelvaro_batch_input LINES [SEED] > FILE
#include "CycleCodes.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

// Each moment is drawn part by part from one generator, written in a form chosen by the line's
// index, and appended to a buffer that goes to stdout in blocks. A wrong argument count returns 2,
// and a failed final flush returns 1.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s LINES [SEED]\n", argv[0]);
        return 2;
    }
    const long long lines = std::atoll(argv[1]);
    // The default seed is fixed, so repeated runs of one build write identical bytes.
    std::mt19937 random(argc == 3 ? static_cast<unsigned>(std::atoll(argv[2])) : 20031206U);
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::string out;
    char line[64];
    for (long long i = 0; i < lines; ++i) {
        const int year = pick(kelvaro::FirstYear, kelvaro::LastYear);
        const int month = pick(1, 12);
        // Drawn after year and month, because they set its upper limit.
        const int day = pick(1, kelvaro::MonthLength(year, month));
        const int hour = pick(0, 23);
        const int minute = pick(0, 59);
        // The forms take turns: index 0 gives "14:05", 1 "1405" with a padded date, 2 "14.05", and
        // 3 the hour alone, its drawn minute unused.
        switch (i % 4) {
            case 0:
                std::snprintf(line, sizeof line, "%d-%d-%d %02d:%02d\n", year, month, day, hour,
                              minute);
                break;
            case 1:
                std::snprintf(line, sizeof line, "%d-%02d-%02d %02d%02d\n", year, month, day, hour,
                              minute);
                break;
            case 2:
                std::snprintf(line, sizeof line, "%d-%d-%d %02d.%02d\n", year, month, day, hour,
                              minute);
                break;
            default:
                std::snprintf(line, sizeof line, "%d-%d-%d %d\n", year, month, day, hour);
                break;
        }
        out += line;
        // Writes once the buffer passes 1,048,576 bytes; the write after the loop sends the
        // remainder.
        if (out.size() > (1 << 20)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// What the Planner's benchmarks share: the median and the worst of a series
// against its goal, the platform chosen when there is no display, and quiet
// warnings (the offscreen platform warns on every window resize; the
// figures are the output).
#pragma once

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <vector>

struct Figures {
    double Median = 0;
    double Worst = 0;
};

inline Figures Summarise(std::vector<double> milliseconds) {
    std::sort(milliseconds.begin(), milliseconds.end());
    return {milliseconds[milliseconds.size() / 2], milliseconds.back()};
}

inline void Report(const char* what, const Figures& figures, double goal) {
    std::printf("%-34s median %7.2f ms  worst %7.2f ms  (goal < %g ms)\n", what, figures.Median,
                figures.Worst, goal);
}

inline bool NoDisplay() {
    return qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

inline void QuietWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtWarningMsg && type != QtDebugMsg && type != QtInfoMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

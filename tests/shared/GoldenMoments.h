// Moments whose active point was worked out from the tables by hand, shared
// by the core, command-line and window tests: each names the date and time
// as typed, the person and everything the picture window is handed.
#pragma once

#include <QString>
#include <QTest>

namespace kelvaro::golden {

struct GoldenMoment {
    const char* Name;
    const char* Date;  // as typed: "2002-1-6"
    const char* Time;  // as typed into TIME: "0500"
    bool IsMan;
    const char* SideFace;
    int Window;  // 2 left back, 3 right back, 4 left palm, 5 right palm
    int Point;
    const char* Label;  // without the padding blank
    const char* Meridian;
    int X;
    int Y;
    const char* MarkerFlag;
};

inline constexpr GoldenMoment Moments[] = {
    {"Dd Fa2 man", "2002-1-1", "0300", true, "Lup", 4, 1, "A11", "Lung", 42, 179, "0"},
    {"Dd Fa2 woman", "2002-1-1", "0300", false, "Rup", 5, 1, "A11", "Lung", 444, 180, "1"},
    {"Ki Fa2 man", "2002-1-6", "0300", true, "Rup", 5, 1, "A11", "Lung", 444, 180, "1"},
    {"Ki Fa2 woman", "2002-1-6", "0300", false, "Lup", 4, 1, "A11", "Lung", 42, 179, "0"},
    {"Ki Eb2 man", "2002-1-6", "0500", true, "Ldo", 2, 31, "B2", "Large Intestine", 439, 136, "1"},
    {"Ki Eb2 woman", "2002-1-6", "0500", false, "Rdo", 3, 31, "B2", "Large Intestine", 49, 136,
     "0"},
    {"Hl Df3 man", "2003-12-6", "1405", true, "Rdo", 3, 42, "F3", "Small Intestine", 118, 153, "1"},
    {"Hl Df3 woman", "2003-12-6", "1405", false, "Ldo", 2, 42, "F3", "Small Intestine", 370, 152,
     "0"},
    {"Lj Fi2 man, end of the first halves", "2002-1-7", "1900", true, "Lup", 4, 26, "I11",
     "Pericardium", 71, 136, "0"},
    {"Be Fi2 man, start of the second stems", "2002-1-2", "1900", true, "Rup", 5, 26, "I11",
     "Pericardium", 416, 135, "0"},
    {"A5 right", "2002-1-4", "0300", true, "Rup", 5, 4, "A5", "Lung", 434, 308, "1"},
    {"A5 left", "2002-1-4", "0300", false, "Lup", 4, 4, "A5", "Lung", 53, 306, "0"},
    {"B10 left", "2002-1-4", "0500", true, "Ldo", 2, 34, "B10", "Large Intestine", 434, 282, "1"},
    {"B10 right", "2002-1-4", "0500", false, "Rdo", 3, 34, "B10", "Large Intestine", 54, 285, "0"},
};

// One QTest row per moment in a column named "moment" holding its index.
inline void AddMomentRows() {
    QTest::addColumn<int>("moment");
    for (int i = 0; i < static_cast<int>(std::size(Moments)); ++i) {
        QTest::newRow(Moments[i].Name) << i;
    }
}

inline const GoldenMoment& FetchMoment(int index) { return Moments[index]; }

// "kelvaro - F3 ": the label line keeps the blank that pads a short label.
inline QString LabelLine(const GoldenMoment& moment) {
    return QStringLiteral("kelvaro - %1").arg(QString::fromLatin1(moment.Label), -3);
}

}  // namespace kelvaro::golden

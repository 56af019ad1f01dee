// The classic windows' lines that the core builds in English ("Ab-year-
// Lung,Spleen", "meridian - Lung") in the user's language: the code letters
// stay, the label and the organs are translated. In English the line is
// returned exactly as the core built it.
#pragma once

#include <QString>
#include <string>

namespace kelvaro {

// A summary line of the main window (StaticText1..4).
QString SummaryLineText(const std::string& line);
// A picture window's meridian line (StaticText2).
QString MeridianLineText(const std::string& line);

}  // namespace kelvaro

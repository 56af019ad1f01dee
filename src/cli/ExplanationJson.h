// The JSON of an explanation. `explain --json` writes the whole object; at
// and now append only its "period" and "next_change" members:
//   {"clock":{"date","time","zone","utc_offset_minutes","utc"},
//    "solar":{...} (with --solar),"codes":{"year","month","day","hour"},
//    "woman":{"label","meridian","hand","side"},"man":{...},
//    "period":{"from","to"} or null,
//    "next_change":{"date","time","utc","hour","woman","man"} or null,
//    "steps":[the text's lines]}
#pragma once

#include "Explanation.h"

#include <string>

namespace kelvaro::cli {

// Without a line end.
void AppendExplanationJson(std::string& out, const Explanation& explanation);

// ,"period":...,"next_change":... to follow earlier members of an object.
void AppendPeriodMembers(std::string& out, const Explanation& explanation);

}  // namespace kelvaro::cli

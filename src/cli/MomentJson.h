// The JSON object of a moment, on one line. Its member names and types are
// read by other tools and stay as they are:
//   {"date":"2003-12-06","time":"14:05","year":"Hf","month":"Kk","day":"Hl",
//    "hour":"Df3","lines":[four strings],"woman":{person},"man":{person}}
// person: {"side_face":"Ldo","window":2,"point":42,"label":"F3",
//          "label_line":"kelvaro - F3 ","meridian_line":"meridian - Small Intestine",
//          "x":370,"y":152,"marker_flag":"0"}
#pragma once

#include "Moment.h"

#include <string>

namespace kelvaro::cli {

void AppendPersonJson(std::string& out, const PersonPoint& person);

// Without a line end.
void AppendMomentJson(std::string& out, const Moment& moment);

}  // namespace kelvaro::cli

// Whose points a schedule, a search or an export shows.
#pragma once

namespace kelvaro {

enum class Persons { Both, Woman, Man };

inline bool IncludesWoman(Persons persons) { return persons != Persons::Man; }
inline bool IncludesMan(Persons persons) { return persons != Persons::Woman; }

}  // namespace kelvaro

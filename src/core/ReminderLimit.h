// How long before a point opens a reminder may come at most: a day. The
// Planner's watch list and the calendars kelvaro-calc writes (--alarm) keep
// to the same limit.
#pragma once

namespace kelvaro {

inline constexpr int LongestReminderMinutes = 24 * 60;

}  // namespace kelvaro

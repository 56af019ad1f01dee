// How long before a point opens the Planner reminds: the watch list's
// default time (the longest is the core's), and the times an exported calendar's reminders
// can take. One header, read by the watch list, the export and the settings.
#pragma once

#include <algorithm>
#include <array>

#include "ReminderLimit.h"

namespace kelvaro {

inline constexpr int DefaultReminderMinutes = 10;
// The times an exported calendar's reminders can take, in its menu.
inline constexpr std::array<int, 5> ExportReminderChoices{5, 10, 15, 30, 60};

constexpr bool IsExportReminderChoice(int minutes) {
    return std::find(ExportReminderChoices.begin(), ExportReminderChoices.end(), minutes) !=
           ExportReminderChoices.end();
}

}  // namespace kelvaro

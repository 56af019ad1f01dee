// The Planner's diagnostics, under one category so they can be switched on
// or off together: QT_LOGGING_RULES="kelvaro.planner.debug=true".
#pragma once

#include <QLoggingCategory>

namespace kelvaro {

Q_DECLARE_LOGGING_CATEGORY(PlannerLog)

}  // namespace kelvaro

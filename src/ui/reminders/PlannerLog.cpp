// Warnings are on by default; debug output only when asked for.
#include "PlannerLog.h"

namespace kelvaro {

Q_LOGGING_CATEGORY(PlannerLog, "kelvaro.planner", QtWarningMsg)

}  // namespace kelvaro

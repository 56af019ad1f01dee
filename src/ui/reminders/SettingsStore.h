// Where the Planner's QSettings file is opened and written back, for
// PlannerSettings alone (and the tests that plant raw values in it):
// each save ends here with a sync and a look at its status, so a file that
// could not be written (a full disk, a read-only folder, a folder in the
// file's place) is known at once, with a reason the user can act on,
// instead of the change vanishing at the next start. A failed write leaves
// the old file as it was (QSettings replaces it atomically).
#pragma once

#include <QString>
#include <memory>

class QSettings;

namespace kelvaro {

// The Planner's settings, in its group.
std::unique_ptr<QSettings> OpenPlannerStore();

// Writes `store` out; the reason it could not be, or empty when it was.
QString FinishPlannerStore(QSettings& store);

// Why the settings file could not be written now, found without changing
// it (its folder is made where missing); empty when nothing stands in the
// way that can be seen before writing.
QString PlannerStoreProblem();

}  // namespace kelvaro

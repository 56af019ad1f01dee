// The title of what leaves the Planner for one patient (a printed plan, a
// PDF, a picture of the clock): the plan's own title, led by whom it is for.
#pragma once

#include <QString>

namespace kelvaro {

// "For Anna K.: Day 2003-12-06": a title that names whom it is for; the
// title itself without a patient.
QString TitleForPatient(const QString& title, const QString& patient);

}  // namespace kelvaro

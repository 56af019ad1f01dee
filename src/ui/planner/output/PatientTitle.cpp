// Words a title for a patient in the user's language.
#include "PatientTitle.h"

#include <QCoreApplication>

namespace kelvaro {

namespace {
struct PatientTitleTexts {
    Q_DECLARE_TR_FUNCTIONS(PatientTitle)
};
}  // namespace

QString TitleForPatient(const QString& title, const QString& patient) {
    return patient.isEmpty() ? title : PatientTitleTexts::tr("For %1: %2").arg(patient, title);
}

}  // namespace kelvaro

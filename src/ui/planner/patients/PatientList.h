// The patients a practitioner keeps at hand: a name or file number and the
// person (woman or man) whose points the plan shows, nothing more. Kelvaro
// is no patient record, so no notes are kept. The list lives in the user's
// data folder, never in the settings file, as UTF-8 text with one patient
// per line, "woman<TAB>Anna K."; it is read whole and checked, and written
// whole through the safe write, readable by the user alone.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace kelvaro {

inline constexpr int MostPatients = 500;
inline constexpr int LongestPatientName = 80;  // characters
// Larger than the longest list written; a bigger file is not a list.
inline constexpr qint64 LargestPatientFile = 256 * 1024;

struct Patient {
    QString Name;  // trimmed, never empty, checked by PatientNameProblem
    bool IsMan = false;

    friend bool operator==(const Patient&, const Patient&) = default;
};

// Why a name (already trimmed) cannot name a patient, or empty when it can:
// empty, too long, or holding a control character or a line break.
QString PatientNameProblem(const QString& name);

struct PatientFile {
    std::vector<Patient> Patients;
    // Why the file was refused; empty when read (or when there is none).
    QString Problem;
};

// The list a file's bytes hold, or the first reason they are not one: not
// UTF-8, a line that is not "woman" or "man", a tab and a good name, a name
// twice, too many lines.
PatientFile PatientsOfBytes(const QByteArray& bytes);
QByteArray BytesOfPatients(const std::vector<Patient>& patients);

// $XDG_DATA_HOME/kelvaro/patients, or where the desktop keeps user data.
QString PatientListPath();

// No file is an empty list; an unreadable file is refused with its reason.
PatientFile LoadPatientList(const QString& path = PatientListPath());
// Creates the folder (mode 0700) when missing and replaces the file
// atomically with mode 0600; the reason it failed, or empty.
QString SavePatientList(const std::vector<Patient>& patients,
                        const QString& path = PatientListPath());

}  // namespace kelvaro

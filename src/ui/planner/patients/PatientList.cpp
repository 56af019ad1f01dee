// A list that does not read back exactly is refused whole rather than read
// in part: a line dropped here would be gone from the file at the next save.
#include "PatientList.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include "AtomicFile.h"

namespace kelvaro {

namespace {

// The catalogues' context of this file's texts; lupdate finds them through
// this class's tr().
struct PatientListTexts {
    Q_DECLARE_TR_FUNCTIONS(PatientList)
};

// The line and paragraph separators U+2028 and U+2029 are not in the control category, yet they
// break a line, so they are listed apart. Tab and newline are control characters, which keeps them
// out of names and free to divide the file.
bool IsControl(QChar c) {
    switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
    }
}

// Missing folders on the way are made for the user alone.
bool MakeFolder(const QString& folder) {
    if (QFileInfo(folder).isDir()) {
        return true;
    }
    // Parents are made first: with only /a present, /a/b/c makes /a/b and then itself. The root is
    // its own parent, which ends the recursion.
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent != folder && !MakeFolder(parent)) {
        return false;
    }
    // mkdir also fails when another process made the folder in the meantime; the second look
    // accepts that.
    return ::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) == 0 ||
           QFileInfo(folder).isDir();
}

}  // namespace

// The chooser and the file reader share this check, so a name accepted on typing is not refused on
// reading. Spaces at the ends are not looked at here: Choose trims them and PatientsOfBytes tests
// for them itself.
QString PatientNameProblem(const QString& name) {
    if (name.isEmpty()) {
        return PatientListTexts::tr("The name is empty.");
    }
    if (name.size() > LongestPatientName) {
        return PatientListTexts::tr("The name is longer than %1 characters.")
            .arg(LongestPatientName);
    }
    for (const QChar c : name) {
        if (IsControl(c)) {
            return PatientListTexts::tr("The name holds a control character or a line break.");
        }
    }
    return {};
}

// Each line is "woman" or "man", a tab and the name. The first fault returns an empty list with
// its reason, never the patients read so far.
PatientFile PatientsOfBytes(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError()) {
        return {{}, PatientListTexts::tr("It is not UTF-8 text.")};
    }
    QStringList lines = text.split(u'\n');
    // split() gives at least one piece, so last() is valid even for an empty file, which becomes a
    // list of no patients. A last line without a line end is accepted as well.
    if (lines.last().isEmpty()) {
        lines.removeLast();  // the line end of the last line
    }
    if (lines.size() > MostPatients) {
        return {{}, PatientListTexts::tr("It holds more than %1 patients.").arg(MostPatients)};
    }
    PatientFile file;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const auto bad = [&](const QString& why) {
            return PatientFile{{}, PatientListTexts::tr("Line %1: %2").arg(index + 1).arg(why)};
        };
        const QString& line = lines[index];
        const qsizetype tab = line.indexOf(u'\t');
        const QString person = line.left(tab);
        // Without a tab, left(-1) returns the whole line, so a bare "man" would pass the
        // comparison; the test for tab < 0 catches it.
        if (tab < 0 || (person != u"woman" && person != u"man")) {
            return bad(
                PatientListTexts::tr("It does not start with \"woman\" or \"man\" and a tab."));
        }
        const QString name = line.mid(tab + 1);
        // Choose trims what is typed, so a name stored with outer spaces could never be found
        // again. This also refuses Windows line ends, whose carriage return stays at the end of
        // the name.
        if (name != name.trimmed()) {
            return bad(PatientListTexts::tr("The name starts or ends with a space."));
        }
        if (const QString problem = PatientNameProblem(name); !problem.isEmpty()) {
            return bad(problem);
        }
        // Patients are told apart by name alone, so of two equal names the second could never be
        // chosen.
        for (const Patient& earlier : file.Patients) {
            if (earlier.Name == name) {
                return bad(PatientListTexts::tr("The name %1 is there twice.").arg(name));
            }
        }
        file.Patients.push_back({name, person == u"man"});
    }
    return file;
}

// The counterpart of PatientsOfBytes: a man named A 17 becomes "man", a tab, "A 17" and a newline.
// Names are not checked here; a tab or newline in one would make the file unreadable.
QByteArray BytesOfPatients(const std::vector<Patient>& patients) {
    QByteArray bytes;
    for (const Patient& patient : patients) {
        bytes += patient.IsMan ? "man\t" : "woman\t";
        bytes += patient.Name.toUtf8();
        bytes += '\n';
    }
    return bytes;
}

QString PatientListPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/kelvaro/patients");
}

// A missing file is an empty list without a problem, as on first use. The test for a regular file
// comes before open(), which could wait without end on a named pipe.
PatientFile LoadPatientList(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return {};
    }
    if (!QFileInfo(path).isFile()) {
        return {{}, PatientListTexts::tr("It is not a file.")};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, file.errorString()};
    }
    if (file.size() > LargestPatientFile) {
        return {{}, PatientListTexts::tr("It is larger than a list of patients can be.")};
    }
    const QByteArray bytes = file.read(LargestPatientFile + 1);
    // A failed read can return fewer bytes, which might pass for a shorter list, so the error is
    // checked before parsing.
    if (file.error() != QFileDevice::NoError) {
        return {{}, file.errorString()};
    }
    return PatientsOfBytes(bytes);
}

// Returns the reason for a failure, empty on success. The folder is made absolute first, so that
// MakeFolder can climb to the root.
QString SavePatientList(const std::vector<Patient>& patients, const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!MakeFolder(folder)) {
        return PatientListTexts::tr("The folder %1 could not be made.")
            .arg(QDir::toNativeSeparators(folder));
    }
    return WriteWholeFile(path, BytesOfPatients(patients), FileAccess::OwnerOnly);
}

}  // namespace kelvaro

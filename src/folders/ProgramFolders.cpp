#include "ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {

const char* const DEFINITIONS = "Vireldo30.df3";
const char* const STOCK = "Stock.df3";
const char* const SHARED = "../share/vireldo/";

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

std::string WithSlash(const QString& folder) {
    return QDir::cleanPath(folder).toStdString() + "/";
}

// Writable for this user and not marked read-only: the file writer refuses a
// file without its owner's write bit even where the system would let it.
bool Writable(const QFileInfo& info) {
    return info.isWritable() && info.permission(QFile::WriteOwner);
}

bool WritableFile(const QString& path) {
    const QFileInfo file(path);
    return file.exists() && Writable(file) && Writable(QFileInfo(file.absolutePath()));
}

// The shipped files that are not there yet; a copy the user has is kept.
void CopyMissing(const QString& from, const QString& to) {
    for (const char* name : {DEFINITIONS, STOCK}) {
        const QString source = from + name, target = to + name;
        if (QFile::exists(source) && !QFile::exists(target) && QFile::copy(source, target))
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                              QFile::ReadOther);
    }
}

} // namespace

std::string UserDataFolder() {
    // Named by the program rather than by the application object, so that the
    // batch tool, which has none, finds the same folder.
    return WithSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                     "/vireldo");
}

ProgramFolders FindProgramFolders(const std::string& executableDir) {
    const QString exe = Q(executableDir);
    if (WritableFile(exe + DEFINITIONS))
        return {executableDir, executableDir, {}, {}};
    // What the program cannot write beside itself (a copy in a folder the user
    // may not write, or an installed program) goes to the user's data folder.
    const QString shared = QDir(exe + SHARED).absolutePath() + "/";
    const QString shipped = QFile::exists(exe + DEFINITIONS)      ? exe
                            : QFile::exists(shared + DEFINITIONS) ? shared
                                                                  : QString();
    if (shipped.isEmpty()) // start-up says what is missing, and where it looked
        return {executableDir, executableDir, {}, {executableDir, shared.toStdString()}};
    const std::string user = UserDataFolder();
    if (QDir().mkpath(Q(user)))
        CopyMissing(shipped, Q(user));
    const bool help = QDir(shipped + "Manual").exists();
    const bool copied = QFile::exists(Q(user) + DEFINITIONS);
    return {copied ? user : WithSlash(shipped),
            help ? WithSlash(shipped) : executableDir,
            copied ? WithSlash(shipped) : std::string(),
            {}};
}

std::string FileFromArgument(const std::string& argument) {
    if (argument.rfind("file://", 0) != 0)
        return argument;
    return QUrl(QString::fromLocal8Bit(argument.c_str())).toLocalFile().toLocal8Bit().toStdString();
}

/*
 * Chooses where the settings live: an INI file at the given name when one is given, otherwise the
 * platform's native store on Windows and an INI file in the user's configuration folder elsewhere.
 */
#include "Settings.h"

#include <QDir>
#include <QStandardPaths>

std::unique_ptr<QSettings> OpenSettings(const std::string& fileName) {
    if (!fileName.empty())
        return std::make_unique<QSettings>(QString::fromLocal8Bit(fileName.c_str()),
                                           QSettings::IniFormat);
#ifdef _WIN32
    return std::make_unique<QSettings>("HKEY_CURRENT_USER\\SOFTWARE\\Vireldo 2000",
                                       QSettings::NativeFormat);
#else
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation);
    return std::make_unique<QSettings>(QDir(folder).filePath("Vireldo/Vireldo 2000.ini"),
                                       QSettings::IniFormat);
#endif
}

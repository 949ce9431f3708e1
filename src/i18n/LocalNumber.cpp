/*
 * Swaps the point in plain-code numbers for the locale's decimal separator when shown, and back
 * when read from typed text.
 */
#include "LocalNumber.h"

#include <QLocale>

namespace Texts {

QString ShownNumber(const std::string& number) {
    return QString::fromLatin1(number.data(), static_cast<qsizetype>(number.size()))
        .replace('.', QLocale().decimalPoint());
}

std::string TypedNumber(const QString& text) {
    return QString(text).replace(QLocale().decimalPoint(), ".").toLatin1().toStdString();
}

} // namespace Texts

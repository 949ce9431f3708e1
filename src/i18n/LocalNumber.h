#pragma once
#include <QString>
#include <string>

// Numbers in the fields a person reads and types. Plain code writes and reads
// them with a point, as every file does; the window shows them with the
// language's decimal separator and reads back what is typed with either.
namespace Texts {

QString ShownNumber(const std::string& number);
std::string TypedNumber(const QString& text);

} // namespace Texts

#pragma once
// Windows-1252 text to and from Qt's strings, for the modules that use Qt.
#include <QString>
#include <string>
#include <string_view>

#include "core/system/windows1252.h"

namespace kestrilon {

QString Cp1252_To_QString(std::string_view text);
// Characters outside the code page become '?'.
std::string QString_To_Cp1252(const QString& text);

} // namespace kestrilon

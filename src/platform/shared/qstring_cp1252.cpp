/*
 * Converts between Windows-1252 bytes and QString, one character at a time, through
 * Byte_To_Unicode and Unicode_To_Byte.
 */
#include "platform/shared/qstring_cp1252.h"

#include <QList>

namespace kestrilon {

QString Cp1252_To_QString(std::string_view text) {
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text)
        result.append(QChar(Byte_To_Unicode(static_cast<unsigned char>(c))));
    return result;
}

std::string QString_To_Cp1252(const QString& text) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    // Goes by whole code points, so a surrogate pair is mapped once, not once for each half.
    for (char32_t code : text.toUcs4())
        result += Unicode_To_Byte(code);
    return result;
}

} // namespace kestrilon

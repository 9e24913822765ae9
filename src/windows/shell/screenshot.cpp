/*
 * Renders a widget into a picture and writes it as PNG, refusing an empty path before anything is
 * drawn.
 */
#include "windows/shell/screenshot.h"

#include <QFile>
#include <QPixmap>
#include <QWidget>

namespace kestrilon {

bool Save_Widget_Png(QWidget& widget, const std::string& path) {
    if (path.empty()) return false;
    const QPixmap picture = widget.grab();
    return picture.save(QFile::decodeName(QByteArray::fromStdString(path)), "PNG");
}

} // namespace kestrilon

#pragma once
// Pictures of windows for --screenshot and the script's screenshot action.
#include <string>

class QWidget;

namespace kestrilon {

// Saves what the widget shows (its children included) as a PNG file,
// whatever the file name's extension; false when it cannot be written.
bool Save_Widget_Png(QWidget& widget, const std::string& path);

} // namespace kestrilon

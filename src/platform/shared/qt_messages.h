#pragma once
// Qt's own diagnostics would mix with a console run's standard error, which
// is part of what a program outputs. Once this is installed, they are written
// only when fatal, or when KESTRILON_QT_MESSAGES is set.
namespace kestrilon {

void Install_Quiet_Qt_Messages();

} // namespace kestrilon

/*
 * Swaps Qt's process-wide message handler for a filter on standard error.
 */
#include "platform/shared/qt_messages.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace kestrilon {
namespace {

void Quiet_Qt_Messages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Looked up anew for each non-fatal message; a variable set to an empty value also counts.
    if (type == QtFatalMsg || std::getenv("KESTRILON_QT_MESSAGES") != nullptr)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

void Install_Quiet_Qt_Messages() {
    qInstallMessageHandler(Quiet_Qt_Messages);
}

} // namespace kestrilon

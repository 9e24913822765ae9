/*
 * Reports failure at once: sending returns false, and Listen also sets error and opens no server.
 */
#include "platform/editor_channel.h"

#include <QLocalServer>

namespace kestrilon {

bool Send_Text_To_Editor(const std::string&) { return false; }

Program_Receiver::Program_Receiver(QObject* parent) : QObject(parent) {}

bool Program_Receiver::Listen(std::string& error) {
    error = "the editor channel is not built yet";
    return false;
}

} // namespace kestrilon

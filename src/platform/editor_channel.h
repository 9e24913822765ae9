#pragma once
// The channel between the interpreter and the editor over Unix-domain sockets
// in a folder private to the user. See docs/editor-channel.md.
#include <QByteArray>
#include <QObject>
#include <cstdint>
#include <string>

class QLocalServer;

namespace kestrilon {

// Delivers one text to the editor and waits for its acknowledgement (bounded by
// a time-out). Returns false, silently, when no editor listens.
bool Send_Text_To_Editor(const std::string& text);

// Listens for program messages from the editor on the interpreter socket.
class Program_Receiver : public QObject {
    Q_OBJECT
  public:
    explicit Program_Receiver(QObject* parent = nullptr);
    bool Listen(std::string& error);
  signals:
    void Program_Received(quint32 data_kind, const QByteArray& bytes);
  private:
    QLocalServer* Server = nullptr;
};

} // namespace kestrilon

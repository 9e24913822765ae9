#pragma once
// The interpreter's side of program messages: an interpreter started without
// a program listens on its socket in the window run's event loop.
#include <QByteArray>
#include <QObject>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/system/editor_channel.h"

class QSocketNotifier;

namespace kestrilon {

// Listens for program messages from the editor on the interpreter socket and
// emits each well-formed one; malformed, oversized or silent connections are
// dropped without harm.
class Program_Receiver : public QObject {
    Q_OBJECT
  public:
    explicit Program_Receiver(QObject* parent = nullptr);
    ~Program_Receiver() override;
    bool Listen(std::string& error);
    // For tests: listen at an explicit path.
    bool Listen_At(const std::string& path, std::string& error);
  signals:
    void Program_Received(quint32 data_kind, const QByteArray& bytes);

  private:
    // One accepted connection: its descriptor, watched for input, and the
    // bytes received so far.
    struct Connection {
        int Descriptor = -1;
        QSocketNotifier* Notifier = nullptr;
        std::string Bytes;
    };
    void Accept_Connections();
    void Read_Connection(std::uint64_t id);
    void Drop_Connection(std::uint64_t id);

    std::unique_ptr<Socket_Listener> Listener;
    QSocketNotifier* Notifier = nullptr;
    // Keyed by a serial number, not the descriptor: a time-out still pending
    // for a closed connection must not drop a new one given the same number.
    std::map<std::uint64_t, Connection> Pending;
    std::uint64_t Next_Connection = 0;
};

} // namespace kestrilon

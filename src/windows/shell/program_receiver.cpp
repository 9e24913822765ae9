#include "windows/shell/program_receiver.h"

#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <unistd.h>

namespace kestrilon {
namespace {

constexpr std::size_t Max_Pending_Connections = 16;

} // namespace

Program_Receiver::Program_Receiver(QObject* parent) : QObject(parent) {}

Program_Receiver::~Program_Receiver() {
    delete Notifier; // before the listener closes the descriptor it watches
    for (auto& [id, connection] : Pending) {
        delete connection.Notifier;
        close(connection.Descriptor);
    }
}

bool Program_Receiver::Listen(std::string& error) {
    std::string directory;
    if (!Channel_Directory(true, directory, error)) return false;
    return Listen_At(Interpreter_Socket_Path(directory), error);
}

bool Program_Receiver::Listen_At(const std::string& path, std::string& error) {
    auto listener = std::make_unique<Socket_Listener>();
    if (!listener->Listen(path, error)) return false;
    Listener = std::move(listener);
    Notifier = new QSocketNotifier(Listener->Descriptor(), QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, [this] { Accept_Connections(); });
    return true;
}

void Program_Receiver::Accept_Connections() {
    for (int fd = Listener->Accept_Same_User(); fd >= 0; fd = Listener->Accept_Same_User()) {
        if (Pending.size() >= Max_Pending_Connections) {
            close(fd);
            continue;
        }
        const std::uint64_t id = Next_Connection++;
        Connection& connection = Pending[id];
        connection.Descriptor = fd;
        connection.Notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(connection.Notifier, &QSocketNotifier::activated, this, [this, id] { Read_Connection(id); });
        QTimer::singleShot(Program_Frame_Timeout_Ms, this, [this, id] { Drop_Connection(id); });
        Read_Connection(id); // the frame may already be waiting
    }
}

void Program_Receiver::Read_Connection(std::uint64_t id) {
    auto found = Pending.find(id);
    if (found == Pending.end()) return;
    Connection& connection = found->second;
    // The descriptor does not block: take what has arrived, a chunk at a
    // time, until a whole frame is there or it is refused. The end of the
    // stream or a failure before a whole frame drops the connection.
    std::uint32_t data_kind = 0;
    std::string bytes;
    std::size_t used = 0;
    char chunk[65536];
    for (;;) {
        const Frame_Status status = Parse_Program_Frame(connection.Bytes, data_kind, bytes, used);
        if (status == Frame_Status::Complete) break;
        if (status == Frame_Status::Refused) {
            Drop_Connection(id);
            return;
        }
        const ssize_t count = read(connection.Descriptor, chunk, sizeof chunk);
        if (count > 0) {
            connection.Bytes.append(chunk, static_cast<std::size_t>(count));
            continue;
        }
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        Drop_Connection(id);
        return;
    }
    const int fd = connection.Descriptor;
    emit Program_Received(data_kind, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // Acknowledged once handled, as a synchronous message returns after its
    // handler; the handler may have taken long, so the connection is looked
    // up again.
    if (Pending.find(id) == Pending.end()) return;
    Write_All(fd, std::string_view(&Channel_Ack, 1), Editor_Ack_Timeout_Ms);
    Drop_Connection(id);
}

void Program_Receiver::Drop_Connection(std::uint64_t id) {
    auto found = Pending.find(id);
    if (found == Pending.end()) return;
    // The notifier may be the one whose signal is being handled: it is
    // switched off now and deleted by the event loop.
    found->second.Notifier->setEnabled(false);
    found->second.Notifier->deleteLater();
    close(found->second.Descriptor);
    Pending.erase(found);
}

} // namespace kestrilon

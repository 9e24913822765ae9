/*
 * A signal leaves its mark in two places: a flag that running code polls or turns into an
 * exception, and a byte in a pipe whose read end wakes a waiting loop.
 */
#include "core/system/termination_signals.h"

#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace kestrilon {

volatile std::sig_atomic_t Received_Termination_Signal = 0;

namespace {

int Wake_Pipe[2] = {-1, -1};

void On_Termination_Signal(int signal_number) {
    // The first signal is kept: SIGINT followed by SIGTERM still exits with 130.
    if (Received_Termination_Signal == 0) Received_Termination_Signal = signal_number;
    if (Wake_Pipe[1] >= 0) {
        const char byte = 1;
        // With O_NONBLOCK a full pipe makes this fail instead of hanging the handler, and the
        // bytes already there wake the reader.
        [[maybe_unused]] const ssize_t written = write(Wake_Pipe[1], &byte, 1);
    }
}

} // namespace

void Install_Termination_Signals() {
    // A repeated call keeps the pipe it has.
    if (Wake_Pipe[0] < 0 && pipe2(Wake_Pipe, O_CLOEXEC | O_NONBLOCK) != 0) Wake_Pipe[0] = Wake_Pipe[1] = -1;
    struct sigaction action {};
    action.sa_handler = On_Termination_Signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: a blocked read returns and looks at the flag
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal_number, &action, nullptr);
}

int Termination_Exit_Status() { return 128 + Received_Termination_Signal; }

int Termination_Wake_Descriptor() { return Wake_Pipe[0]; }

void Check_Termination_Request() {
    if (Received_Termination_Signal != 0) throw Termination_Request{};
}

} // namespace kestrilon

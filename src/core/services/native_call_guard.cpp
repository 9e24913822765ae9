#include "core/services/native_call_guard.h"

#include <csetjmp>
#include <csignal>
#include <cstdlib>

namespace kestrilon {
namespace {

constexpr int Guarded_Signals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE};

// The jump target of the call in progress; null outside a guarded call.
sigjmp_buf* Active_Call = nullptr;
volatile std::sig_atomic_t Crash_Signal = 0;

void On_Crash(int signal_number) {
    if (Active_Call) {
        Crash_Signal = signal_number;
        siglongjmp(*Active_Call, 1);
    }
    // Not inside a guarded call: the default action, as if no guard existed.
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

// A routine that overflows its stack can only be caught on another stack.
void Ensure_Alternate_Stack() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    static char memory[64 * 1024];
    stack_t stack{};
    stack.ss_sp = memory;
    stack.ss_size = sizeof memory;
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE)) return; // one exists already
    sigaltstack(&stack, nullptr);
}

} // namespace

int Run_Guarded_Native_Call(const std::function<void()>& call) {
    Ensure_Alternate_Stack();
    struct sigaction guard {};
    guard.sa_handler = On_Crash;
    sigemptyset(&guard.sa_mask);
    guard.sa_flags = SA_ONSTACK;
    struct sigaction previous[std::size(Guarded_Signals)] {};
    for (std::size_t i = 0; i < std::size(Guarded_Signals); ++i) sigaction(Guarded_Signals[i], &guard, &previous[i]);

    sigjmp_buf target;
    sigjmp_buf* const outer = Active_Call;
    Crash_Signal = 0;
    int crashed = 0;
    if (sigsetjmp(target, 1) == 0) {
        Active_Call = &target;
        call();
    } else {
        crashed = Crash_Signal;
    }
    Active_Call = outer;
    for (std::size_t i = 0; i < std::size(Guarded_Signals); ++i) sigaction(Guarded_Signals[i], &previous[i], nullptr);
    return crashed;
}

std::string Native_Crash_Description(int signal_number) {
    switch (signal_number) {
    case SIGILL: return "Illegal instruction";
    case SIGFPE: return "Arithmetic fault";
    default: return "Access violation";
    }
}

} // namespace kestrilon

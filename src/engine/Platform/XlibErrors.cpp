#include "engine/Platform/XlibErrors.h"

#include "engine/Platform/Sdl.h"

#include <X11/Xlib.h>

#include <poll.h>
#include <setjmp.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Loom::XlibErrors {
namespace {

std::atomic<Display*> Outlived = nullptr;
std::atomic<bool> IsConnectionLost = false;
/// Where RunUnlessLost, in this thread, is to go on at the loss of the connection.
thread_local sigjmp_buf* Escape = nullptr;
/// Xlib's own, which tells of the loss and ends the process.
XIOErrorHandler TellLossAsXlib = nullptr;

/// Until Outlive, the loss ends the process with this line.
std::string LastLine;
std::atomic<bool> IsEndingAtLoss = false;
/// The connection whose end makes a fault a loss, while EndAtFault is the handler of faults.
std::atomic<int> FaultingConnection = -1;
struct sigaction FaultAsBefore = {};

/// Only what a signal handler may call.
[[noreturn]] void EndAtLoss() {
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, LastLine.data(), LastLine.size());
    _exit(EXIT_FAILURE);
}

int TellError(Display* display, XErrorEvent* error) {
    // Only what Xlib knows without asking the server: a handler must send it nothing.
    char text[128];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "warning: X error %s from request %d.%d on 0x%lx\n", text, error->request_code,
                 error->minor_code, error->resourceid);
    return 0;
}

/// Runs inside whichever call of Xlib found the loss, and in the middle of SDL's or the graphics driver's work, so it
/// ends the process at once, or leaves word for the frame loop and, inside RunUnlessLost, does not return into the
/// library. Once this handler returns, every call of Xlib on the connection gives nothing, and a library would read
/// through what it got, as SDL does through the missing name of a property of the root, which a window manager that
/// ends leaves it to look up. Xlib lets this handler not return: it holds the lock that keeps other threads away from
/// the display, and its own lock on the display it has either let go of or, inside XCheckIfEvent and its kin, holds in
/// a way that this thread passes through. So this thread may still call Xlib on it, and no other thread can. The game
/// calls neither library on it again: it saves and ends.
int NoteLoss(Display* display) {
    if (IsEndingAtLoss)
        EndAtLoss();
    if (display != Outlived)
        return TellLossAsXlib(display);
    IsConnectionLost = true;
    if (Escape)
        siglongjmp(*Escape, 1);
    return 0;
}

void GoOn(Display*, void*) {}

/// Whether the server has closed the connection, or it broke.
bool IsClosed(int connection) {
    pollfd state{.fd = connection, .events = POLLRDHUP};
    return poll(&state, 1, 0) == 1 && (state.revents & (POLLHUP | POLLRDHUP | POLLERR)) != 0;
}

void EndAtFault(int number, siginfo_t* info, void*) {
    if (info->si_code > 0 && IsClosed(FaultingConnection))
        EndAtLoss();
    // The faulting instruction runs again on the return, into the handler that was there before: a core dump, a
    // debugger or the sanitizers then see the fault where it is. A fault that was sent rather than made is sent again.
    sigaction(number, &FaultAsBefore, nullptr);
    if (info->si_code <= 0)
        raise(number);
}

void StopEndingAtFaults() {
    struct sigaction current = {};
    if (FaultingConnection.exchange(-1) >= 0 && sigaction(SIGSEGV, nullptr, &current) == 0 &&
        current.sa_sigaction == EndAtFault)
        sigaction(SIGSEGV, &FaultAsBefore, nullptr);
}

} // namespace

void Catch(std::string lastLine) {
    LastLine = std::move(lastLine);
    IsEndingAtLoss = true;
    XSetErrorHandler(TellError);
    const XIOErrorHandler previous = XSetIOErrorHandler(NoteLoss);
    if (previous != NoteLoss)
        TellLossAsXlib = previous;
}

void EndAtFaultsOnLoss(Display& display) {
    if (FaultingConnection >= 0 || !IsEndingAtLoss)
        return;
    struct sigaction ending = {};
    ending.sa_sigaction = EndAtFault;
    ending.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&ending.sa_mask);
    FaultingConnection = ConnectionNumber(&display);
    if (sigaction(SIGSEGV, &ending, &FaultAsBefore) != 0)
        FaultingConnection = -1;
}

void Outlive(Display& display) {
    XSetIOErrorExitHandler(&display, GoOn, nullptr);
    Outlived = &display;
    IsEndingAtLoss = false;
    StopEndingAtFaults();
}

bool IsLost() {
    return IsConnectionLost;
}

bool RunUnlessLost(const std::function<void()>& call) {
    if (IsConnectionLost)
        return false;
    // What the library had made when the loss cut it short it keeps for good, which the leak checker would hold against
    // us.
    const Sdl::DriverCall driverCall;
    sigjmp_buf escape;
    sigjmp_buf* const outer = Escape;
    // Neither SDL nor the driver calls Xlib from a signal handler, so the mask of signals is as it was here.
    if (sigsetjmp(escape, 0) != 0) {
        Escape = outer;
        return false;
    }
    Escape = &escape;
    try {
        call();
    } catch (...) {
        Escape = outer;
        throw;
    }
    Escape = outer;
    return true;
}

bool IsClosed(Display& display) {
    return IsClosed(ConnectionNumber(&display));
}

} // namespace Loom::XlibErrors

#include "engine/Platform/XlibErrors.h"

#include <X11/Xlib.h>

#include <atomic>
#include <cstdio>

namespace Loom::XlibErrors {
namespace {

std::atomic<Display*> Outlived = nullptr;
std::atomic<bool> IsConnectionLost = false;
/// Xlib's own, which tells of the loss and ends the process.
XIOErrorHandler TellLossAsXlib = nullptr;

int TellError(Display* display, XErrorEvent* error) {
    // Only what Xlib knows without asking the server: a handler must send it nothing.
    char text[128];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "warning: X error %s from request %d.%d on 0x%lx\n", text, error->request_code,
                 error->minor_code, error->resourceid);
    return 0;
}

/// Runs inside whichever call of Xlib found the loss, and in the middle of SDL's or the graphics driver's work, so it
/// only leaves word for the frame loop.
int NoteLoss(Display* display) {
    if (display != Outlived)
        return TellLossAsXlib(display);
    IsConnectionLost = true;
    return 0;
}

void GoOn(Display*, void*) {}

} // namespace

void Catch() {
    XSetErrorHandler(TellError);
    const XIOErrorHandler previous = XSetIOErrorHandler(NoteLoss);
    if (previous != NoteLoss)
        TellLossAsXlib = previous;
}

void Outlive(Display& display) {
    XSetIOErrorExitHandler(&display, GoOn, nullptr);
    Outlived = &display;
}

bool IsLost() {
    return IsConnectionLost;
}

} // namespace Loom::XlibErrors

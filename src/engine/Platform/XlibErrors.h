#pragma once

// For DesktopWindow. Left to itself, Xlib ends the process at any error, and the game with it, unsaved.

#include <functional>
#include <string>

struct _XDisplay;

namespace Loom::XlibErrors {

/// Makes every error that the X server reports a line on the standard error stream, which carries the engine's log
/// too, and lets the program go on. For the whole process, from before SDL opens the display: SDL hands errors on to
/// the handler that it found. Until Outlive, the loss of any connection to the display ends the process at once with
/// `lastLine` on the standard error stream, and the exit code 1.
void Catch(std::string lastLine);

/// Until Outlive, a segmentation fault that comes while the connection to `display` is closed ends the process as the
/// loss does. The graphics driver talks to the server through the library beneath Xlib, whose loss of the
/// connection Xlib never hears of, and reads a reply that never came as if it had. Any other fault goes on as it would
/// have.
void EndAtFaultsOnLoss(_XDisplay& display);

/// From now on lets the process outlive the loss of its connection to `display`, which IsLost then tells. The loss of
/// any other connection still ends the process, as Xlib would.
void Outlive(_XDisplay& display);

/// Whether the connection given to Outlive is lost. Xlib's calls on it then send and receive nothing, and one that
/// waits for an event, as SDL's to hide a window does, waits for ever.
bool IsLost();

/// Runs `call`, a call into SDL or the graphics driver that may talk to the display given to Outlive, unless that
/// connection is lost, and gives whether it ran to its end. Where Xlib finds the connection lost inside it, the call
/// ends right there, and the library never reads the empty reply that Xlib would hand it. The library is left in the
/// middle of what it was doing, so nothing may call it again: the process only saves and ends. The jump out of `call`
/// runs no destructor, so it must be no more than the call into the library.
bool RunUnlessLost(const std::function<void()>& call);

/// Whether the server has closed the connection to `display`, or it broke, which Xlib may not have found yet. Sends,
/// reads and waits for nothing.
bool IsClosed(_XDisplay& display);

} // namespace Loom::XlibErrors

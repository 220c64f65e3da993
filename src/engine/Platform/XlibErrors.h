#pragma once

// For DesktopWindow. Left to itself, Xlib ends the process at any error, and the game with it, unsaved.

struct _XDisplay;

namespace Loom::XlibErrors {

/// Makes every error that the X server reports a line on the standard error stream, which carries the engine's log
/// too, and lets the program go on. For the whole process, from before SDL opens the display: SDL hands errors on to
/// the handler that it found.
void Catch();

/// Lets the process outlive the loss of its connection to `display`, which IsLost then tells. The loss of any other
/// connection still ends the process, as Xlib would.
void Outlive(_XDisplay& display);

/// Whether the connection given to Outlive is lost. Xlib's calls on it then send and receive nothing, and one that
/// waits for an event, as SDL's to hide a window does, waits for ever.
bool IsLost();

} // namespace Loom::XlibErrors

#pragma once

// For the engine's own source files: a program runs through DesktopProgram.

#include "engine/Input/InputSource.h"
#include "engine/Render/SdlRenderer.h"

union SDL_Event;
struct SDL_SysWMmsg;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace Loom {

/// A window that stands in for a phone's screen, the mouse being a finger.
class DesktopWindow {
public:
    /// Opens it hidden. The size shrinks, keeping its shape, to fit the desktop. Throws when there is no display.
    /// Until OutliveTheDisplay, the loss of the display ends the process at once, with `lossLine` on the standard error
    /// stream and the exit code 1.
    DesktopWindow(const std::string& title, int width, int height, std::string lossLine);
    /// Leaves the window and SDL's video for the end of the process to close: a program has one window, for its whole
    /// run.
    ~DesktopWindow();

    void SetIcon(const std::string& path);
    void Show();
    /// From now on the process outlives the loss of the display, which Pump then tells.
    void OutliveTheDisplay();

    int Width() const { return _width; }
    int Height() const { return _height; }
    IRenderer& Renderer() { return _renderer; }
    IInputSource& InputSource() { return _input; }

    /// What Pump found that is not input.
    struct News {
        bool IsCloseRequested = false;
        bool IsRepaintNeeded = false;
        /// The display went away, or another program destroyed the window: nothing can be shown any more.
        bool IsDisplayLost = false;
    };

    /// Takes in what the desktop has sent. With nothing there, sleeps up to `maxWaitMs` for it.
    News Pump(int maxWaitMs);

private:
    /// Sleeps until the desktop sends something, up to `maxWaitMs`, or a signal comes.
    void Wait(int maxWaitMs);
    /// Takes the next event from SDL, if there is one and the display is there.
    bool Poll(SDL_Event& event);
    void TakeInput(const SDL_Event& event);
    void TakeWindowEvent(const SDL_WindowEvent& event, News& news);
    void TakeSystemEvent(const SDL_SysWMmsg& message);
    void LetGoOfTheButton();
    /// Runs `present`, which hands a frame to the graphics driver to be shown, where the display is still there, and
    /// gives whether it was shown. A connection that the server has closed, which Xlib may not have found yet, counts
    /// as the display gone from then on.
    bool Present(const std::function<void()>& present);
    /// Whether the display went away, or another program destroyed the window.
    bool IsGone() const;
    void PushMouse(InputEvent::EKind kind, int x, int y);
    void PushFinger(InputEvent::EKind kind, const SDL_TouchFingerEvent& finger);

    Sdl::Video _video;
    Sdl::Owned<SDL_Window> _window;
    SdlRenderer _renderer;
    InputQueue _input;
    int _width = 0;
    int _height = 0;
    /// The window's id on the X display, when it is on one.
    std::optional<unsigned long> _x11Window;
    bool _isDestroyed = false;
    /// Whether Present found that the server has closed the connection.
    bool _isDisconnected = false;
    /// Whether SDL has yet to take in the release that LetGoOfTheButton handed it.
    bool _isReleaseSent = false;
};

} // namespace Loom

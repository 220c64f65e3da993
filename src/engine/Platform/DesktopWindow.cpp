#include "engine/Platform/DesktopWindow.h"

#include "core/Exception.h"
#include "engine/Platform/XlibErrors.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>

#include <poll.h>

#include <algorithm>
#include <utility>

namespace Loom {
namespace {

using EKind = InputEvent::EKind;

/// No finger has this number.
constexpr std::int64_t MousePointer = -1;
constexpr int MinSide = 100;
/// Left free for the title bar when the window has to shrink.
constexpr int FrameAllowance = 48;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself with no display, SDL picks a driver that shows nothing, and the game would run unseen.
const char* DisplayDrivers() {
    if (IsSet("SDL_VIDEODRIVER"))
        return nullptr;
    if (IsSet("WAYLAND_DISPLAY"))
        return "x11,wayland";
    if (IsSet("DISPLAY"))
        return "x11";
    throw Core::Exception("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

/// Xlib's errors are caught before SDL opens the display, as SDL hands them on to the handler that it finds there.
Sdl::Video OpenVideo(std::string lossLine) {
    XlibErrors::Catch(std::move(lossLine));
    return Sdl::Video(DisplayDrivers());
}

/// The display that the window is on, when it is an X one.
Display* X11Display(SDL_Window& window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    return SDL_GetWindowWMInfo(&window, &system) && system.subsystem == SDL_SYSWM_X11 ? system.info.x11.display
                                                                                      : nullptr;
}

Sdl::Owned<SDL_Window> OpenWindow(const std::string& title, int width, int height) {
    // The press that gives the window its focus is a touch too, and a touch is not also a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A frame drawn in software goes to the display through Xlib, not through a texture of the GL driver: Mesa's
    // software GL takes the window's size from a reply that a lost connection never gives, and crashes.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_EnableScreenSaver();
    SDL_StopTextInput();

    if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0 && (width > room.w || height > room.h)) {
        const double scale = std::min(1. * room.w / width, 1. * (room.h - FrameAllowance) / height);
        width = static_cast<int>(std::lround(width * scale));
        height = static_cast<int>(std::lround(height * scale));
    }
    auto window = Sdl::CreateWindow(title, width, height);
    SDL_SetWindowMinimumSize(window.get(), MinSide, MinSide);
    // The graphics driver, which the renderer sets up next, crashes where it finds the connection lost.
    if (Display* const display = X11Display(*window))
        XlibErrors::EndAtFaultsOnLoss(*display);
    return window;
}

/// By the key's place, so that it is the same key under any layout.
std::optional<EKey> ToKey(SDL_Scancode code) {
    const auto after = [](EKey first, int steps) { return static_cast<EKey>(static_cast<int>(first) + steps); };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return after(EKey::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return after(EKey::Alpha1, code - SDL_SCANCODE_1);
    switch (code) {
    case SDL_SCANCODE_0: return EKey::Alpha0;
    case SDL_SCANCODE_SPACE: return EKey::Space;
    case SDL_SCANCODE_RETURN: return EKey::Return;
    case SDL_SCANCODE_ESCAPE: return EKey::Escape;
    default: return std::nullopt;
    }
}

} // namespace

DesktopWindow::DesktopWindow(const std::string& title, int width, int height, std::string lossLine)
    : _video(OpenVideo(std::move(lossLine))), _window(OpenWindow(title, width, height)),
      _renderer(*_window, SdlRenderer::ETarget::Window, [this](const auto& present) { return Present(present); }) {
    SDL_GetWindowSize(_window.get(), &_width, &_height);
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(_window.get(), &system) && system.subsystem == SDL_SYSWM_X11) {
        _x11Window = system.info.x11.window;
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    }
}

DesktopWindow::~DesktopWindow() {
    // The game is saved, and the process is about to end, which closes whatever is left open. Closing the window and
    // the video here would talk to a display that may go away at that very moment, as at a logout that ends the game
    // and the display at once: SDL would wait for ever for the window to be unmapped, and Xlib would end the process
    // at the close of SDL's other connection.
    _window.release();
    _video.Abandon();
}

void DesktopWindow::SetIcon(const std::string& path) {
    SDL_SetWindowIcon(_window.get(), Sdl::Own(IMG_Load(path.c_str()), "read " + path).get());
}

void DesktopWindow::Show() {
    SDL_ShowWindow(_window.get());
}

void DesktopWindow::OutliveTheDisplay() {
    if (Display* const display = _x11Window ? X11Display(*_window) : nullptr)
        XlibErrors::Outlive(*display);
}

DesktopWindow::News DesktopWindow::Pump(int maxWaitMs) {
    if (maxWaitMs > 0)
        Wait(maxWaitMs);
    News news;
    for (SDL_Event event; Poll(event);) {
        if (event.type == SDL_QUIT)
            news.IsCloseRequested = true;
        else if (event.type == SDL_WINDOWEVENT)
            TakeWindowEvent(event.window, news);
        else if (event.type == SDL_SYSWMEVENT)
            TakeSystemEvent(*event.syswm.msg);
        else
            TakeInput(event);
    }
    news.IsDisplayLost = IsGone();
    // The game is about to save and end, and SDL would hand the driver what it keeps of the last frame, and free its
    // textures, on a connection that is gone.
    if (news.IsDisplayLost)
        _renderer.Abandon();
    return news;
}

/// SDL's own wait on X11 has each event that it takes in wake it through its second connection to the display, which
/// is not the one that the process outlives the loss of: a display lost while the game waits, paused, would end the
/// process there, as Xlib does. So the wait is on the main connection alone, which carries all that can wake the game.
void DesktopWindow::Wait(int maxWaitMs) {
    if (XlibErrors::IsLost())
        return;
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!_x11Window || !SDL_GetWindowWMInfo(_window.get(), &system)) {
        SDL_WaitEventTimeout(nullptr, maxWaitMs);
        return;
    }
    if (!XlibErrors::RunUnlessLost([] { SDL_PumpEvents(); }) || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
        return;
    // A signal cuts the wait short, so that a paused game ends at once when it is told to.
    pollfd connection{.fd = ConnectionNumber(system.info.x11.display), .events = POLLIN};
    poll(&connection, 1, maxWaitMs);
}

/// Once Xlib has found the display lost, SDL would read through the nothing that Xlib gives it for what it asks of the
/// display: so it is called no more.
bool DesktopWindow::Poll(SDL_Event& event) {
    bool isTaken = false;
    return XlibErrors::RunUnlessLost([&] { isTaken = SDL_PollEvent(&event); }) && isTaken;
}

void DesktopWindow::TakeInput(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && !_x11Window)
            PushMouse(event.button.state == SDL_PRESSED ? EKind::PointerDown : EKind::PointerUp, event.button.x,
                      event.button.y);
        break;
    case SDL_MOUSEMOTION: PushMouse(EKind::PointerMove, event.motion.x, event.motion.y); break;
    case SDL_MOUSEWHEEL: _input.Push({.Kind = EKind::Wheel, .Notches = event.wheel.preciseY}); break;
    case SDL_FINGERDOWN: PushFinger(EKind::PointerDown, event.tfinger); break;
    case SDL_FINGERMOTION: PushFinger(EKind::PointerMove, event.tfinger); break;
    case SDL_FINGERUP: PushFinger(EKind::PointerUp, event.tfinger); break;
    case SDL_KEYDOWN:
        if (const auto key = ToKey(event.key.keysym.scancode); key && !event.key.repeat)
            _input.Push({.Kind = EKind::KeyDown, .Key = *key});
        break;
    default: break;
    }
}

void DesktopWindow::TakeWindowEvent(const SDL_WindowEvent& event, News& news) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        _width = event.data1;
        _height = event.data2;
        news.IsRepaintNeeded = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED: news.IsRepaintNeeded = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        _input.Push({.Kind = EKind::Pause});
        LetGoOfTheButton();
        break;
    case SDL_WINDOWEVENT_HIDDEN: LetGoOfTheButton(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: _input.Push({.Kind = EKind::Resume}); break;
    default: break;
    }
}

/// SDL counts the mouse's buttons itself, and ignores a press of one that it counts as down: after a release that no
/// window of the game saw, as when the window was away while the button was held, it would ignore the next press. And
/// it places a press where it last saw the pointer move, which it misses when the pointer comes into the window at the
/// very place that it then presses. So on X11 the left button is taken from the display's own events, which tell
/// every press and release that reaches the window, and where it was. SDL also turns no DestroyNotify into an event of
/// its own.
void DesktopWindow::TakeSystemEvent(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& event = message.msg.x11.event;
    switch (event.type) {
    case ButtonPress:
    case ButtonRelease:
        if (event.type == ButtonRelease && event.xbutton.send_event && std::exchange(_isReleaseSent, false))
            break;
        if (event.xbutton.button == Button1 && event.xbutton.window == _x11Window)
            PushMouse(event.type == ButtonPress ? EKind::PointerDown : EKind::PointerUp, event.xbutton.x,
                      event.xbutton.y);
        break;
    case DestroyNotify:
        if (event.xdestroywindow.window == _x11Window)
            _isDestroyed = true;
        break;
    default: break;
    }
}

/// A window that is away lets go of the pointer, and SDL is told so. It counts the buttons itself, and the release may
/// then reach no window of the game: its count of the left button would stay down. From that count it would hold the
/// pointer at a press of another button, away from other programs; and at the next press of the left, which it takes
/// for none, it would not, so that its release outside the window would be lost.
void DesktopWindow::LetGoOfTheButton() {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!_x11Window || _isReleaseSent || (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(SDL_BUTTON_LEFT)) == 0 ||
        !SDL_GetWindowWMInfo(_window.get(), &system))
        return;
    Display* const display = system.info.x11.display;
    XEvent release{.xbutton = {.type = ButtonRelease,
                               .display = display,
                               .window = *_x11Window,
                               .state = Button1Mask,
                               .button = Button1,
                               .same_screen = True}};
    _isReleaseSent = XSendEvent(display, *_x11Window, False, ButtonReleaseMask, &release) != 0;
    XFlush(display);
}

/// The graphics driver asks the display for the window's size as it shows a frame, and on a lost connection it draws
/// with a size that it never got, and crashes. The display may go while the frame is made, after Pump looked, so the
/// connection is looked at again just before, and the driver goes no further where Xlib finds it lost on the way.
bool DesktopWindow::Present(const std::function<void()>& present) {
    if (Display* const display = _x11Window && !IsGone() ? X11Display(*_window) : nullptr)
        _isDisconnected = XlibErrors::IsClosed(*display);
    return !IsGone() && XlibErrors::RunUnlessLost(present);
}

bool DesktopWindow::IsGone() const {
    return _isDestroyed || _isDisconnected || XlibErrors::IsLost();
}

void DesktopWindow::PushMouse(EKind kind, int x, int y) {
    _input.Push({.Kind = kind, .Position = {x + 0.5f, _height - y - 0.5f}, .Pointer = MousePointer});
}

void DesktopWindow::PushFinger(EKind kind, const SDL_TouchFingerEvent& finger) {
    // The fingers on a touchpad are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
        _input.Push(
            {.Kind = kind, .Position = {finger.x * _width, (1 - finger.y) * _height}, .Pointer = finger.fingerId});
}

} // namespace Loom

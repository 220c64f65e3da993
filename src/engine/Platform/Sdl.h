#pragma once

// For the engine's own source files: nobody else sees SDL.

#include "core/Exception.h"

#include <SDL.h>

#include <memory>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace Loom::Sdl {

/// Stands around a call in which the graphics driver or D-Bus sets itself up. They keep some memory for good, which
/// the leak checker would hold against us.
#ifdef __SANITIZE_ADDRESS__
using DriverCall = __lsan::ScopedDisabler;
#else
struct [[maybe_unused]] DriverCall {};
#endif

struct Deleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

/// Throws "cannot <action>" with SDL's reason when `result` tells of a failure.
inline void Check(int result, std::string_view action) {
    if (result < 0)
        throw Core::Exception("cannot {}: {}", action, SDL_GetError());
}

template <class T>
Owned<T> Own(T* object, std::string_view action) {
    Check(object ? 0 : -1, action);
    return Owned<T>(object);
}

/// Resizable, and hidden at first.
inline Owned<SDL_Window> CreateWindow(const std::string& title, int width, int height) {
    const DriverCall call;
    return Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN),
               "open a window");
}

/// Keeps SDL's video running.
class Video {
public:
    /// `driver` names the one to use; null leaves the choice to SDL.
    explicit Video(const char* driver) {
        const DriverCall call;
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (driver)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        Check(result, "open the display");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

} // namespace Loom::Sdl

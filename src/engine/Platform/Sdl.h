#pragma once

// For the engine's own source files: nobody else sees SDL.

#include "core/Exception.h"

#include <SDL.h>

#include <memory>

namespace Loom::Sdl {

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

/// Keeps SDL's video running.
class Video {
public:
    /// `driver` names the one to use; null leaves the choice to SDL.
    explicit Video(const char* driver) {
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

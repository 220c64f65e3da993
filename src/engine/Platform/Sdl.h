#pragma once

// What the engine's users of SDL share. It only names SDL's types, so that the library stays in the source files.

#include <memory>
#include <string>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Loom::Sdl {

/// Stands around a call in which the graphics driver or D-Bus sets itself up. They keep some memory for good, which
/// the leak checker would hold against us.
#ifdef __SANITIZE_ADDRESS__
using DriverCall = __lsan::ScopedDisabler;
#else
struct [[maybe_unused]] DriverCall {};
#endif

struct Deleter {
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Surface* surface) const;
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

/// Throws "cannot <action>" with SDL's reason when `result` tells of a failure.
void Check(int result, std::string_view action);

/// Takes over what SDL has made; null is a failure, as in Check.
template <class T>
Owned<T> Own(T* object, std::string_view action) {
    Check(object ? 0 : -1, action);
    return Owned<T>(object);
}

/// Resizable, and hidden at first.
Owned<SDL_Window> CreateWindow(const std::string& title, int width, int height);

/// Keeps SDL's video running.
class Video {
public:
    /// `driver` names the one to use; null leaves the choice to SDL.
    explicit Video(const char* driver);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();

    /// Leaves it running to the end of the process.
    void Abandon() { _isAbandoned = true; }

private:
    bool _isAbandoned = false;
};

} // namespace Loom::Sdl

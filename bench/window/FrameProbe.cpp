// Preloaded into the game, this prints a line for each frame that it shows: "frame", the steady clock's seconds, the
// seconds slept since the last frame, and 1 once the loading splash is gone.

#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

thread_local double SleptSeconds = 0;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class Function>
Function* Original(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// The first frame shows the splash, whose edge keeps its colour for as long as it is up.
bool IsSplashGone(SDL_Renderer* renderer) {
    static std::optional<Uint32> splashColor;
    static bool isGone = false;
    if (isGone)
        return true;

    const SDL_Rect edge{2, 480, 1, 1};
    Uint32 color = 0;
    SDL_RenderReadPixels(renderer, &edge, SDL_PIXELFORMAT_RGBA32, &color, sizeof color);
    isGone = color != splashColor.value_or(color);
    splashColor = color;
    return isGone;
}

} // namespace

extern "C" int nanosleep(const timespec* duration, timespec* remaining) {
    static const auto original = Original<int(const timespec*, timespec*)>("nanosleep");
    const double start = Now();
    const int result = original(duration, remaining);
    SleptSeconds += Now() - start;
    return result;
}

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto original = Original<void(SDL_Renderer*)>("SDL_RenderPresent");
    const bool isPlayable = IsSplashGone(renderer);
    original(renderer);
    std::printf("frame %.6f %.6f %d\n", Now(), std::exchange(SleptSeconds, 0), isPlayable);
    std::fflush(stdout);
}

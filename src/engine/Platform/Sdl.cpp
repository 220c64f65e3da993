#include "engine/Platform/Sdl.h"

#include "core/Exception.h"

#include <SDL.h>

#ifdef __SANITIZE_ADDRESS__
// As the program ends, the leak checker scans each thread's blocks of dynamic TLS, such as the graphics driver's. This
// compiler's checker takes a block that starts 16 bytes into a page for one of an old C library's layout, and reads its
// bounds from the 16 bytes before it. Behind the sanitizer's smallest redzone, 16 bytes, a small block from the heap
// often starts there: the checker then scans a range of nonsense and crashes, in some builds at almost every end.
// Behind redzones of 32 bytes such a start is rarer: the build that crashed then had no block of dynamic TLS to scan,
// as the others had none, and ended some 110 times without a crash. A crash in the scan just after a line "DTLS <n> at"
// of a range of nonsense, under LSAN_OPTIONS=verbosity=1:log_threads=1, is this again. ASAN_OPTIONS overrides this.
extern "C" const char* __asan_default_options() {
    return "redzone=32";
}
#endif

namespace Loom::Sdl {

void Deleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Deleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void Deleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void Deleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void Check(int result, std::string_view action) {
    if (result < 0)
        throw Core::Exception("cannot {}: {}", action, SDL_GetError());
}

Owned<SDL_Window> CreateWindow(const std::string& title, int width, int height) {
    const DriverCall call;
    return Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN),
               "open a window");
}

Video::Video(const char* driver) {
    const DriverCall call;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (driver)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    Check(result, "open the display");
}

Video::~Video() {
    if (!_isAbandoned)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace Loom::Sdl

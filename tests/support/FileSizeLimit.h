#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace Testing {

/// While it exists, no file of this process grows beyond a size. A write that tries is cut there, and raises SIGXFSZ.
class FileSizeLimit {
public:
    FileSizeLimit(std::size_t bytes, void (*onExceeded)(int)) : _handlerBefore(std::signal(SIGXFSZ, onExceeded)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;

    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handlerBefore);
    }

private:
    void (*_handlerBefore)(int);
    rlimit _before{};
};

} // namespace Testing

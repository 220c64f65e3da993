#pragma once

#include <fmt/core.h>

#include <array>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>

namespace Core {

/// Misuse or a broken invariant. It remembers where it was made, for the bug screen.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message);

    /// Formats the message: `Exception("cannot change ms {} by {}", ms, delta)`.
    template <class First, class... Rest>
    Exception(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
        : Exception(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}

    /// The calls that led to the throw, innermost first, a line each. Slow: it reads the program's symbols.
    std::string Stack() const;

private:
    std::array<const void*, 32> _frames{};
};

/// An index outside its sequence.
struct IndexError : Exception {
    using Exception::Exception;
};

/// A key that a map lacks, or already holds.
struct KeyError : Exception {
    using Exception::Exception;
};

/// A reference that is empty, or whose object is gone.
struct NullError : Exception {
    using Exception::Exception;
};

/// An object that is not of the type asked for.
struct CastError : Exception {
    using Exception::Exception;
};

/// An argument outside what an operation accepts.
struct ArgumentError : Exception {
    using Exception::Exception;
};

[[noreturn]] void ThrowIndexError(std::ptrdiff_t index, std::size_t size);

/// `sequence[index]`, or an IndexError.
template <class Sequence>
decltype(auto) At(Sequence& sequence, std::ptrdiff_t index) {
    if (static_cast<std::size_t>(index) >= std::size(sequence)) [[unlikely]]
        ThrowIndexError(index, std::size(sequence));
    return sequence[static_cast<std::size_t>(index)];
}

/// Like At, but an index past the end gives the last element.
template <class Sequence>
decltype(auto) AtOrLast(Sequence& sequence, std::ptrdiff_t index) {
    const std::ptrdiff_t last = std::ssize(sequence) - 1;
    return At(sequence, index < last ? index : last);
}

/// The number of elements, as the signed type that indexes use.
template <class Sequence>
int Count(const Sequence& sequence) {
    return static_cast<int>(std::size(sequence));
}

} // namespace Core

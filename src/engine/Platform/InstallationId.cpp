/*
 * Keeps one random id in a file: a text that fits Pattern is returned as it is, while an
 * unreadable or unfit one leads to a new id that replaces it.
 */
#include "engine/Platform/InstallationId.h"

#include "engine/Platform/Files.h"

#include <algorithm>
#include <optional>
#include <random>

namespace Loom {

namespace {

constexpr std::string_view Pattern = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
constexpr std::string_view Digits = "0123456789abcdef";

bool IsId(std::string_view text) {
    // Lengths must agree as well. Anything but an x stands for itself, and capital hex digits are
    // refused.
    return std::ranges::equal(Pattern, text, [](char wanted, char found) {
        return wanted == 'x' ? Digits.find(found) != Digits.npos : found == wanted;
    });
}

std::optional<std::string> TryLoadId(const std::string& path) {
    try {
        const std::string kept = ReadFile(path, Pattern.size());
        return IsId(kept) ? std::optional(kept) : std::nullopt;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

} // namespace

std::string LoadOrCreateId(const std::string& path) {
    if (const auto kept = TryLoadId(path))
        return *kept;

    // Not the engine's random numbers: they repeat for a seed, and drawing from them would change the run.
    std::random_device entropy;
    std::string id(Pattern);
    for (char& digit : id)
        if (digit == 'x')
            digit = Digits[entropy() % Digits.size()];
    // A failure here is not caught, so no id is returned that ReplaceFile could not write.
    ReplaceFile(path, id);
    return id;
}

} // namespace Loom

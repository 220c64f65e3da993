#pragma once

#include "engine/Assets/Read.h"

namespace Loom {
namespace Detail {

void TryVisitJson(std::string_view text, AssetStore& assets, const std::function<void(const DataNode&)>& visit);

} // namespace Detail

/// Reads a small JSON text from outside the game as Read does; none when it is long, broken or of another shape.
template <class T>
std::optional<T> TryReadJson(std::string_view text, AssetStore& assets) {
    std::optional<T> value;
    Detail::TryVisitJson(text, assets, [&](const DataNode& root) { value = ReadAs<T>(root); });
    return value;
}

} // namespace Loom

#pragma once

#include "core/Ref.h"
#include "core/Reflection.h"

#include <string>

namespace Loom {

/// Base of everything that is authored once under assets/ and shared. The engine owns it, and it never changes.
class AssetBase {
public:
    virtual ~AssetBase() = default;

    /// The folder that names of this kind of asset are relative to; another kind hides this with its own.
    static constexpr std::string_view Folder = "configs";

    const std::string& AssetName() const { return _assetName; }

private:
    friend class AssetStore;

    std::string _assetName;
};

/// A reference to an asset, valid as long as the engine. It may be empty, and using an empty one throws.
/// In data it is the asset's name, "file#key" for one of several in a file, or the asset itself, written in place.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(const T& asset) : _asset(&asset) {}

    template <std::derived_from<T> Derived>
    Asset(Asset<Derived> other) : _asset(other.Get()) {}

    explicit operator bool() const { return _asset != nullptr; }
    const T* Get() const { return _asset; }

    const T* operator->() const {
        if (!_asset) [[unlikely]]
            Core::ThrowDeadRef(false);
        return _asset;
    }
    const T& operator*() const { return *operator->(); }

    bool operator==(const Asset&) const = default;

private:
    const T* _asset = nullptr;
};

/// An earlier name of a field that data may still use. A type lists them in a public array `FormerNames`.
struct FormerName {
    std::string_view Former;
    std::string_view Current;
};

} // namespace Loom

#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Animation/Skin.h"

#include <initializer_list>

namespace Game {

/// A set of skins of one skeleton that are worn together.
class SpineCombinedSkin final : public AssetBase {
public:
    const std::vector<std::string>& ContainedSkinsNames() const { return _skins; }
    /// One for each name, in order; null where the skeleton has no such skin.
    std::vector<const Skin*> EnumContainedSkins() const;
    /// The whole set as one skin, made once and shared.
    const Skin& GetCombined() const;
    /// Forgets that skin, after an edit.
    void OnValidate() const { _combinedSkin.reset(); }

    /// A new skin of several sets, each laid over those before it.
    static Skin Combine(std::initializer_list<Asset<SpineCombinedSkin>> sets);

private:
    Asset<SkeletonData> _skData;
    std::vector<std::string> _skins;
    mutable std::optional<Skin> _combinedSkin;

    CORE_FIELDS(SpineCombinedSkin, _skData, _skins)
};

} // namespace Game

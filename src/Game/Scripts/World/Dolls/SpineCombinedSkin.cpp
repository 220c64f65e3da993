/*
 * Looks up skins by name in the skeleton and merges them into one. The merged skin of a single set
 * is cached until OnValidate, while Combine builds a new one at each call.
 */
#include "Game/Scripts/World/Dolls/SpineCombinedSkin.h"

#include "engine/Animation/SkeletonData.h"

namespace Game {

std::vector<const Skin*> SpineCombinedSkin::EnumContainedSkins() const {
    std::vector<const Skin*> skins;
    for (const std::string& name : _skins)
        skins.push_back(_skData->FindSkin(name));
    return skins;
}

const Skin& SpineCombinedSkin::GetCombined() const {
    if (!_combinedSkin)
        _combinedSkin = Combine({*this});
    return *_combinedSkin;
}

Skin SpineCombinedSkin::Combine(std::initializer_list<Asset<SpineCombinedSkin>> sets) {
    Skin combined("combined_skin");
    // A name that the skeleton lacks arrives here as null and is skipped, so the rest of the set
    // is still worn.
    for (const Asset<SpineCombinedSkin> set : sets)
        for (const Skin* skin : set->EnumContainedSkins())
            if (skin)
                combined.Add(*skin);
    return combined;
}

} // namespace Game

/*
 * Sizes the filler and spaces the separators by the width of the back sprite, with the middle of
 * the bar as the local origin. Separators are copies of one hidden template, made on demand and
 * kept for later calls.
 */
#include "Game/Scripts/World/Battle/WorldHealthBar.h"

#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldHealthBar)

void WorldHealthBar::SetLvl(int lvl) {
    _prefSeparator->SetActive(false);
    // The copies only grow in number; a lower level hides the surplus below.
    while (Count(_separators) < lvl - 1)
        _separators.emplace_back(GetScene().Copy(*_prefSeparator, GetObject()));

    const float width = _backSr->Size().x;
    int segments = 0;
    for (const Ref<SceneObject>& separator : _separators) {
        const bool isShown = ++segments < lvl;
        separator->SetActive(isShown);
        // With a width of 90 and level 3, two separators show, at -15 and 15.
        if (isShown)
            separator->SetLocalPosition(
                {width * static_cast<float>(segments) / static_cast<float>(lvl) - width / 2, 0});
    }
}

void WorldHealthBar::SetRatio(float ratio) {
    const float width = _backSr->Size().x;
    SceneObject& filler = _fillerSr->GetObject();
    // The filler moves left by half of what it loses, which keeps its left edge in place: width
    // 100 and ratio 0.4 give a size of 40 centred at -30, so from -50 to -10.
    filler.SetLocalPosition({width * ratio / 2 - width / 2, filler.LocalPosition().y});
    _fillerSr->SetSize({width * ratio, _fillerSr->Size().y});
}

} // namespace Game

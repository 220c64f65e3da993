/*
 * Fills the closet's equipment picker. Init wires the two buttons and builds the locked animation,
 * and each Set then switches the picture, the wave label and the animation together by one
 * unlocked flag.
 */
#include "Game/Scripts/World/Closet/WorldLocClosetEquip.h"

#include "Game/Scripts/Configs/ConfigEquip.h"
#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldLocClosetEquip)

void WorldLocClosetEquip::Init(ICtxForWorld& ctx, std::function<void()> cbPrev, std::function<void()> cbNext) {
    _prevBtn->UpdateOnClick(std::move(cbPrev));
    _nextBtn->UpdateOnClick(std::move(cbNext));
    _tweenLocked.Build(*this, ctx.Configs().Ux->ClosetEquipLockedAnim, _reqWaveText->GetObject(),
                       _equipImg->GetObject());
}

void WorldLocClosetEquip::Set(Asset<ConfigEquipBase> equip, bool isUnlocked, int reqWaveIdx) {
    _equipImg->SetSprite(isUnlocked ? equip->UnlockedIcon : equip->LockedIcon);
    // For an unlocked item the label keeps its old text, which doesn't show because its object is
    // switched off just below.
    if (!isUnlocked)
        _reqWaveText->SetText(fmt::format("{} {}", _reqWaveLocStr.Text(), reqWaveIdx));
    _reqWaveText->GetObject().SetActive(!isUnlocked);
    _tweenLocked.SetPlaying(!isUnlocked);
}

} // namespace Game

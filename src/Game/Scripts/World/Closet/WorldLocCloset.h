#pragma once

#include "Game/Scripts/Features/Closet/ClosetEntries.h"
#include "engine/Render/SpriteView.h"
#include "engine/Scene/SceneObject.h"
#include "quorframework/Pools/QuorPoolsContext.h"

namespace Loom {
class ParticleEmitter;
class TextLabel;
} // namespace Loom

namespace PelluxUiKit {
class UiButtonExt;
}

namespace Game {

class ICtxForWorld;
class UiTutorialElement;
class UiTutorialElementFinger;
class WorldLocClosetEquip;
class WorldLocClosetEquipCost;
struct ConfigEquipArmor;
struct ConfigEquipWeapon;
struct ConfigResType;

/// The closet of a location: a price while it is locked, then the pickers, their price and the gates. It shows what
/// it is told, and turns taps into commands.
class WorldLocCloset final : public Component {
public:
    void Init(ICtxForWorld& ctx);

    void SetLocked();
    /// Leaves the closet without gates until SetGatesOpen.
    void SetUnlocked();
    void SetUnlockCost(float costMs);
    void SetUnlockReady(bool isReady);
    void SetGatesOpen(bool isOpen);

    void SetArmor(Asset<ConfigEquipArmor> armor, bool isUnlocked, int reqWaveIdx);
    void SetWeapon(Asset<ConfigEquipWeapon> weapon, bool isUnlocked, int reqWaveIdx);
    void SetCostResTypes(const std::vector<Asset<ConfigResType>>& resTypes);
    void SetCostRes(Asset<ConfigResType> type, int count);
    void SetResEnough(Asset<ConfigResType> type, bool isEnough);

    /// A puff with stars that fly towards the barrack, which is mostly out of view.
    void PlayEquipEffect();

    /// Where the doll's view stands.
    Vector2 DollEnterPos() const { return _dollEnterPoint->Position(); }
    Vector2 DollExitPos() const { return _dollExitPoint->Position(); }
    void SetDragArrowVisible(bool isVisible) { _dragArrowGO->SetActive(isVisible); }
    bool IsPosInDragBounds(Vector2 pos) const { return _dragBoundsHolder->Bounds().Contains(pos); }

    UiTutorialElement& TutorialUnlockBtn() const { return *_tutorialUnlockBtn; }
    /// Its position lies in the drag bounds.
    SceneObject& TutorialDragArrow() const { return *_tutorialDragArrowGO; }
    UiTutorialElement& TutorialWeapon() const { return *_tutorialWeapon; }
    UiTutorialElementFinger& TutorialWeaponNextBtn() const { return *_tutorialWeaponNextBtn; }
    UiTutorialElementFinger& TutorialArmorNextBtn() const { return *_tutorialArmorNextBtn; }

private:
    void ShowLock(bool isLocked);

    Ref<SceneObject> _lockedUiGO;
    Ref<UiButtonExt> _unlockBtn;
    Ref<TextLabel> _unlockCostText;

    Ref<SceneObject> _unlockedUiGO;
    Ref<WorldLocClosetEquip> _armor;
    Ref<WorldLocClosetEquip> _weapon;
    Ref<WorldLocClosetEquipCost> _equipCost;

    Ref<SceneObject> _gatesLockedGO;
    Ref<SceneObject> _gatesOpenGO;
    Ref<SceneObject> _gatesClosedGO;
    Ref<SceneObject> _dragArrowGO;
    Ref<SpriteView> _dragBoundsHolder;
    Ref<SceneObject> _dollEnterPoint;
    Ref<SceneObject> _dollExitPoint;
    Ref<ParticleEmitter> _equipEffectPs;

    Ref<UiTutorialElement> _tutorialUnlockBtn;
    Ref<UiTutorialElement> _tutorialWeapon;
    Ref<SceneObject> _tutorialDragArrowGO;
    Ref<UiTutorialElementFinger> _tutorialWeaponNextBtn;
    Ref<UiTutorialElementFinger> _tutorialArmorNextBtn;

    IQuorSignalWrite<ClosetUnlockCmd> _unlockCmd;
    IQuorSignalWrite<ClosetArmorChangeCmd> _armorChangeCmd;
    IQuorSignalWrite<ClosetWeaponChangeCmd> _weaponChangeCmd;

    CORE_FIELDS(WorldLocCloset, _lockedUiGO, _unlockBtn, _unlockCostText, _unlockedUiGO, _armor, _weapon, _equipCost,
                _gatesLockedGO, _gatesOpenGO, _gatesClosedGO, _dragArrowGO, _dragBoundsHolder, _dollEnterPoint,
                _dollExitPoint, _equipEffectPs, _tutorialUnlockBtn, _tutorialWeapon, _tutorialDragArrowGO,
                _tutorialWeaponNextBtn, _tutorialArmorNextBtn)
};

} // namespace Game

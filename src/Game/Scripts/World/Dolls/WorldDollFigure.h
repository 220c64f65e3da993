#pragma once

#include "Game/Scripts/Common.h"
#include "Game/Scripts/EditorExtensions/Marks.h"
#include "engine/Animation/SkeletonView.h"
#include "engine/Canvas/CanvasImage.h"
#include "engine/Text/TextLabel.h"

namespace Game {

class ConfigDoll;
class SpineCombinedSkin;
struct ConfigEquipBase;

/// What every kind of doll view shows: the body in the skin of its level, and the badge with the level's number.
class WorldDollFigure final : public Component {
public:
    void Init(Asset<ConfigDoll> configDoll) { _configDoll = configDoll; }

    /// A level beyond the skins wears the last one, and still shows its own number.
    void SetLvl(int lvl);
    /// Like SetLvl, with the equipment put on over the level's skin.
    void SetEquip(int lvl, const ConfigEquipBase& armor, const ConfigEquipBase& weapon);
    void PlayLoop(const std::string& anim, float timeScale);

private:
    void SetBadge(int lvl);

    /// Counted from 1.
    std::vector<Asset<SpineCombinedSkin>> _skinsByLvl;
    Ref<SkeletonView> _sk;
    Ref<CanvasImage> _lvlImg;
    Ref<TextLabel> _lvlText;
    Asset<ConfigDoll> _configDoll;

    CORE_FIELDS(WorldDollFigure, _skinsByLvl, _sk, _lvlImg, _lvlText)
    QUOR_MARKS(WorldDollFigure, Mark("_skinsByLvl", ArrayWithoutZeroAttribute()))
};

} // namespace Game

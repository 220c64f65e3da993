#pragma once

#include "Game/Scripts/Common.h"
#include "Game/Scripts/EditorExtensions/Marks.h"
#include "core/Color.h"
#include "core/Exception.h"
#include "engine/Assets/Asset.h"

namespace Loom {
class DataNode;
}

namespace Game {

class SpineCombinedSkin;

/// What dolls have in common in every location.
class ConfigDoll : public AssetBase {
public:
    float BattleMoveSpeed = 0;
    float BattleMoveAnimTimeScale = 0;
    /// Seconds between two looks for touching dolls to merge.
    float AutoMergeOnCollideInterval = 0;
    /// Seconds that two equal dolls must keep touching to merge.
    float AutoMergeOnCollideReqDur = 0;

    /// A level beyond a table is treated as its last.
    Color GetLvlBgColor(int lvl) const { return AtOrLast(_colorByLvl, lvl); }
    Asset<SpineCombinedSkin> GetBattleSpineSkin(int lvl) const { return AtOrLast(_battleUnitSpineSkinByLvl, lvl); }

    void AfterRead(const DataNode& node) const;

private:
    std::vector<Color> _colorByLvl;
    std::vector<Asset<SpineCombinedSkin>> _battleUnitSpineSkinByLvl;

    CORE_FIELDS(ConfigDoll, BattleMoveSpeed, BattleMoveAnimTimeScale, AutoMergeOnCollideInterval,
                AutoMergeOnCollideReqDur, _colorByLvl, _battleUnitSpineSkinByLvl)
    QUOR_MARKS(ConfigDoll, Mark("_colorByLvl", ArrayWithoutZeroAttribute()),
               Mark("_battleUnitSpineSkinByLvl", ArrayWithoutZeroAttribute()))
};

} // namespace Game

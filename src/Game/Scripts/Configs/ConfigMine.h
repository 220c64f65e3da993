/*
 * Describes a mine by its resource and a table of levels, each with its price, required wave and
 * slots.
 */
#pragma once

#include "Game/Scripts/Configs/ConfigRes.h"
#include "Game/Scripts/EditorExtensions/Marks.h"
#include "core/Exception.h"

namespace Loom {
class DataNode;
}

namespace Game {

struct ConfigMine : AssetBase {
    struct LvlDesc {
        float CostMs = 0;
        /// The wave from which the level can be bought.
        int ReqWaveIdx = 0;
        int SlotsCount = 0;

        CORE_FIELDS(LvlDesc, CostMs, ReqWaveIdx, SlotsCount)
    };

    Asset<ConfigResType> Res;
    std::vector<LvlDesc> Lvls;
    std::string AnalyticsId;

    // Index 0 is no level: four entries give 3. AfterRead demands an entry at index 1, so a
    // checked mine has at least level 1.
    int MaxLvl() const { return Count(Lvls) - 1; }

    void AfterRead(const DataNode& node) const;

    CORE_FIELDS(ConfigMine, Res, Lvls, AnalyticsId)
    QUOR_MARKS(ConfigMine, Mark("Lvls", ArrayWithoutZeroAttribute()))
};

} // namespace Game

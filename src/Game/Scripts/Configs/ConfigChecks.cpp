// What each configuration record must hold for the rules to run on it, checked as it is read.

#include "Game/Scripts/Configs/ConfigDoll.h"
#include "Game/Scripts/Configs/ConfigLoc.h"
#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "engine/Assets/DataNode.h"

#include <algorithm>

namespace Game {
namespace {

void Require(const DataNode& record, std::string_view field, bool isMet, std::string_view need) {
    if (!isMet)
        record.Fail(fmt::format("{} {}", field, need));
}

// NaN fails as well, since its comparison with 0 is false.
void RequireAboveZero(const DataNode& record, std::string_view field, float value) {
    Require(record, field, value > 0, "must be above 0");
}

template <class T>
void RequireSet(const DataNode& record, std::string_view field, Asset<T> reference) {
    Require(record, field, static_cast<bool>(reference), "is missing");
}

/// The table has an entry at `first`, and none from there on is null.
void RequireTable(const DataNode& record, std::string_view field, int first = 0) {
    // Looks at the data instead of the member read from it, so `field` must be spelled as in the
    // data.
    const std::optional<DataNode> table = record.Find(field);
    // With `first` at 1, a table of one entry fails, as it holds index 0 alone. The loop below
    // relies on a failed Require not returning.
    Require(record, field, table && table->Size() > first, fmt::format("needs an entry at index {}", first));
    for (int i = first; i < table->Size(); ++i)
        if ((*table)[i].IsNull())
            (*table)[i].Fail("the entry is missing");
}

} // namespace

void ConfigsCtx::AfterRead(const DataNode& node) const {
    // Visits the listed fields, so a reference added to that list is checked without a change
    // here.
    ForEachField(*this, [&](std::string_view field, auto reference) { RequireSet(node, field, reference); });
}

void ConfigLocs::AfterRead(const DataNode& node) const {
    RequireTable(node, "All", 1);
}

void ConfigLoc::AfterRead(const DataNode& node) const {
    RequireSet(node, "Doll", Doll);
    RequireSet(node, "Dorm", Dorm);
    RequireSet(node, "Pref", Pref);
    RequireAboveZero(node, "EnemyCampHealth", EnemyCampHealth);
    // These checks come before the loops below, which dereference the entries of EquipArmors,
    // EquipWeapons and Mines and would otherwise meet null ones.
    for (const char* table : {"ResTypes", "Mines", "EquipArmors", "EquipWeapons", "BarrackSlotToReqWaveIdx"})
        RequireTable(node, table);
    RequireTable(node, "Waves", 1);
    // Index 0 is skipped. A missing enemy is caught before its Health is looked at, and a wave
    // with no enemies passes.
    for (int i = 1; i <= LastWaveIdx(); ++i)
        for (const Asset<ConfigLocEnemyUnit> enemy : Waves[i].Enemies)
            Require(node["Waves"][i], "an enemy", enemy && enemy->Health > 0, "is missing or has no Health");

    // Only the location's own resources are shown and paid.
    const auto requireListed = [&](const DataNode& user, Asset<ConfigResType> res) {
        // Must come first: the next call reads res->Id for its arguments, whether or not its
        // condition is met.
        RequireSet(user, "a resource", res);
        Require(user, res->Id, std::ranges::count(ResTypes, res) > 0, "is not among the location's ResTypes");
    };
    // `field` has to name the same table as `equips`, or an error would point at the wrong entry.
    const auto requireCostsListed = [&](std::string_view field, const auto& equips) {
        for (int i = 0; i < Count(equips); ++i)
            for (const ConfigEquipBase::CostDesc& cost : equips[i]->CostRes)
                requireListed(node[field][i], cost.Res);
    };
    // StartRes may be empty, unlike the tables required above; the loop then does nothing.
    for (int i = 0; i < Count(StartRes); ++i)
        requireListed(node["StartRes"][i], StartRes[i].Type);
    for (int i = 0; i < Count(Mines); ++i)
        requireListed(node["Mines"][i], Mines[i]->Res);
    requireCostsListed("EquipArmors", EquipArmors);
    requireCostsListed("EquipWeapons", EquipWeapons);
}

void ConfigLocDoll::AfterRead(const DataNode& node) const {
    RequireTable(node, "_lvls", 1);
    // Levels start at 1 and MaxLvl is the last index, so four entries mean that levels 1 to 3 are
    // checked.
    for (int lvl = 1; lvl <= MaxLvl(); ++lvl) {
        const DataNode desc = node["_lvls"][lvl];
        RequireAboveZero(desc, "MinerEarnInterval", _lvls[lvl].MinerEarnInterval);
        RequireAboveZero(desc, "MinerAnimTimeScale", _lvls[lvl].MinerAnimTimeScale);
        RequireAboveZero(desc, "BattleHealth", _lvls[lvl].BattleHealth);
    }
}

void ConfigLocDorm::AfterRead(const DataNode& node) const {
    Require(node, "DollsCountMax", DollsCountMax >= 2, "must leave room for two dolls to merge");
    // GetPurchaseCostMs falls back on the last entry, so there must be one. Entry 0 is a price
    // too: if it is the only one, a power of 2 costs it times _purchaseCostMsExtraMult squared.
    Require(node, "_purchaseCostMsPerAliveDollsPower", !_purchaseCostMsPerAliveDollsPower.empty(), "needs a price");
}

void ConfigMine::AfterRead(const DataNode& node) const {
    RequireTable(node, "Lvls", 1);
}

void ConfigDoll::AfterRead(const DataNode& node) const {
    // Both getters take the last entry for a level beyond the table, so one entry at index 1 is
    // enough.
    RequireTable(node, "_colorByLvl", 1);
    RequireTable(node, "_battleUnitSpineSkinByLvl", 1);
    RequireAboveZero(node, "BattleMoveSpeed", BattleMoveSpeed);
    RequireAboveZero(node, "BattleMoveAnimTimeScale", BattleMoveAnimTimeScale);
}

void ConfigEquipBase::AfterRead(const DataNode& node) const {
    Require(node, "Id", !Id.empty(), "is missing");
}

void ConfigEquipWeapon::AfterRead(const DataNode& node) const {
    // Called by name because this AfterRead hides the base's; without the call, Id would go
    // unchecked here.
    ConfigEquipBase::AfterRead(node);
    RequireSet(node, "Attack", Attack);
    RequireSet(node, "PrefUnit", PrefUnit);
}

// Health is not checked here but in ConfigLoc::AfterRead, for the enemies that its waves use.
void ConfigLocEnemyUnit::AfterRead(const DataNode& node) const {
    RequireSet(node, "Attack", Attack);
    RequireSet(node, "Pref", Pref);
    RequireAboveZero(node, "MoveAnimTimeScale", MoveAnimTimeScale);
}

// Punch attacks add no check of their own and inherit this one.
void ConfigBattleAttackBase::AfterRead(const DataNode& node) const {
    RequireAboveZero(node, "AnimTimeScale", AnimTimeScale);
}

void ConfigBattleAttackShotTargeted::AfterRead(const DataNode& node) const {
    // Keeps the check of AnimTimeScale, which this override would otherwise leave out.
    ConfigBattleAttackBase::AfterRead(node);
    RequireSet(node, "Bullet", Bullet);
    RequireAboveZero(node, "BulletSpeed", BulletSpeed);
}

void ConfigBattleBullet::AfterRead(const DataNode& node) const {
    RequireSet(node, "Pref", Pref);
}

} // namespace Game

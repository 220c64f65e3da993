// Holds the shipped content to what the rules need of it. The skeletons (engine.ShippedSkeletonsTest), the string
// tables (engine.Localization.EveryShippedTableHasTheSameKeysAndVariables) and the fighters' animations
// (game.BattleViewsTest.EveryShippedFighterWalksStrikesFlashesAndDies) have tests of their own.

#include "Game/Scripts/Configs/ConfigDoll.h"
#include "Game/Scripts/Configs/ConfigLoc.h"
#include "Game/Scripts/Configs/ConfigTutorial.h"
#include "Game/Scripts/Configs/ConfigUx.h"
#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "Game/Scripts/Features/Barrack/BarrackService.h"
#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Features/Closet/ClosetService.h"
#include "Game/Scripts/Features/Dorm/DormService.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Features/Mines/MinesEntries.h"
#include "Game/Scripts/World/Barrack/WorldLocBarrack.h"
#include "Game/Scripts/World/Barrack/WorldLocBarrackSlot.h"
#include "Game/Scripts/World/Battle/WorldBattleBullet.h"
#include "Game/Scripts/World/Dolls/SpineCombinedSkin.h"
#include "Game/Scripts/World/Dolls/WorldBarrackDoll.h"
#include "Game/Scripts/World/Dolls/WorldClosetDoll.h"
#include "Game/Scripts/World/Dolls/WorldDollsPool.h"
#include "Game/Scripts/World/Dolls/WorldDormDoll.h"
#include "Game/Scripts/World/Dolls/WorldMineDoll.h"
#include "Game/Scripts/World/Mines/WorldLocMine.h"
#include "Game/Scripts/World/Mines/WorldLocMines.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "engine/Animation/Clip.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Animation/SkeletonView.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Assets/Read.h"
#include "engine/Particles/ParticleEffect.h"
#include "engine/Render/Atlas.h"
#include "engine/Render/Sprite.h"
#include "support/game/DollsGame.h"
#include "support/game/GameDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <ranges>
#include <set>

namespace Game {
namespace {

/// Whole numbers up to this are exact in a float, and so is every sum of them that stays below it.
constexpr float ExactMsMax = 16'000'000;
/// Ordinary play leaves a location within the longest time that the pace gives one.
constexpr float LocationSecondsMax = 25 * 60;
/// A boss is at least this many times as tough as any enemy of another kind in its location.
constexpr float BossToughnessFactor = 3;

std::string Describe(const Rect& rect) {
    return fmt::format("[{}, {}, {}, {}]", rect.X, rect.Y, rect.Width, rect.Height);
}

bool IsWhole(float value) {
    return std::isfinite(value) && std::floor(value) == value;
}

class ShippedContentTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(game.Exceptions(), ""); }

    AssetStore& Assets() const { return game->Assets(); }
    const ConfigsCtx& Configs() const { return game.Ctx().Configs(); }
    const std::vector<Asset<ConfigLoc>>& Locs() const { return Configs().Locs->All; }

    /// The keys of a configuration file that holds several assets, without "configs/".
    std::vector<std::string> KeysOf(const std::string& file) const {
        std::vector<std::string> keys;
        Assets().Data(fmt::format("configs/{}", file)).ForEachMember([&](const std::string& key, const DataNode&) {
            if (!key.starts_with('$'))
                keys.push_back(key);
        });
        return keys;
    }

    /// How many powers the location's table of doll prices has; beyond it they grow by a factor.
    int TabledDollPrices(const ConfigLoc& loc) const {
        DataNode dorm = Assets().Data(fmt::format("configs/{}", loc.AssetName()))["Dorm"];
        if (dorm.IsString())
            dorm = Assets().Locate(ConfigLocDorm::Folder, dorm.AsString(), &dorm);
        for (const FormerName& name : ConfigLocDorm::FormerNames)
            for (const std::string_view field : {name.Current, name.Former})
                if (const std::optional<DataNode> table = dorm.Find(field))
                    return table->Size();
        throw KeyError("{} has no doll prices", loc.AssetName());
    }

    /// The location's template, made in the scene beside the game's own location and torn down with the test.
    WorldLoc& MakeLoc(const ConfigLoc& loc) const { return game->Scene().Instantiate(loc.Pref, game->Scene().Root()); }

    /// The real game and its configuration, as a player gets them.
    GameDriver game{{.IsShippedContent = true}};
};

TEST_F(ShippedContentTest, EveryAssetLoadsAndEveryTemplateStandsUpInTheGame) {
    using Reader = std::function<void(const std::string& file)>;
    const auto one = [&]<class T>(std::type_identity<T>) -> Reader {
        return [&](const std::string& file) { LoadAsset<T>(Assets(), file); };
    };
    const auto each = [&]<class T>(std::type_identity<T>) -> Reader {
        return [&](const std::string& file) {
            for (const std::string& key : KeysOf(file)) {
                SCOPED_TRACE(key);
                LoadAsset<T>(Assets(), fmt::format("{}#{}", file, key));
            }
        };
    };
    // By file, or by folder when the name ends in a slash. Every configuration file must have a reader here, so that a
    // new one is not passed over.
    const std::map<std::string, Reader> readers = {
        {"game", one(std::type_identity<ConfigsCtx>())},
        {"locations", one(std::type_identity<ConfigLocs>())},
        {"doll", one(std::type_identity<ConfigDoll>())},
        {"battle", one(std::type_identity<ConfigBattle>())},
        {"tutorial", one(std::type_identity<ConfigTutorial>())},
        {"ux", one(std::type_identity<ConfigUx>())},
        {"resources", each(std::type_identity<ConfigResType>())},
        {"armors", each(std::type_identity<ConfigEquipArmor>())},
        {"weapons", each(std::type_identity<ConfigEquipWeapon>())},
        {"bullets", each(std::type_identity<ConfigBattleBullet>())},
        {"skins", each(std::type_identity<SpineCombinedSkin>())},
        {"enemies", each(std::type_identity<ConfigLocEnemyUnit>())},
        {"doll_tables", each(std::type_identity<ConfigLocDoll>())},
        {"doll_levels",
         [&](const std::string& file) {
             for (const std::string& key : KeysOf(file))
                 ReadAs<ConfigLocDoll::LvlDesc>(Assets().Data("configs/" + file)[key]);
         }},
        {"foes/", each(std::type_identity<ConfigLocEnemyUnit>())},
        {"locations/", one(std::type_identity<ConfigLoc>())},
    };

    const std::vector<std::string> templates = Assets().List(SceneTemplate::Folder);
    // The strings are read by the localisation, the sorting layers and the settings by the engine as it starts, and
    // the sprites and atlases below.
    const std::set<std::string> folders = {"configs", "templates", "skeletons", "clips",  "particles",
                                           "strings", "sprites",   "atlases",   "render", "settings"};
    for (const std::string& name : Assets().List("")) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(folders.contains(name.substr(0, name.find('/')))) << "nothing here reads " << name;
        EXPECT_NO_THROW(Assets().File(name));
    }

    for (const std::string& file : Assets().List(ConfigsCtx::Folder)) {
        SCOPED_TRACE("configs/" + file);
        auto reader = readers.find(file);
        if (reader == readers.end())
            reader = readers.find(file.substr(0, file.find('/') + 1));
        ASSERT_TRUE(reader != readers.end()) << "add a reader for configs/" << file << " to this test";
        EXPECT_NO_THROW(reader->second(file));
    }
    for (const std::string& name : Assets().List(Clip::Folder))
        EXPECT_NO_THROW(LoadAsset<Clip>(Assets(), name)) << name;
    for (const std::string& name : Assets().List(ParticleEffect::Folder))
        EXPECT_NO_THROW(LoadAsset<ParticleEffect>(Assets(), name)) << name;

    // Every asset that names a sprite has loaded it above; each must have its pixels at every scale.
    std::vector<AtlasLayout> atlases;
    const DataNode index = Assets().Data("atlases/index");
    for (int i = 0; i < index.Size(); ++i)
        atlases.push_back(ReadAs<AtlasLayout>(Assets().Data(index[i]["Name"].AsString())));
    ASSERT_FALSE(atlases.empty());
    for (const std::string& name : Assets().List(Sprite::Folder)) {
        SCOPED_TRACE("sprites/" + name);
        const Asset<Sprite> sprite = LoadAsset<Sprite>(Assets(), name);
        for (const AtlasLayout& atlas : atlases) {
            if (sprite->Frame >= Count(atlas.Frames)) {
                ADD_FAILURE() << "frame " << sprite->Frame << " is beyond the atlas's " << Count(atlas.Frames);
                continue;
            }
            const AtlasFrame& frame = atlas.Frames[sprite->Frame];
            EXPECT_NO_THROW(atlas.PathOf(frame.Page, Assets()));
            EXPECT_GT(frame.Box.Width * frame.Box.Height, 0);
        }
    }

    // The game stands on "main" already. Each of the others is made beside it, lives for a few frames and goes, but
    // for the bases that only stand with what the templates built on them add.
    const std::set<std::string> bases = {"dolls/draggable"};
    std::set<std::string> builtOn;
    for (const std::string& name : templates)
        if (const auto base = Assets().Data(fmt::format("templates/{}", name)).Find("template"))
            builtOn.insert(base->AsString());
    for (const std::string& base : bases)
        EXPECT_TRUE(builtOn.contains(base)) << "no template is built on " << base;
    for (const std::string& name : templates) {
        if (name == "main" || bases.contains(name))
            continue;
        SCOPED_TRACE("templates/" + name);
        const std::size_t exceptionsBefore = game.Exceptions().size();
        Ref<SceneObject> object;
        EXPECT_NO_THROW(object = game->Scene().Load(name));
        game.Step(3);
        if (object)
            object->Destroy();
        game.Step();
        EXPECT_EQ(game.Exceptions().substr(exceptionsBefore), "");
    }
}

TEST_F(ShippedContentTest, EveryLocationHasWhatThePaceNeedsAndViewsThatFitIt) {
    const Rect cameraBounds = MakeLoc(*Locs().at(1)).CameraBounds();
    for (const float corner : {cameraBounds.Min().x, cameraBounds.Min().y, cameraBounds.Max().x, cameraBounds.Max().y})
        EXPECT_LE(std::abs(corner), 100) << "the camera bounds " << Describe(cameraBounds) << " are far out";

    for (int locIdx = 1; locIdx < Count(Locs()); ++locIdx) {
        const ConfigLoc& loc = *Locs()[locIdx];
        SCOPED_TRACE(loc.AssetName());

        EXPECT_EQ(Count(loc.Mines), 3) << "mines";
        EXPECT_TRUE(loc.LastWaveIdx() >= 8 && loc.LastWaveIdx() <= 12) << loc.LastWaveIdx() << " waves";
        EXPECT_GE(loc.Doll->MaxLvl(), 8) << "doll levels";
        EXPECT_EQ(Count(loc.EquipArmors), 4) << "armors";
        EXPECT_EQ(Count(loc.EquipWeapons), 4) << "weapons";
        const auto isRanged = [](const ConfigBattleAttackBase& attack) {
            return dynamic_cast<const ConfigBattleAttackShotTargeted*>(&attack) != nullptr;
        };
        const auto rangedWeapons =
            std::ranges::count_if(loc.EquipWeapons, [&](const auto& weapon) { return isRanged(*weapon->Attack); });
        EXPECT_TRUE(rangedWeapons > 0 && rangedWeapons < Count(loc.EquipWeapons))
            << "the weapons are not both melee and ranged";

        // A kind of enemy is a template; it is the same kind at every level.
        std::map<std::string, float> toughestByKind;
        std::set<std::string> rangedKinds;
        for (int waveIdx = 1; waveIdx <= loc.LastWaveIdx(); ++waveIdx) {
            EXPECT_FALSE(loc.Waves[waveIdx].Enemies.empty()) << "wave " << waveIdx << " is empty";
            for (const Asset<ConfigLocEnemyUnit> enemy : loc.Waves[waveIdx].Enemies) {
                const std::string& kind = enemy->Pref->AssetName();
                toughestByKind[kind] = std::max(toughestByKind[kind], enemy->Health);
                if (isRanged(*enemy->Attack))
                    rangedKinds.insert(kind);
            }
        }
        EXPECT_GE(Count(toughestByKind), 3) << "enemy kinds";
        EXPECT_FALSE(rangedKinds.empty()) << "no enemy shoots";
        const auto isBoss = [&](const auto& kindAndHealth) {
            return std::ranges::all_of(toughestByKind, [&](const auto& other) {
                return other.first == kindAndHealth.first || kindAndHealth.second >= BossToughnessFactor * other.second;
            });
        };
        EXPECT_TRUE(std::ranges::any_of(toughestByKind, isBoss)) << "no enemy is a boss";

        WorldLoc& view = MakeLoc(loc);
        EXPECT_EQ(Describe(view.CameraBounds()), Describe(cameraBounds))
            << "the camera bounds are read once, from the first location";
        ASSERT_EQ(Count(view.Mines().All()), Count(loc.Mines)) << "mine views";
        for (int mineIdx = 0; mineIdx < Count(loc.Mines); ++mineIdx) {
            const ConfigMine& mine = *loc.Mines[mineIdx];
            const int slotsMax = mine.Lvls[mine.MaxLvl()].SlotsCount;
            EXPECT_EQ(view.Mines().All()[mineIdx]->SlotsStatesCount(), slotsMax) << "slot views of mine " << mineIdx;
            EXPECT_NO_THROW(view.Mines().All()[mineIdx]->GetTutorialSlot(slotsMax - 1)) << "mine " << mineIdx;
        }
        const int barrackSlots = Count(loc.BarrackSlotToReqWaveIdx);
        EXPECT_EQ(Count(view.Barrack().GetObject().FindAllInChildren<WorldLocBarrackSlot>()), barrackSlots)
            << "barrack slot views";
        EXPECT_NO_THROW(view.Barrack().GetSlot(barrackSlots - 1)) << "the barrack's last slot";
    }
}

TEST_F(ShippedContentTest, TheFirstWaveOffersWhatTheTutorialWalksThrough) {
    ASSERT_EQ(game.Service<LocService>().LocIdx(), 1);
    const int waveIdx = game.Service<BattleService>().WaveIdx();
    ASSERT_EQ(waveIdx, 1);

    std::map<int, const MineComp*> mines;
    for (const QuorEnt ent : game.Ents<MineComp>())
        mines[game.Get<MineComp>(ent).Idx] = &game.Get<MineComp>(ent);
    ASSERT_TRUE(mines.contains(0) && mines.contains(1));
    const ConfigMine& wood = *mines[0]->Config;
    EXPECT_EQ(wood.Res->Id, "wood");
    ASSERT_GE(wood.MaxLvl(), 2);
    for (const auto& [lvl, slots] : {std::pair(1, 1), {2, 2}}) {
        EXPECT_EQ(wood.Lvls[lvl].SlotsCount, slots) << "wood mine level " << lvl;
        EXPECT_LE(wood.Lvls[lvl].ReqWaveIdx, waveIdx) << "wood mine level " << lvl;
    }
    EXPECT_EQ(mines[1]->Config->Res->Id, "stone");
    EXPECT_TRUE(mines[1]->IsNextLvlAvailable(waveIdx)) << "the stone mine";

    const auto& closet = game.Service<ClosetService>();
    EXPECT_LE(closet.Armors().at(0)->ReqWaveIdx, waveIdx) << "armor 0";
    for (const int weaponIdx : {0, 1})
        EXPECT_LE(closet.Weapons().at(weaponIdx)->ReqWaveIdx, waveIdx) << "weapon " << weaponIdx;
    for (const int slotIdx : {0, 1})
        EXPECT_LE(game.Service<BarrackService>().GetReqWaveIdx(slotIdx), waveIdx) << "barrack slot " << slotIdx;
}

TEST_F(ShippedContentTest, EveryPriceCanBePaidAndMoneyStaysExact) {
    for (const Asset<ConfigLoc> loc : Locs() | std::views::drop(1)) {
        SCOPED_TRACE(loc->AssetName());
        const ConfigLocDorm& dorm = *loc->Dorm;
        EXPECT_EQ(dorm.GetPurchaseCostMs(0), 0)
            << "with no doll alive a doll is free, so that a player can always earn";

        // Each resource that an item costs comes from a mine that can be bought by the wave that opens the item.
        const auto requireMined = [&](const ConfigEquipBase& item) {
            for (const ConfigEquipBase::CostDesc& cost : item.CostRes) {
                const bool isMined = std::ranges::any_of(loc->Mines, [&](const Asset<ConfigMine> mine) {
                    return mine->Res == cost.Res && mine->Lvls[1].ReqWaveIdx <= item.ReqWaveIdx;
                });
                EXPECT_TRUE(isMined) << item.Id << " costs " << cost.Res->Id << " before a mine gives it";
                EXPECT_GT(cost.Count, 0) << item.Id << " costs no " << cost.Res->Id;
            }
        };
        for (const auto& armor : loc->EquipArmors)
            requireMined(*armor);
        for (const auto& weapon : loc->EquipWeapons)
            requireMined(*weapon);

        // Every amount that is paid or earned is whole, so that a balance below the bound is exact.
        std::vector<std::pair<std::string, float>> amounts = {{"the closet", loc->ClosetUnlockCostMs}};
        for (int power = 0; power < TabledDollPrices(*loc); ++power)
            amounts.emplace_back(fmt::format("a doll at power {}", power), dorm.GetPurchaseCostMs(power));
        for (int mineIdx = 0; mineIdx < Count(loc->Mines); ++mineIdx)
            for (int lvl = 1; lvl <= loc->Mines[mineIdx]->MaxLvl(); ++lvl)
                amounts.emplace_back(fmt::format("mine {} level {}", mineIdx, lvl),
                                     loc->Mines[mineIdx]->Lvls[lvl].CostMs);
        for (int waveIdx = 1; waveIdx <= loc->LastWaveIdx(); ++waveIdx)
            amounts.emplace_back(fmt::format("wave {}", waveIdx), loc->Waves[waveIdx].RewardMs);
        for (int lvl = 1; lvl <= loc->Doll->MaxLvl(); ++lvl)
            amounts.emplace_back(fmt::format("the death of a level {} doll", lvl),
                                 loc->Doll->GetLvlDesc(lvl).BattleDeathRewardMs);
        for (const auto& [what, amount] : amounts)
            EXPECT_TRUE(IsWhole(amount) && amount >= 0) << what << " is " << amount;

        // The battle pays each wave once, and each enemy once, as one that has fallen does not come back. A doll that
        // falls pays less than the least that it can cost, so losing dolls never adds to the balance.
        float battleMs = 0;
        for (const ConfigLoc::WaveDesc& wave : loc->Waves | std::views::drop(1)) {
            battleMs += wave.RewardMs;
            for (const Asset<ConfigLocEnemyUnit> enemy : wave.Enemies)
                battleMs += static_cast<float>(enemy->DeathRewardMs);
        }
        float leastDollCost = 0;
        for (int lvl = 1, power = 0; lvl <= loc->Doll->MaxLvl(); ++lvl) {
            for (; power < DormService::DollLvlToPower(lvl); ++power)
                leastDollCost += dorm.GetPurchaseCostMs(power);
            EXPECT_LE(loc->Doll->GetLvlDesc(lvl).BattleDeathRewardMs, leastDollCost)
                << "a level " << lvl << " doll pays more when it falls than it costs";
        }
        for (int power = 0; power < 1000; ++power)
            ASSERT_LE(dorm.GetPurchaseCostMs(power), dorm.GetPurchaseCostMs(power + 1))
                << "a doll is cheaper at power " << power + 1 << " than at " << power;

        // The mines pay at most as if every slot held a doll of the top level from the first second.
        float topMsPerSecond = 0;
        for (const Asset<ConfigMine> mine : loc->Mines) {
            float bestSlotMsPerSecond = 0;
            for (int lvl = 1; lvl <= loc->Doll->MaxLvl(); ++lvl) {
                const ConfigLocDoll::LvlDesc& desc = loc->Doll->GetLvlDesc(lvl);
                bestSlotMsPerSecond =
                    std::max(bestSlotMsPerSecond, static_cast<float>(desc.MinerEarnMsAmount) / desc.MinerEarnInterval);
            }
            topMsPerSecond += bestSlotMsPerSecond * static_cast<float>(mine->Lvls[mine->MaxLvl()].SlotsCount);
        }
        const float highestMs = static_cast<float>(loc->StartMs) + battleMs + topMsPerSecond * LocationSecondsMax;
        EXPECT_LT(highestMs, ExactMsMax) << "a balance may reach " << highestMs << ": " << battleMs
                                         << " from the battle and " << topMsPerSecond << " a second from the mines";
    }
}

TEST_F(ShippedContentTest, SkinsAnimationsAndBulletColoursMatchTheirViews) {
    for (const std::string& key : KeysOf("skins")) {
        const auto set = LoadAsset<SpineCombinedSkin>(Assets(), "skins#" + key);
        const std::vector<const Skin*> skins = set->EnumContainedSkins();
        for (int i = 0; i < Count(skins); ++i)
            EXPECT_NE(skins[i], nullptr) << "skins#" << key << " names \"" << set->ContainedSkinsNames()[i]
                                         << "\", which its skeleton does not have";
    }

    // A level beyond the doll's tables would quietly look like the one before it.
    int topLvl = 0;
    for (const Asset<ConfigLoc> loc : Locs() | std::views::drop(1))
        topLvl = std::max(topLvl, loc->Doll->MaxLvl());
    const ConfigDoll& doll = *Configs().Doll;
    std::set<std::vector<std::string>> battleSkins;
    std::set<std::string> colors;
    for (int lvl = 1; lvl <= topLvl; ++lvl) {
        battleSkins.insert(doll.GetBattleSpineSkin(lvl)->ContainedSkinsNames());
        const Color color = doll.GetLvlBgColor(lvl);
        colors.insert(fmt::format("{} {} {} {}", color.R, color.G, color.B, color.A));
    }
    EXPECT_EQ(Count(battleSkins), topLvl) << "doll levels with a battle skin of their own";
    EXPECT_EQ(Count(colors), topLvl) << "doll levels with a colour of their own";

    // The level's skins are what the views of a doll wear, and each level wears a figure of its own.
    struct DollView {
        std::string Place;
        const Component& View;
        std::function<void(int lvl)> SetLvl;
    };
    WorldDollsPool& pool = game.Ctx().World().Dolls();
    WorldDormDoll& dorm = pool.SpawnDollDorm({91, 1}, {});
    WorldMineDoll& miner = pool.SpawnDollMiner({92, 1}, {});
    WorldClosetDoll& closet = pool.SpawnDollCloset({93, 1}, {});
    WorldBarrackDoll& barrack = pool.SpawnDollBarrack({94, 1}, {});
    const ConfigLoc& firstLoc = *Locs().at(1);
    const DollView views[] = {
        {"dorm", dorm, [&](int lvl) { dorm.SetLvl(lvl); }},
        {"mine", miner, [&](int lvl) { miner.SetLvl(lvl, 1); }},
        {"closet", closet, [&](int lvl) { closet.SetLvl(lvl); }},
        {"barrack", barrack,
         [&](int lvl) { barrack.SetEquip(lvl, firstLoc.EquipArmors[0], firstLoc.EquipWeapons[0]); }},
    };
    for (const DollView& view : views) {
        SCOPED_TRACE(view.Place);
        std::set<std::vector<const Attachment*>> looks;
        for (int lvl = 1; lvl <= topLvl; ++lvl) {
            EXPECT_NO_THROW(view.SetLvl(lvl)) << "level " << lvl;
            looks.insert(Worn(view.View));
        }
        EXPECT_EQ(Count(looks), topLvl) << "doll levels that look their own";
    }

    for (const std::string& key : KeysOf("bullets")) {
        SCOPED_TRACE("bullets#" + key);
        const auto bullet = LoadAsset<ConfigBattleBullet>(Assets(), "bullets#" + key);
        auto& view = game->Scene().Instantiate(bullet->Pref, game->Scene().Root());
        EXPECT_NO_THROW(view.Init(*bullet)) << "its colours do not match its template's channels";
    }
}

} // namespace
} // namespace Game

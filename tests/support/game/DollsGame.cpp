/*
 * Starts the game with dolls in chosen places by writing them into a save and launching from it,
 * instead of playing up to that state. LayOut turns DollLevels into the model's records and Dolls
 * turns a fresh snapshot back, so a test can compare what it laid out with what came of it. The
 * other methods find dolls, slots and positions in the running world.
 */
#include "support/game/DollsGame.h"

#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Dorm/DormEntries.h"
#include "Game/Scripts/Features/Tutorial/TutorialService.h"
#include "Game/Scripts/World/Dolls/WorldDormDoll.h"
#include "Game/Scripts/World/Mines/WorldLocMines.h"
#include "engine/Animation/SkeletonView.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <ostream>

namespace Game {

namespace {

std::optional<int> ToSpot(int lvl) {
    return lvl > 0 ? std::optional(lvl) : std::nullopt;
}

// The mine's level is the number of slots: {0, 2} gives level 2 with an empty slot and a level 2
// doll, and an empty list gives level 0.
MinesEcsDto::MineDesc ToMine(const std::vector<int>& lvls) {
    MinesEcsDto::MineDesc mine{.Lvl = Count(lvls)};
    std::ranges::transform(lvls, std::back_inserter(mine.SlotIdxToDollLvl), ToSpot);
    return mine;
}

std::vector<int> ToLvls(const MinesEcsDto::MineDesc& mine) {
    std::vector<int> lvls;
    for (const std::optional<int> lvl : mine.SlotIdxToDollLvl)
        lvls.push_back(lvl.value_or(0));
    return lvls;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const DollLevels& dolls) {
    return out << fmt::format("dorm {} wood {} stone {} closet {}", dolls.Dorm, dolls.Wood, dolls.Stone,
                              dolls.Closet ? std::to_string(*dolls.Closet) : "locked");
}

DollsGame::DollsGame(const DollLevels& dolls, float ms, int waveIdx) {
    // The base constructor has already launched a game by now, which supplies the model to edit;
    // this closes it and launches a second one.
    RelaunchWith([&](ModelGame& model) {
        model.Player->Ms = ms;
        model.Battle->WaveIdx = waveIdx;
        LayOut(model, dolls);
        // This weapon is not available yet, so a doll in the closet stays there.
        model.Closet->WeaponIdx = 2;
    });
    // Has to follow the relaunch, which replaces the game context that services are taken from.
    Service<TutorialService>().DisableAutoMergeOnCollide();
    Settle();
}

void DollsGame::LayOut(ModelGame& model, const DollLevels& dolls) {
    model.Dorm->EcsDto = DormEcsDto{dolls.Dorm};
    model.Mines->EcsDto = MinesEcsDto{{ToMine(dolls.Wood), ToMine(dolls.Stone), {}}};
    model.Closet->IsUnlocked = dolls.Closet.has_value();
    // Nothing and 0 both leave the spot empty; only IsUnlocked, set above, tells a locked closet
    // from an empty one.
    model.Closet->EcsDto = ClosetEcsDto{ToSpot(dolls.Closet.value_or(0))};
}

DollLevels DollsGame::Dolls() {
    // The levels are read from the snapshot records, which would be out of date without this.
    const ModelGame& model = Snapshot();
    const std::vector<MinesEcsDto::MineDesc>& mines = model.Mines->EcsDto->All;
    DollLevels dolls{model.Dorm->EcsDto->DollsLvls, ToLvls(At(mines, 0)), ToLvls(At(mines, 1))};
    if (model.Closet->IsUnlocked)
        dolls.Closet = model.Closet->EcsDto->DollLvl.value_or(0);
    return dolls;
}

QuorEnt DollsGame::DormDoll(int idx) const {
    return At(Get<DormComp>(Ents<DormComp>().at(0)).AttachedDollsEnts, idx);
}

WorldDollBase& DollsGame::ViewOf(QuorEnt dollEnt) const {
    return *Get<DollComp>(dollEnt).View;
}

WorldLocMine& DollsGame::Mine(int idx) const {
    return *At(Loc().Mines().All(), idx);
}

Vector2 DollsGame::DormDollPos(int idx) const {
    return ViewOf(DormDoll(idx)).Position();
}

Vector2 DollsGame::DormAirPos() const {
    return Object("dorm/spawn_2").Position() + Vector2(0.3f, 0);
}

Vector2 DollsGame::SlotPos(int mineIdx, int slotIdx) const {
    return Mine(mineIdx).GetSlotPos(slotIdx);
}

// Each call steps a frame, and `to` is turned into pixels only after the press has been seen. The
// pointer stays down until the caller releases it.
void DollsGame::Carry(Vector2 from, Vector2 to) {
    Press(ToScreen(from));
    Move(ToScreen(to));
}

void DollsGame::Settle() {
    // The dolls are listed anew at each check, so those that come or go meanwhile are accounted
    // for. An empty dorm counts as at rest.
    const auto isIdle = [this](QuorEnt ent) { return Get<DollComp>(ent).ViewAs<WorldDormDoll>()->IsRbIdle(); };
    if (!WaitUntil([&] { return std::ranges::all_of(Ents<DormDollComp>(), isIdle); }, 8))
        throw Exception("the dorm doesn't come to rest");
}

const std::string& DollsGame::SpriteOf(std::string_view path) const {
    const SceneObject& object = Object(path);
    const auto* view = object.FindComponent<SpriteView>();
    return (view ? view->GetSprite() : object.GetComponent<CanvasImage>().GetSprite())->AssetName();
}

// Entries are in slot order, so two results for the same skeleton can be compared index by index.
std::vector<const Attachment*> Worn(const Component& view) {
    const SkeletonView& skeleton = *view.GetObject().FindInChildren<SkeletonView>();
    std::vector<const Attachment*> worn;
    for (int slot = 0; slot < Count(skeleton.Data().Slots()); ++slot)
        worn.push_back(skeleton.AttachmentIn(slot));
    return worn;
}

} // namespace Game

#pragma once

#include "Game/Scripts/Features/Tutorial/TutorialService.h"
#include "support/game/DollsGame.h"
#include "support/game/TutorialFollower.h"

#include <algorithm>

namespace Game {

/// The game with the tutorial on, and a short cut to any of its steps. Steps are numbered from 1 here.
class TutorialGame : public DollsGame {
public:
    static constexpr int StepsCount = 18;
    using Edit = std::function<void(ModelGame&)>;

    static ETutorialId Id(int step) { return static_cast<ETutorialId>(step - 1); }

    /// A new game.
    TutorialGame() : DollsGame(GameOptions{.IsTutorialOn = true}) {}

    /// Launches again from a save in which the steps before `step` are done.
    void GoTo(int step, const DollLevels& dolls, float ms = 0, const Edit& edit = {}) {
        RelaunchWith([&](ModelGame& model) {
            std::fill_n(model.Tutorial->TutorialIdToCompletedFlag.begin(), step - 1, true);
            model.Player->Ms = ms;
            LayOut(model, dolls);
            if (edit)
                edit(model);
        });
    }

    /// The first step that isn't done; one more than the last when all are.
    int CurrentStep() const { return Player.Current() ? static_cast<int>(*Player.Current()) + 1 : StepsCount + 1; }
    /// The step that has the overlay up, or 0.
    int ShownStep() const { return Player.IsShown() ? CurrentStep() : 0; }
    bool FollowTo(int step) { return Player.FollowUntilShown(Id(step)) && ShownStep() == step; }
    bool HasLogged(std::string_view msg) const { return std::ranges::count(Logs("Tutorial"), msg) > 0; }
    /// Those shown of the controls that steps withhold, each followed by a space.
    std::string ShownControls() const {
        std::string names;
        for (const char* name : {"mine_1/upgrade", "buy_max", "auto_merge", "send_all"})
            if (IsShown(name))
                names += fmt::format("{} ", name);
        return names;
    }

    TutorialFollower Player{*this};
};

} // namespace Game

#pragma once

#include "Game/Scripts/Models/ModelsCtx.h"
#include "Game/Scripts/Startup/GameCtx.h"
#include "Game/Scripts/Startup/QuorCtx.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"
#include "quordebugconsole/Logger/LogItem.h"
#include "quorframework/Quor.h"
#include "support/TestEngine.h"

#include <ostream>

namespace Game {

struct GameOptions {
    bool IsTutorialOn = false;
    bool IsQA = false;
    /// The real balance, in place of the small round numbers of tests/fixtures.
    bool IsShippedContent = false;
    bool IsConsentGiven = true;
    /// When off, nothing runs before Launch or Boot, so that assets and files can be put in place first.
    bool IsLaunched = true;
    /// More members for the settings file, as JSON text: `"Hosts": {...}`.
    std::string Settings;
    std::uint64_t Seed = 1;
    Loom::Device Device;
};

/// An analytics event as the logging back end tells it.
struct SentEvent {
    std::string Name;
    /// Its own parameters in order, without the versions that lead every event: "mins=20 real_mins=31".
    std::string Params;

    /// The value of one of them. Throws when there is none.
    std::string Param(std::string_view name) const;

    friend void PrintTo(const SentEvent& event, std::ostream* out) { *out << event.Name << ' ' << event.Params; }
};

/// The real game on a stepped clock in a temporary folder, and a player's hand to play it with.
/// Positions are in the world, except those of TestEngine's own operations, which are screen pixels.
class GameDriver : public Testing::TestEngine {
public:
    explicit GameDriver(GameOptions options = {});

    /// Loads the game's scene and steps no frame.
    void Boot();
    /// Boots, and steps until the loading splash is gone. Throws when the game doesn't get there.
    void Launch();
    /// Sends the app into the background, which saves it, and brings it back.
    void PauseAndResume();
    /// Closes the game as a player would, which saves it, and launches it again.
    void Relaunch();
    /// The same, with the saved model changed in between: the short way to any state.
    void RelaunchWith(const std::function<void(ModelGame&)>& edit);
    /// Puts a model in the save file, as the game would.
    void WriteSave(const ModelsCtx& model);

    GameCtx& Ctx() const { return *_ctx; }
    WorldLoc& Loc() const { return Ctx().World().Loc(); }
    /// The live model, whose snapshots are as old as the last pause.
    ModelGame& Model() const { return Ctx().Models().Game.value(); }
    /// The model with fresh snapshots, as a pause would save it now.
    const ModelGame& Snapshot();

    template <class T>
    T& Service() const {
        return Ctx().Quor().Services().Get<T>();
    }

    /// The entities that have a T, in their filter's order.
    template <class T>
    std::vector<QuorEnt> Ents() const {
        std::vector<QuorEnt> ents;
        for (const QuorEnt ent : Ctx().Quor().Ecs().GetFilter<QuorFilter<T>>())
            ents.push_back(ent);
        return ents;
    }

    template <class T>
    bool Has(QuorEnt ent) const {
        return Ctx().Quor().Ecs().GetCompGetter<T>().Has(ent);
    }

    template <class T>
    T& Get(QuorEnt ent) const {
        return Ctx().Quor().Ecs().GetCompGetter<T>().Get(ent);
    }

    /// Adds a signal for the next run.
    template <class T>
    T& Write() const {
        return Ctx().QuorPools().GetSignalWrite<T>().Add();
    }

    /// The scene's object at a path of names, as templates refer to them. Throws when there is none.
    SceneObject& Object(std::string_view path) const;
    /// The first text on or below that object.
    const std::string& Text(std::string_view path) const;

    Vector2 ToScreen(Vector2 worldPos) const;
    /// Where an object is seen: the middle of an interface element, the position of anything else.
    Vector2 ScreenPos(const SceneObject& object) const;
    /// Whether a screen position is in the picture and clear of the top panel.
    bool IsInView(Vector2 screenPos) const;

    /// Taps an object where it is seen now; the game has answered when this returns.
    void TapOn(const SceneObject& object);
    void TapOn(std::string_view path) { TapOn(Object(path)); }
    /// Presses at one place, moves to another over `frames` frames, and lets go.
    void DragInWorld(Vector2 from, Vector2 to, int frames = 10) { Drag(ToScreen(from), ToScreen(to), frames); }

    /// What the game's logger has heard, in every launch so far.
    const std::vector<QuorDebugConsole::LogItem>& Logs() const { return _logs; }
    /// The messages among them that have this tag.
    std::vector<std::string> Logs(std::string_view tag) const;
    /// The analytics events of every launch so far; with a `name`, only those that have it.
    std::vector<SentEvent> SentEvents(std::string_view name = {}) const;

private:
    GameOptions _options;
    Ref<GameCtx> _ctx;
    std::vector<QuorDebugConsole::LogItem> _logs;
};

} // namespace Game

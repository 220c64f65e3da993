#pragma once

#include "Game/Scripts/Startup/Settings.h"
#include "engine/Scene/Component.h"

namespace Loom {
class DataNode;
}

namespace Game {

class BugCatcher;
class GameCtx;
class LangSetup;
class QaSetup;
class UiLoadingSplash;
class UiPrivacyPolicySplash;

/// Brings the game up, then runs its ECS once a frame and saves it whenever the app pauses.
class GameStartup final : public Component {
public:
    /// Takes in the settings along with the template, so that a wrong one ends the program before anything is shown.
    void AfterRead(const DataNode& node);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnAppPause(bool isPaused) override;

    Task<> AsyncStartup();
    void InitEcs();

    Ref<GameCtx> _ctx;
    Ref<LangSetup> _langSetup;
    Ref<QaSetup> _qaSetup;
    Ref<UiLoadingSplash> _loadingSplash;
    Ref<UiPrivacyPolicySplash> _privacySplash;
    Ref<BugCatcher> _bugCatcher;

    Settings _settings;
    float _progress = 0;
    bool _isInited = false;
    bool _isFirstRunDone = false;

    CORE_FIELDS(GameStartup, _ctx, _langSetup, _qaSetup, _loadingSplash, _privacySplash, _bugCatcher)
};

} // namespace Game

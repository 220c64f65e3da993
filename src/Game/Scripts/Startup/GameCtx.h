#pragma once

#include "Game/Scripts/Startup/ICtx.h"
#include "engine/Assets/Asset.h"
#include "engine/Scene/Component.h"

namespace QuorSaves {
class QuorSaver;
}
namespace PelluxModules {
class CulturesManager;
}

namespace Game {

class QuorCtx;

/// The one context of the game: the scene's roots, and everything that the start-up builds. Only the start-up and the
/// debug tools see it whole; the rest of the game sees one of its four views.
class GameCtx final : public Component,
                      public ICtxForSystems,
                      public ICtxForServices,
                      public ICtxForUi,
                      public ICtxForWorld {
public:
    GameCtx();
    ~GameCtx() override;

    Engine& GetEngine() const override { return Component::GetEngine(); }
    const ConfigsCtx& Configs() const override { return *_configs; }
    UiCtx& Ui() const override { return *_ui; }
    WorldCtx& World() const override { return *_world; }
    PelluxUiKit::DisplayHandler& DisplayHandler() const override { return *_displayHandler; }

    bool IsNewGame() const override { return _isNewGame; }
    bool IsSkipTutorial() const override { return _isSkipTutorial; }
    bool IsTester() const { return _isTester; }
    bool IsAdsProduction() const override { return false; }

    /// Asking for any of these before the start-up has built it is a NullError.
    ModelsCtx& Models() const override { return Built(_models); }
    QuorCtx& Quor() const { return Built(_quor); }
    QuorPoolsContext& QuorPools() const override;
    PelluxModules::OfflineManager& OfflineManager() const override { return Built(_offlineManager); }
    PelluxModules::CulturesManager& CulturesManager() const { return Built(_culturesManager); }
    Game::AnalyticsManager& AnalyticsManager() const override { return Built(_analyticsManager); }
    QuorSaves::QuorSaver& Saver() const { return Built(_saver); }

    void SetOfflineManager(std::shared_ptr<PelluxModules::OfflineManager> manager) override {
        _offlineManager = std::move(manager);
    }

    Event<>& EvSaveEcsToModel() override { return _evSaveEcsToModel; }
    void SaveEcsToModel() { _evSaveEcsToModel.Raise(); }

private:
    friend class GameStartup;

    template <class Pointer>
    static typename Pointer::element_type& Built(const Pointer& part) {
        if (!part)
            ThrowDeadRef(false);
        return *part;
    }

    Asset<ConfigsCtx> _configs;
    Ref<UiCtx> _ui;
    Ref<WorldCtx> _world;
    Ref<PelluxUiKit::DisplayHandler> _displayHandler;

    bool _isNewGame = false;
    bool _isSkipTutorial = false;
    bool _isTester = false;
    Event<> _evSaveEcsToModel;
    std::unique_ptr<ModelsCtx> _models;
    std::unique_ptr<QuorSaves::QuorSaver> _saver;
    std::shared_ptr<PelluxModules::OfflineManager> _offlineManager;
    std::shared_ptr<PelluxModules::CulturesManager> _culturesManager;
    std::shared_ptr<Game::AnalyticsManager> _analyticsManager;
    /// Last, because its systems and services point into all of the above.
    std::unique_ptr<QuorCtx> _quor;

    CORE_FIELDS(GameCtx, _configs, _ui, _world, _displayHandler)
};

} // namespace Game

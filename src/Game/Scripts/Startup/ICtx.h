/*
 * Abstract interfaces through which systems, services, UI and world each reach a limited part of
 * one context object. Members such as Configs() recur with the same signature, so that a single
 * override in GameCtx serves all the views that declare them. A signature changed in one view must
 * therefore change in the others too.
 */
#pragma once

// The four views of GameCtx. Each part of the game sees only its own.

#include "Game/Scripts/Common.h"
#include "core/Event.h"
#include "quorframework/Common/QuorInitData.h"

namespace Loom {
class Engine;
}
namespace QuorFramework {
class QuorPoolsContext;
}
namespace PelluxUiKit {
class DisplayHandler;
}
namespace PelluxModules {
class OfflineManager;
}

namespace Game {

class AnalyticsManager;
class UiCtx;
class WorldCtx;
struct ConfigsCtx;
struct ModelsCtx;

// Offers no Models(): systems learn through EvSaveEcsToModel when to write their state.
class ICtxForSystems : public IQuorSystemsInitData {
public:
    virtual Engine& GetEngine() const = 0;
    virtual bool IsNewGame() const = 0;
    virtual bool IsSkipTutorial() const = 0;
    virtual bool IsAdsProduction() const = 0;
    virtual const ConfigsCtx& Configs() const = 0;
    virtual UiCtx& Ui() const = 0;
    virtual WorldCtx& World() const = 0;
    virtual PelluxUiKit::DisplayHandler& DisplayHandler() const = 0;
    virtual Game::AnalyticsManager& AnalyticsManager() const = 0;
    virtual PelluxModules::OfflineManager& OfflineManager() const = 0;
    // Replaces the context's share of the manager. A reference taken earlier from OfflineManager()
    // stays valid only while another owner keeps the old one alive.
    virtual void SetOfflineManager(std::shared_ptr<PelluxModules::OfflineManager> manager) = 0;
    /// Raised just before the game is saved, between two runs, for systems to write their snapshots.
    virtual Event<>& EvSaveEcsToModel() = 0;
};

class ICtxForServices : public IQuorServicesInitData {
public:
    virtual Engine& GetEngine() const = 0;
    virtual bool IsNewGame() const = 0;
    virtual bool IsSkipTutorial() const = 0;
    virtual const ConfigsCtx& Configs() const = 0;
    /// Every record in it is present.
    virtual ModelsCtx& Models() const = 0;
};

class ICtxForUi {
public:
    virtual ~ICtxForUi() = default;

    virtual const ConfigsCtx& Configs() const = 0;
    // Throws until the start-up has created the ECS context, which it does just before it
    // initializes the UI and the world.
    virtual QuorPoolsContext& QuorPools() const = 0;
    virtual PelluxUiKit::DisplayHandler& DisplayHandler() const = 0;
};

class ICtxForWorld {
public:
    virtual ~ICtxForWorld() = default;

    virtual const ConfigsCtx& Configs() const = 0;
    virtual QuorPoolsContext& QuorPools() const = 0;
    virtual WorldCtx& World() const = 0;
    virtual PelluxUiKit::DisplayHandler& DisplayHandler() const = 0;
};

} // namespace Game

#pragma once

#include "modules/Analytics/AnalyticsManagerConfig.h"
#include "modules/Sdks/Sdks.h"

namespace Loom {
class Engine;
}

namespace PelluxModules {

/// Tells the events service when the game was installed and updated, once for each installation and version.
class AutoDataSender {
public:
    static constexpr std::string_view PpHasCache = "pellux_analytics_has_cache";
    static constexpr std::string_view PpGameVersion = "pellux_analytics_game_version";

    AutoDataSender(Loom::Engine& engine, const Sdks& sdks) : _engine(engine), _sdks(sdks) {}

    void Send(const AnalyticsManagerConfig& config) const;

private:
    bool IsFirstInstall() const;

    Loom::Engine& _engine;
    const Sdks& _sdks;
};

} // namespace PelluxModules

#pragma once

#include "engine/Platform/Preferences.h"
#include "modules/Common/Logs/ModulesLogger.h"
#include "support/RealTime.h"

#include <gmock/gmock.h>

namespace PelluxModules {

using namespace testing;
using namespace Testing;

/// An engine, and everything that the modules log.
class ModulesFixture : public Test, public Core::Trackable {
protected:
    ModulesFixture() { ListenAt(ELogLevel::Verbose); }

    void TearDown() override { EXPECT_EQ(Game.Exceptions(), ""); }

    void ListenAt(ELogLevel level) {
        ModulesLogger::Init(level);
        Lines.clear();
        Listen(ModulesLogger::EvVerbose, "verbose: ");
        Listen(ModulesLogger::EvLogInfo, "info: ");
        Listen(ModulesLogger::EvLogWarning, "warning: ");
        Listen(ModulesLogger::EvLogError, "error: ");
        Listen(ModulesLogger::EvLogDummy, "dummy: ");
    }

    /// Starts the engine again, with every web service at `host`.
    void Relaunch(const std::string& host) {
        Game.Setup.SettingsFile = Game.Dir.Write(
            "settings.json", fmt::format(R"({{"Hosts": {{"GeoIp": "{0}", "Time": "{0}", "Tester": "{0}"}}}})", host));
        Game.Restart();
    }

    /// Each after the name of its channel: "info: Start detection".
    std::vector<std::string> Lines;
    TestEngine Game;

private:
    void Listen(ModulesLogger::LogEvent& event, std::string channel) {
        event.Subscribe(
            *this, [this, channel](ELogTag, std::string_view msg) { Lines.push_back(channel + std::string(msg)); });
    }
};

} // namespace PelluxModules

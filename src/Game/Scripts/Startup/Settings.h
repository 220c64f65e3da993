#pragma once

// The records of assets/settings.json, which --settings can lay another file over.

#include "Game/Scripts/Common.h"
#include "Game/Scripts/EditorExtensions/Marks.h"
#include "modules/Common/Logs/ELogLevel.h"
#include "modules/Common/Web/Hosts.h"
#include "quordebugconsole/Logger/LogItem.h"

namespace Game {

struct GameSettings {
    /// When off, every launch is a new game; a pause still writes the save.
    bool IsSavesOn = false;
    bool IsSkipTutorial = false;
    /// Shows the debug console with its cheats, and the frame rate.
    bool IsQA = false;

    CORE_FIELDS(GameSettings, IsSavesOn, IsSkipTutorial, IsQA)
};

struct LoggerSettings {
    QuorDebugConsole::ELogType MinimalLogType{};
    bool IsWriteIntoFile = false;
    float WriteIntoFileInterval = 0;

    CORE_FIELDS(LoggerSettings, MinimalLogType, IsWriteIntoFile, WriteIntoFileInterval)
};

struct ModulesSettings {
    using ELogLevel = PelluxModules::ELogLevel;

    bool ForceTester = false;
    /// Analytics events go to the log.
    bool IsAnalyticsDummyOn = false;
    /// Analytics events go to the analytics service.
    bool IsAnalyticsProduction = false;
    bool UseOfflineManagerFallbackInEditor = false;
    ELogLevel ModulesLogLevel{};
    ELogLevel DtdLogLevel{};
    std::string DtdAppKey;

    // For modules that the game doesn't start: accepted, and without effect.
    std::string AbVersion;
    bool UseAbServerMap = false;
    float DummyProcessingTime = 0;
    bool IsAdsProduction = false;
    ELogLevel MaxLogLevel{};
    ELogLevel PlayOnLogLevel{};
    ELogLevel AdjustLogLevel{};

    CORE_FIELDS(ModulesSettings, ForceTester, IsAnalyticsDummyOn, IsAnalyticsProduction,
                UseOfflineManagerFallbackInEditor, ModulesLogLevel, DtdLogLevel, DtdAppKey, AbVersion, UseAbServerMap,
                DummyProcessingTime, IsAdsProduction, MaxLogLevel, PlayOnLogLevel, AdjustLogLevel)
};

/// What the consent splash links to: a web address, or a document below the assets.
struct DocumentsSettings {
    std::string Terms;
    std::string Policy;

    CORE_FIELDS(DocumentsSettings, Terms, Policy)
};

struct Settings {
    Game::GameSettings GameSettings;
    Game::LoggerSettings LoggerSettings;
    Game::ModulesSettings ModulesSettings;
    PelluxModules::Hosts Hosts;
    DocumentsSettings Documents;

    CORE_FIELDS(Settings, GameSettings, LoggerSettings, ModulesSettings, Hosts, Documents)
    QUOR_MARKS(Settings, Mark("GameSettings", NoFoldoutAttribute()), Mark("LoggerSettings", NoFoldoutAttribute()),
               Mark("ModulesSettings", NoFoldoutAttribute()))
};

} // namespace Game

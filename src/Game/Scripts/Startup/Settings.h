#pragma once

// The records of assets/settings.json, which --settings can lay another file over.

#include "Game/Scripts/Common.h"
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

/// What the consent splash links to: a web address, or a document below the assets.
struct DocumentsSettings {
    std::string Terms;
    std::string Policy;

    CORE_FIELDS(DocumentsSettings, Terms, Policy)
};

} // namespace Game

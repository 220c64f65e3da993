/*
 * Joins the console's parts: Init hands the settings to the tabs and the log view, then makes the
 * open button toggle the window. AddTab passes its work on to the tabs holder, which Init has to
 * prepare first.
 */
#include "quordebugconsole/Console/QuorConsole.h"

#include "engine/Canvas/CanvasButton.h"
#include "engine/Canvas/CanvasImage.h"
#include "engine/Scene/ComponentType.h"
#include "quordebugconsole/Console/QuorConsoleHotKeysHandler.h"
#include "quordebugconsole/Console/QuorConsoleTabLogs.h"
#include "quordebugconsole/Console/QuorConsoleTabsHolder.h"

namespace QuorDebugConsole {

LOOM_COMPONENT(QuorConsole)

void QuorConsole::Init() {
    _tabsHolder->Init(*_hotKeysHandler, _actionButtonSize);
    _tabLogs->Init(_logsFontSize, {{ELogType::Verbose, _colorVerbose},
                                   {ELogType::Info, _colorInfo},
                                   {ELogType::Warning, _colorWarning},
                                   {ELogType::Error, _colorError}});
    _tabsHolder->RegisterTab("Logs", _tabLogs->GetObject());
    _openButton->SetOnClick([this] { ToggleWindow(); });
    _windowImage->SetColor(_windowColor);
    // Set before the object is activated: should OnCreate run only then, it would otherwise hide
    // the console again.
    _isInited = true;
    GetObject().SetActive(true);
}

QuorConsoleTab& QuorConsole::AddTab(const std::string& tabName) {
    return _tabsHolder->AddTab(tabName);
}

// Hides the console unless Init came first.
void QuorConsole::OnCreate() {
    if (!_isInited)
        GetObject().SetActive(false);
}

void QuorConsole::ToggleWindow() {
    Loom::SceneObject& window = _windowImage->GetObject();
    window.SetActive(!window.IsActive());
}

} // namespace QuorDebugConsole

/*
 * Keeps the list of console tabs and makes a button for each, so that a tap shows one tab and
 * hides the rest. AddTab copies the tab template and passes the copy through RegisterTab, which
 * also takes objects made elsewhere. Init must come before AddTab, which hands the stored handler
 * and button size on to the new tab.
 */
#include "quordebugconsole/Console/QuorConsoleTabsHolder.h"

#include "engine/Canvas/CanvasButton.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Scene/Scene.h"
#include "engine/Text/TextLabel.h"
#include "quordebugconsole/Console/QuorConsoleHotKeysHandler.h"
#include "quordebugconsole/Console/QuorConsoleTab.h"

namespace QuorDebugConsole {

using namespace Loom;

LOOM_COMPONENT(QuorConsoleTabsHolder)

void QuorConsoleTabsHolder::Init(QuorConsoleHotKeysHandler& hotKeysHandler, Vector2 actionButtonSize) {
    _hotKeysHandler = hotKeysHandler;
    _actionButtonSize = actionButtonSize;
}

void QuorConsoleTabsHolder::RegisterTab(const std::string& tabName, SceneObject& tab) {
    _tabs.emplace_back(tab);
    CanvasButton& button = GetScene().Copy(*_templateTabButton, *_tabsButtonsHolder);
    button.GetObject().SetName("quor_console_tab_button_" + tabName);
    button.GetObject().SetActive(true);
    Ref<TextLabel>(button.GetObject().FindInChildren<TextLabel>())->SetText(tabName);
    // The reference is captured by value, so it stays good when a later registration makes the
    // vector reallocate.
    button.SetOnClick([this, shown = _tabs.back()] { SwitchTab(*shown); });
}

QuorConsoleTab& QuorConsoleTabsHolder::AddTab(const std::string& tabName) {
    QuorConsoleTab& tab = GetScene().Copy(*_templateTab, *_tabsHolder);
    tab.GetObject().SetName("quor_console_tab_" + tabName);
    RegisterTab(tabName, tab.GetObject());
    tab.Init(*_hotKeysHandler, _actionButtonSize);
    return tab;
}

void QuorConsoleTabsHolder::SwitchTab(const SceneObject& tab) {
    // Tabs are compared by address, so passing an object that was never registered hides them all.
    for (const Ref<SceneObject>& each : _tabs)
        each->SetActive(each.Get() == &tab);
}

} // namespace QuorDebugConsole

/*
 * Fills a console tab with buttons, each a copy of one template placed under a common holder. Both
 * ways of adding an action end in AddButton, which names, labels and activates the copy; the one
 * with a key also hands the action to the hot key handler. Init has to run before an action with a
 * key is added, since it supplies that handler.
 */
#include "quordebugconsole/Console/QuorConsoleTab.h"

#include "engine/Canvas/CanvasButton.h"
#include "engine/Canvas/CanvasGrid.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Scene/Scene.h"
#include "engine/Text/TextLabel.h"
#include "quordebugconsole/Console/QuorConsoleHotKeysHandler.h"

namespace QuorDebugConsole {

LOOM_COMPONENT(QuorConsoleActionButton)
LOOM_COMPONENT(QuorConsoleTab)

void QuorConsoleActionButton::Init(std::string_view label, std::function<void()> action) {
    _text->SetText(label);
    _button->SetOnClick(std::move(action));
}

void QuorConsoleTab::Init(QuorConsoleHotKeysHandler& hotKeysHandler, Core::Vector2 actionButtonSize) {
    _hotKeysHandler = hotKeysHandler;
    _actionsButtonsGrid->SetCellSize(actionButtonSize);
}

QuorConsoleTab& QuorConsoleTab::AddAction(const std::string& buttonName, std::function<void()> action) {
    AddButton(buttonName, buttonName, std::move(action));
    return *this;
}

QuorConsoleTab& QuorConsoleTab::AddAction(const std::string& buttonName, Loom::EKey hotKey,
                                          std::function<void()> action) {
    // The action is copied here because the next line moves it away. A name "Heal" with a key
    // named F5 gives the label "Heal", then "[F5]" on a second line.
    AddButton(buttonName, fmt::format("{}\n[{}]", buttonName, Core::EnumName(hotKey)), action);
    _hotKeysHandler->RegisterHotKey(hotKey, std::move(action));
    return *this;
}

void QuorConsoleTab::AddButton(const std::string& name, std::string_view label, std::function<void()> action) {
    QuorConsoleActionButton& button = GetScene().Copy(*_templateActionButton, *_actionsButtonsHolder);
    button.GetObject().SetName("quor_console_action_" + name);
    button.Init(label, std::move(action));
    // Comes last, so the button already has its label and action when it becomes active, even if
    // the template is inactive.
    button.GetObject().SetActive(true);
}

} // namespace QuorDebugConsole

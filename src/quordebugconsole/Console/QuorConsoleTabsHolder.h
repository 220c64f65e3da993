#pragma once

#include "engine/Scene/Component.h"

namespace Loom {
class CanvasButton;
}

namespace QuorDebugConsole {

class QuorConsoleHotKeysHandler;
class QuorConsoleTab;

/// The console's tabs, and the row of buttons that switches between them.
class QuorConsoleTabsHolder final : public Loom::Component {
public:
    void Init(QuorConsoleHotKeysHandler& hotKeysHandler, Core::Vector2 actionButtonSize);

    /// Makes a tab of an existing object, and gives it a button.
    void RegisterTab(const std::string& tabName, Loom::SceneObject& tab);
    /// Makes and registers a tab of actions, which is shown or hidden as its template is.
    QuorConsoleTab& AddTab(const std::string& tabName);
    /// Shows that tab and hides the others.
    void SwitchTab(const Loom::SceneObject& tab);

private:
    Core::Ref<Loom::CanvasButton> _templateTabButton;
    Core::Ref<Loom::SceneObject> _tabsButtonsHolder;
    Core::Ref<QuorConsoleTab> _templateTab;
    Core::Ref<Loom::SceneObject> _tabsHolder;

    Core::Ref<QuorConsoleHotKeysHandler> _hotKeysHandler;
    Core::Vector2 _actionButtonSize;
    std::vector<Core::Ref<Loom::SceneObject>> _tabs;

    CORE_FIELDS(QuorConsoleTabsHolder, _templateTabButton, _tabsButtonsHolder, _templateTab, _tabsHolder)
};

} // namespace QuorDebugConsole

#pragma once

#include "engine/Input/Key.h"
#include "engine/Scene/Component.h"

#include <functional>

namespace Loom {
class CanvasButton;
class CanvasGrid;
class TextLabel;
} // namespace Loom

namespace QuorDebugConsole {

class QuorConsoleHotKeysHandler;

/// The button of one action.
class QuorConsoleActionButton final : public Loom::Component {
public:
    void Init(std::string_view label, std::function<void()> action);

private:
    Core::Ref<Loom::TextLabel> _text;
    Core::Ref<Loom::CanvasButton> _button;

    CORE_FIELDS(QuorConsoleActionButton, _text, _button)
};

/// A tab with a grid of actions.
class QuorConsoleTab final : public Loom::Component {
public:
    void Init(QuorConsoleHotKeysHandler& hotKeysHandler, Core::Vector2 actionButtonSize);

    /// Adds a button. Both return this tab, so that calls chain.
    QuorConsoleTab& AddAction(const std::string& buttonName, std::function<void()> action);
    /// The key works also while the window is closed. One that is taken already is a KeyError.
    QuorConsoleTab& AddAction(const std::string& buttonName, Loom::EKey hotKey, std::function<void()> action);

private:
    void AddButton(const std::string& name, std::string_view label, std::function<void()> action);

    Core::Ref<QuorConsoleActionButton> _templateActionButton;
    Core::Ref<Loom::SceneObject> _actionsButtonsHolder;
    Core::Ref<Loom::CanvasGrid> _actionsButtonsGrid;

    Core::Ref<QuorConsoleHotKeysHandler> _hotKeysHandler;

    CORE_FIELDS(QuorConsoleTab, _templateActionButton, _actionsButtonsHolder, _actionsButtonsGrid)
};

} // namespace QuorDebugConsole

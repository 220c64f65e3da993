#pragma once

#include "core/Color.h"
#include "engine/Scene/Component.h"

namespace Loom {
class CanvasButton;
class CanvasImage;
} // namespace Loom

namespace QuorDebugConsole {

class QuorConsoleHotKeysHandler;
class QuorConsoleTab;
class QuorConsoleTabLogs;
class QuorConsoleTabsHolder;

/// A window for testers, with a tab of logs and any number of tabs of actions. Until Init it is hidden altogether.
class QuorConsole final : public Loom::Component {
public:
    /// Starts collecting logs and shows the button that opens the window. Once.
    void Init();
    /// Adds an empty tab of actions, after Init.
    QuorConsoleTab& AddTab(const std::string& tabName);

private:
    void OnCreate() override;
    void ToggleWindow();

    float _logsFontSize = 25;
    Core::Color _colorVerbose{0.8f, 0.8f, 0.8f, 1};
    Core::Color _colorInfo{1, 1, 1, 1};
    Core::Color _colorWarning{1, 1, 0.3f, 1};
    Core::Color _colorError{1, 0.3f, 0.3f, 1};
    Core::Vector2 _actionButtonSize{200, 100};
    Core::Color _windowColor{0, 0, 0, 0.8f};
    Core::Ref<QuorConsoleTabsHolder> _tabsHolder;
    Core::Ref<QuorConsoleTabLogs> _tabLogs;
    Core::Ref<Loom::CanvasImage> _windowImage;
    Core::Ref<Loom::CanvasButton> _openButton;
    Core::Ref<QuorConsoleHotKeysHandler> _hotKeysHandler;

    bool _isInited = false;

    CORE_FIELDS(QuorConsole, _logsFontSize, _colorVerbose, _colorInfo, _colorWarning, _colorError, _actionButtonSize,
                _windowColor, _tabsHolder, _tabLogs, _windowImage, _openButton, _hotKeysHandler)
};

} // namespace QuorDebugConsole

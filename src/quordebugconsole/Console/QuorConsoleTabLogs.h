#pragma once

#include "core/Color.h"
#include "core/Event.h"
#include "engine/Scene/Component.h"
#include "quordebugconsole/Logger/LogItem.h"

#include <deque>
#include <map>

namespace Loom {
class CanvasButton;
class TextLabel;
} // namespace Loom

namespace QuorDebugConsole {

/// The tab that lists the latest logs, each in the colour of its type, and shares the log file.
class QuorConsoleTabLogs final : public Loom::Component {
public:
    static constexpr int LinesCountMax = 500;

    /// Starts with no lines, and listens to the logger from now on.
    void Init(float fontSize, const std::map<ELogType, Core::Color>& typeToColor);
    /// Tags in the message are shown as they stand.
    void AddLog(const LogItem& log);
    /// Brings the log file up to date and hands it to the player. Does nothing when no file is kept.
    void OnShareTap();

private:
    void OnDestroy() override;

    Core::Ref<Loom::TextLabel> _text;
    Core::Ref<Loom::CanvasButton> _shareFileButton;

    std::map<ELogType, std::string> _typeToColor;
    /// In bytes of the text, oldest first.
    std::deque<std::size_t> _lineLengths;
    Core::Subscription _logSubscription{};

    CORE_FIELDS(QuorConsoleTabLogs, _text, _shareFileButton)
};

} // namespace QuorDebugConsole

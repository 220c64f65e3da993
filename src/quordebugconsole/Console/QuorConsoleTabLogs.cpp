/*
 * Turns each log item into a coloured rich text line and keeps the latest of them in a single
 * label. Init prepares the colours and subscribes to the logger, whose event then drives AddLog.
 * The queue of line lengths mirrors the label's text, so the two must change together. OnDestroy
 * undoes the subscription and the button's callback.
 */
#include "quordebugconsole/Console/QuorConsoleTabLogs.h"

#include "engine/Canvas/CanvasButton.h"
#include "engine/Engine.h"
#include "engine/Platform/Shell.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Text/RichText.h"
#include "engine/Text/TextLabel.h"
#include "quordebugconsole/Logger/QuorLogger.h"

namespace QuorDebugConsole {

LOOM_COMPONENT(QuorConsoleTabLogs)

void QuorConsoleTabLogs::Init(float fontSize, const std::map<ELogType, Core::Color>& typeToColor) {
    _text->SetFontSize(fontSize);
    _text->SetText("");
    _lineLengths.clear();
    _typeToColor.clear();
    for (const auto& [type, color] : typeToColor)
        _typeToColor[type] = '#' + color.ToHex();

    // Without this, a second Init would leave two subscriptions and show every log twice.
    QuorLogger::EvLog.Unsubscribe(_logSubscription);
    _logSubscription = QuorLogger::EvLog.Subscribe(*this, [this](const LogItem& log) { AddLog(log); });
    _shareFileButton->SetOnClick([this] { OnShareTap(); });
}

void QuorConsoleTabLogs::AddLog(const LogItem& log) {
    const std::string time = log.TimeOfDay();
    // The hour is cut off: "23:59:07" becomes "59:07". A type that was given no colour in Init
    // makes at() throw.
    const std::string line =
        fmt::format("\n<color={}>[{}][{}][{}] {}</color>", _typeToColor.at(log.Type), time.substr(time.find(':') + 1),
                    Core::EnumName(log.Type), log.Tag, Loom::EscapeRichText(log.Msg));

    std::size_t droppedLength = 0;
    if (std::ssize(_lineLengths) == LinesCountMax) {
        droppedLength = _lineLengths.front();
        _lineLengths.pop_front();
    }
    _lineLengths.push_back(line.size());
    // Each line carries its own leading line break, so cutting the front length removes exactly
    // the oldest line. If that is 60 bytes, the text now starts at byte 60, with the break of the
    // second line.
    _text->SetText(_text->Text().substr(droppedLength) + line);
}

void QuorConsoleTabLogs::OnShareTap() {
    const std::string path = QuorLogger::GetFilePath().value_or("");
    if (path.empty())
        return;
    QuorLogger::SaveToFile();
    GetEngine().Shell().ShareFile(path);
}

void QuorConsoleTabLogs::OnDestroy() {
    QuorLogger::EvLog.Unsubscribe(_logSubscription);
    if (_shareFileButton)
        _shareFileButton->SetOnClick({});
}

} // namespace QuorDebugConsole

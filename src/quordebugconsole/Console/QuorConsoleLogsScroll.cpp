/*
 * Keeps the text's offset in step with its growth, the wheel and drags, all of which go through
 * ScrollBy.
 */
#include "quordebugconsole/Console/QuorConsoleLogsScroll.h"

#include "engine/Canvas/CanvasRect.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Text/TextLabel.h"

#include <algorithm>
#include <utility>

namespace QuorDebugConsole {

using namespace Loom;

LOOM_COMPONENT(QuorConsoleLogsScroll)

void QuorConsoleLogsScroll::OnUpdate() {
    const float height = _text->Layout().Size().y;
    const float growth = height - std::exchange(_textHeight, height);
    // With 100 units hidden below, 20 new ones make the offset 120, so the lines in view stay put.
    ScrollBy(_offset > 0 ? growth : 0);

    const Input& input = GetEngine().Input();
    if (CanvasRect::Of(GetObject()).WorldBounds().Contains(input.PointerPosition()))
        ScrollBy(input.WheelDelta() * _wheelStep);
}

void QuorConsoleLogsScroll::OnDrag(const PointerEvent& event) {
    const CanvasRect& rect = CanvasRect::Of(GetObject());
    // Taken in local units; dragging down moves towards older lines.
    ScrollBy(rect.WorldToLocal(event.Position - event.Delta).y - rect.WorldToLocal(event.Position).y);
}

void QuorConsoleLogsScroll::ScrollBy(float distance) {
    // A text of 500 in a rectangle of 300 scrolls from 0 to 200; a shorter one stays at 0.
    const float hiddenHeight = std::max(_textHeight - CanvasRect::Of(GetObject()).Height(), 0.f);
    _offset = std::clamp(_offset + distance, 0.f, hiddenHeight);
    _text->GetRect().SetAnchoredPosition({0, -_offset});
}

} // namespace QuorDebugConsole

#pragma once

#include "engine/Canvas/PointerEvent.h"
#include "engine/Scene/Component.h"

namespace Loom {
class TextLabel;
}

namespace QuorDebugConsole {

/// Scrolls a text that fills this object's rectangle and grows from its bottom, by drag and by wheel. At the end it
/// follows the newest line; anywhere else it stays on the lines being read.
class QuorConsoleLogsScroll final : public Loom::Component, public Loom::IDragHandler {
private:
    void OnUpdate() override;
    void OnDrag(const Loom::PointerEvent& event) override;

    /// Towards the older lines.
    void ScrollBy(float distance);

    Core::Ref<Loom::TextLabel> _text;
    /// Canvas units for a notch of the wheel.
    float _wheelStep = 0;

    /// How much of the text lies below the rectangle.
    float _offset = 0;
    float _textHeight = 0;

    CORE_FIELDS(QuorConsoleLogsScroll, _text, _wheelStep)
};

} // namespace QuorDebugConsole

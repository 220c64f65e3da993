#pragma once

#include "engine/Text/TextLabel.h"

namespace PelluxUiKit {

/// Sizes the rectangle of the label on its object to the text, within optional limits.
class UiText final : public Loom::Component {
public:
    Loom::CanvasRect& Rt() const { return Base().GetRect(); }
    Loom::TextLabel& Base() const;

    /// Sets the text and resizes.
    void Set(std::string_view text);
    /// A text that is wider than its limit wraps, and grows in height instead.
    void Resize();

    /// Whether that limit is on and `size` lies outside it.
    bool IsWidthOutOfLimit(Core::Vector2 size) const;
    bool IsHeightOutOfLimit(Core::Vector2 size) const;

private:
    bool _isLimitWidth = false;
    float _widthMin = 0;
    float _widthMax = 0;
    bool _isLimitHeight = false;
    float _heightMin = 0;
    float _heightMax = 0;

    mutable Core::Ref<Loom::TextLabel> _backingBase;

    CORE_FIELDS(UiText, _isLimitWidth, _widthMin, _widthMax, _isLimitHeight, _heightMin, _heightMax)
};

} // namespace PelluxUiKit

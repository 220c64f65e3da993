#include "uikit/Layouts/UiText.h"

#include "engine/Scene/ComponentType.h"

namespace PelluxUiKit {

LOOM_COMPONENT(UiText)

Loom::TextLabel& UiText::Base() const {
    if (!_backingBase)
        _backingBase = GetObject().GetComponent<Loom::TextLabel>();
    return *_backingBase;
}

void UiText::Set(std::string_view text) {
    Base().SetText(text);
    Resize();
}

void UiText::Resize() {
    Core::Vector2 size = Base().PreferredSize();
    if (IsWidthOutOfLimit(size)) {
        size.x = size.x < _widthMin ? _widthMin : _widthMax;
        Rt().SetSizeDelta(size);
        size.y = Base().PreferredHeight();
    }
    if (IsHeightOutOfLimit(size))
        size.y = size.y < _heightMin ? _heightMin : _heightMax;
    Rt().SetSizeDelta(size);
}

bool UiText::IsWidthOutOfLimit(Core::Vector2 size) const {
    return _isLimitWidth && (size.x < _widthMin || size.x > _widthMax);
}

bool UiText::IsHeightOutOfLimit(Core::Vector2 size) const {
    return _isLimitHeight && (size.y < _heightMin || size.y > _heightMax);
}

} // namespace PelluxUiKit

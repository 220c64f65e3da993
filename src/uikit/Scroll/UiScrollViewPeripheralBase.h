#pragma once

#include "engine/Scene/Component.h"

namespace PelluxUiKit {

class UiScrollView;

/// Something that follows the sizes and the position of a scroll view, which lists it.
class UiScrollViewPeripheralBase : public Loom::Component {
public:
    void Init(UiScrollView& scroll);

    virtual void OnUpdateSizes() {}
    virtual void OnContentPosChanged() {}

protected:
    virtual void InitImpl() {}

    UiScrollView& Scroll() const { return *_scroll; }
    /// How many horizontal snap steps the content has been scrolled, to the nearest.
    int CurrentSnapStep() const;

private:
    Core::Ref<UiScrollView> _scroll;
};

} // namespace PelluxUiKit

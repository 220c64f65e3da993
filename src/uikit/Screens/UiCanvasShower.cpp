#include "uikit/Screens/UiCanvasShower.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/CanvasHitTester.h"
#include "engine/Canvas/CanvasMask.h"
#include "engine/Scene/ComponentType.h"
#include "uikit/Scroll/UiScrollView.h"

namespace PelluxUiKit {

void UiCanvasShower::SetShown(bool isOn) {
    if (_isShown == isOn)
        return;
    _isShown = isOn;

    const auto switchAll = [isOn](const auto& components) {
        for (const auto& component : components)
            component->SetEnabled(isOn);
    };
    switchAll(_canvases);
    switchAll(_raycasters);
    switchAll(_masks);
    switchAll(_scrolls);
}

// Defined here so that the source file of a screen need not know the four kinds of component.
void UiCanvasShower::ReadFrom(const Loom::DataNode& node) {
    Loom::ReadFields(node, *this);
}

} // namespace PelluxUiKit

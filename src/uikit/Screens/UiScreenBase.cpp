#include "uikit/Screens/UiScreenBase.h"

#include "engine/Scene/ComponentType.h"
#include "engine/Scene/SceneObject.h"

#include <algorithm>

namespace PelluxUiKit {

LOOM_COMPONENT(UiScreenBase)

bool UiScreenBase::HierarchyDesc::CanBeParentOf(Core::TypeId type) const {
    return std::ranges::find(_children, type) != _children.end();
}

void UiScreenBase::Init() {
    GetObject().SetActive(true);
    _shower.SetShown(false);
    _isShown = false;
}

void UiScreenBase::Show() {
    if (_isShown)
        return;
    _isShown = true;
    OnPreShow();
    _shower.SetShown(true);
}

void UiScreenBase::Hide() {
    if (!_isShown)
        return;
    _isShown = false;
    OnPreHide();
    _shower.SetShown(false);
}

} // namespace PelluxUiKit

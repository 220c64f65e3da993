#include "uikit/Screens/ScreensService.h"

namespace PelluxUiKit {

void ScreensService::AddShownScreen(Core::TypeId screenType, bool isHierarchical) {
    _shownScreensAll.insert(screenType);
    if (isHierarchical)
        _shownScreensHierarchical.insert(screenType);
}

void ScreensService::RemoveShownScreen(Core::TypeId screenType) {
    _shownScreensAll.erase(screenType);
    _shownScreensHierarchical.erase(screenType);
}

bool ScreensService::IsScreenAllowed(Core::TypeId screenType) const {
    return !_allowedScreens || _allowedScreens->contains(screenType);
}

void ScreensService::SetTemporallyAllowedScreens(std::shared_ptr<const TypeSet> screensTypes) {
    _allowedScreens = std::move(screensTypes);
}

} // namespace PelluxUiKit

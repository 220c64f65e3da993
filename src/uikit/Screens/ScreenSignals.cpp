#include "uikit/Screens/ScreenSignals.h"

#include "uikit/Screens/UiScreenBase.h"

namespace PelluxUiKit {

void ScreenShowCmd::Set(Core::TypeId type, bool canHideCurrent) {
    Type = type;
    CanHideCurrent = canHideCurrent;
}

void ScreenShowCmd::Set(Core::TypeId type, bool canHideCurrent, const ScreenData& dataA, const ScreenData& dataB) {
    Set(type, canHideCurrent);
    DataA = dataA;
    DataB = dataB;
}

void ScreenHideCmd::Set(const UiScreenBase& screen) {
    Type = screen.Type();
}

void ScreenShownEv::Set(Core::TypeId type, const ScreenData& dataA, const ScreenData& dataB) {
    Type = type;
    DataA = dataA;
    DataB = dataB;
}

} // namespace PelluxUiKit

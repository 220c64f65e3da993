#include "uikit/Screens/UiScreenLocker.h"

#include "engine/Scene/ComponentType.h"

namespace PelluxUiKit {

LOOM_COMPONENT(UiScreenLocker)

void UiScreenLocker::SetLock(bool isLock) {
    _counter += isLock ? 1 : -1;
    if (_counter < 0)
        throw Core::Exception("counter: {}", _counter);
    GetObject().SetActive(_counter > 0);
}

} // namespace PelluxUiKit

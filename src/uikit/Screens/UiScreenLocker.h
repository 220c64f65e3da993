#pragma once

#include "engine/Scene/Component.h"

namespace PelluxUiKit {

/// Keeps its object, a sheet that swallows presses, active for as long as anyone holds a lock.
class UiScreenLocker final : public Loom::Component {
public:
    /// Takes or gives back one lock. Giving back more than were taken throws.
    void SetLock(bool isLock);

private:
    int _counter = 0;

    CORE_FIELDS(UiScreenLocker)
};

} // namespace PelluxUiKit

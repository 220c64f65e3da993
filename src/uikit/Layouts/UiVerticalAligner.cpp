#include "uikit/Layouts/UiVerticalAligner.h"

#include "engine/Scene/ComponentType.h"

namespace PelluxUiKit {

LOOM_COMPONENT(UiVerticalAligner)

} // namespace PelluxUiKit

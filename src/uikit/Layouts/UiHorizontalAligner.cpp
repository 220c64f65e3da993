/*
 * Applies the component macro to the row aligner, whose methods are inline.
 */
#include "uikit/Layouts/UiHorizontalAligner.h"

#include "engine/Scene/ComponentType.h"

namespace PelluxUiKit {

LOOM_COMPONENT(UiHorizontalAligner)

} // namespace PelluxUiKit

/*
 * Destroys its own object on start unless the device reports that it is the editor.
 */
#include "quoreditor/EditorScreenshoter.h"

#include "engine/Engine.h"
#include "engine/Scene/ComponentType.h"

namespace QuorEditor {

LOOM_COMPONENT(EditorScreenshoter)

void EditorScreenshoter::OnStart() {
    if (!GetEngine().Device().IsEditor)
        GetObject().Destroy();
}

} // namespace QuorEditor

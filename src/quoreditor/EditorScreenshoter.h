#pragma once

#include "engine/Scene/Component.h"

namespace QuorEditor {

/// Marks the object that the editor's screenshot tool works from. Outside the editor it removes that object.
class EditorScreenshoter final : public Loom::Component {
    void OnStart() override;

    CORE_FIELDS(EditorScreenshoter)
};

} // namespace QuorEditor

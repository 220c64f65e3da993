#pragma once

#include "engine/Scene/ComponentType.h"

namespace Loom {

/// One object of a template, taken apart once so that making it is quick.
struct ObjectPlan {
    struct ComponentPlan {
        const ComponentType* Type;
        DataNode Fields;
        bool IsEnabled;
    };

    explicit ObjectPlan(const DataNode& node);

    /// Builds the tree below `parent` and reads its fields. No component has been called yet.
    SceneObject& Build(SceneObject& parent) const;
    /// Builds a copy outside the scene and drops it, to throw now whatever instantiating would throw.
    void Check(Scene& scene) const;

    std::string Name;
    bool IsActive = true;
    Vector2 Position{0, 0};
    float Rotation = 0;
    Vector2 Scale{1, 1};
    std::vector<ComponentPlan> Components;
    std::vector<ObjectPlan> Children;

private:
    SceneObject& CreateTree(SceneObject& parent) const;
    void ReadTree(SceneObject& object) const;
};

} // namespace Loom

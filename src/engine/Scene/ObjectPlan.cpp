/*
 * Parses the data of a template object into a plan, then makes objects from it in two passes:
 * CreateTree makes all objects and components, and ReadTree fills in the fields. A field may refer
 * to an object anywhere in the tree, so all must exist before the first is read. Loading and
 * activation are left to the caller.
 */
#include "engine/Scene/ObjectPlan.h"

namespace Loom {

ObjectPlan::ObjectPlan(const DataNode& node) {
    node.ForEachMember([this](const std::string& key, const DataNode& value) {
        if (key == "name") {
            Read(value, Name);
        } else if (key == "active") {
            Read(value, IsActive);
        } else if (key == "position") {
            Read(value, Position);
        } else if (key == "rotation") {
            Read(value, Rotation);
        } else if (key == "scale") {
            Read(value, Scale);
        } else if (key == "children") {
            for (int i = 0; i < value.Size(); ++i)
                Children.emplace_back(value[i]);
        } else if (key != "template") {
            // "Type#2" is a second component of one type.
            const ComponentType* type = ComponentType::Find(key.substr(0, key.find('#')));
            if (!type)
                value.Fail("unknown component");
            const auto enabled = value.Find("$enabled");
            Components.push_back({type, value, !enabled || enabled->AsBool()});
        }
    });
}

SceneObject& ObjectPlan::Build(SceneObject& parent) const {
    SceneObject& object = CreateTree(parent);
    try {
        ReadTree(object);
    } catch (...) {
        // CreateChild appended the new object, so it is the last child; removing it drops the
        // half-read tree.
        parent._children.pop_back();
        throw;
    }
    return object;
}

void ObjectPlan::Check(Scene& scene) const {
    SceneObject outside(scene, nullptr, "");
    Build(outside);
}

SceneObject& ObjectPlan::CreateTree(SceneObject& parent) const {
    SceneObject& object = parent.CreateChild(Name);
    // Scene::Copy builds from this pointer later, so the plan must outlive the object.
    object._plan = this;
    object._isActive = IsActive;
    // Nothing comes alive before the whole tree is loaded.
    object._isActiveInScene = false;
    object._position = Position;
    object._rotation = Rotation;
    object._scale = Scale;
    // Attached in plan order, because ReadTree pairs components with their plans by index.
    // SetEnabled only stores the flag here, as nothing is loaded yet.
    for (const ComponentPlan& component : Components)
        object.Attach(component.Type->Create()).SetEnabled(component.IsEnabled);
    for (const ObjectPlan& child : Children)
        child.CreateTree(object);
    return object;
}

void ObjectPlan::ReadTree(SceneObject& object) const {
    for (std::size_t i = 0; i < Components.size(); ++i)
        Components[i].Type->Fill(Components[i].Fields.WithHolder(&object), *object._components[i]);
    for (std::size_t i = 0; i < Children.size(); ++i)
        Children[i].ReadTree(*object._children[i]);
}

} // namespace Loom

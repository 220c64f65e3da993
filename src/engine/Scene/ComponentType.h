#pragma once

// For the source file of a component that templates can name.

#include "engine/Assets/Read.h"
#include "engine/Scene/Scene.h"

/// Lets templates name the component `Type`. It goes into the component's source file, inside its namespace.
#define LOOM_COMPONENT(Type) static const ::Loom::ComponentType Type##ComponentType(#Type, std::type_identity<Type>());

namespace Loom {

/// How to make a component from its name and its fields in a template.
struct ComponentType {
    template <class T>
    ComponentType(std::string_view name, std::type_identity<T>)
        : Create([]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }),
          Fill([](const DataNode& node, Component& component) { Read(node, static_cast<T&>(component)); }) {
        Register(name);
    }

    static const ComponentType* Find(std::string_view name);

    std::unique_ptr<Component> (*Create)();
    void (*Fill)(const DataNode& node, Component& component);

private:
    void Register(std::string_view name) const;
};

/// The object that a reference in a template names: "." is the holder itself; any other path is looked for below the
/// holder (see SceneObject::Find), then below its parent, and so on upwards.
SceneObject& ResolveReference(const DataNode& node);

template <class T>
void ReadData(const DataNode& node, Ref<T>& reference) {
    if (node.IsNull()) {
        reference = {};
    } else if constexpr (std::same_as<T, SceneObject>) {
        reference = ResolveReference(node);
    } else {
        reference = ResolveReference(node).FindComponent<T>();
        if (!reference)
            node.Fail(fmt::format("\"{}\" has no {}", node.AsString(), TypeId::Of<T>().Name()));
    }
}

template <class T>
void ReadData(const DataNode& node, Template<T>& reference) {
    ReadData(node, static_cast<Asset<SceneTemplate>&>(reference));
}

} // namespace Loom

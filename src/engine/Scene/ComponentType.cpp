#include "engine/Scene/ComponentType.h"

namespace Loom {
namespace {

/// Filled before main begins, and only read from then on.
std::map<std::string_view, const ComponentType*>& Registry() {
    static std::map<std::string_view, const ComponentType*> registry;
    return registry;
}

} // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

void ComponentType::Register(std::string_view name) const {
    if (!Registry().emplace(name, this).second)
        throw KeyError("two components are called {}", name);
}

SceneObject& ResolveReference(const DataNode& node) {
    const std::string& path = node.AsString();
    if (!node.Holder())
        node.Fail("only a template can refer to a scene object");
    if (path == ".")
        return *node.Holder();
    for (SceneObject* scope = node.Holder(); scope; scope = scope->Parent()) {
        if (SceneObject* found = scope->Find(path))
            return *found;
        // An ancestor goes before its siblings, which may be other copies of the same template.
        if (scope->Name() == path)
            return *scope;
    }
    node.Fail(fmt::format("there is no object \"{}\"", path));
}

} // namespace Loom

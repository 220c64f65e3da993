/*
 * Flattens an authored tree into plain JSON, then builds a plan from it and checks that plan.
 * Expand resolves a node's template first and has LayOver put the node's own members on top;
 * LayOver calls Expand again for each child. Overrides are applied on the way, so the plan is made
 * from a tree in which they are already merged.
 */
#include "engine/Scene/Template.h"

#include "engine/Assets/AssetStore.h"
#include "engine/Assets/DataFile.h"
#include "engine/Engine.h"
#include "engine/Scene/FindByName.h"
#include "engine/Scene/ObjectPlan.h"
#include "engine/Scene/Scene.h"

namespace Loom {
namespace {

Json* FindObject(Json& root, std::string_view path) {
    const auto forEachChild = [](Json& object, auto&& visit) {
        if (const auto children = object.find("children"); children != object.end())
            for (Json& child : *children)
                visit(child);
    };
    const auto nameOf = [](Json& object) {
        const auto name = object.find("name");
        return name != object.end() && name->is_string() ? name->get<std::string>() : "";
    };
    return FindByName(root, path, forEachChild, nameOf);
}

// The cast is unchecked: it relies on Identity() giving the address of the Json behind the node.
const Json& JsonOf(const DataNode& node) {
    return *static_cast<const Json*>(node.Identity());
}

Json Expand(const DataNode& node, int depth);

/// Lays an authored object over `object`: fields are merged, children are appended, overrides go to descendants.
void LayOver(Json& object, const DataNode& node, int depth) {
    node.ForEachMember([&](const std::string& key, const DataNode& value) {
        if (key == "children") {
            for (int i = 0; i < value.Size(); ++i)
                object["children"].push_back(Expand(value[i], depth));
        } else if (key == "overrides") {
            value.ForEachMember([&](const std::string& path, const DataNode& override) {
                Json* target = FindObject(object, path);
                if (!target)
                    override.Fail("there is no such object to override");
                LayOver(*target, override, depth);
            });
        } else if (value.IsNull()) {
            // A null takes an inherited field away altogether, so that a later lookup finds no
            // such key.
            object.erase(key);
        } else {
            // Objects merge key by key and anything else replaces: {"y": 5} over {"x": 1, "y": 2}
            // gives {"x": 1, "y": 5}, but an array drops the inherited one whole.
            object[key].merge_patch(JsonOf(value));
        }
    });
}

Json Expand(const DataNode& node, int depth) {
    constexpr int maxDepth = 16;
    Json object = Json::object();
    if (const auto base = node.Find("template")) {
        // Only following a template adds to the depth, not nesting children. A template that names
        // itself, even through a child, gets here at depth 16 and fails instead of recursing for
        // ever.
        if (depth == maxDepth)
            base->Fail("contains itself");
        object = Expand(node.Assets().Locate(SceneTemplate::Folder, base->AsString(), &*base), depth + 1);
    }
    LayOver(object, node, depth);
    return object;
}

} // namespace

std::unique_ptr<SceneTemplate> SceneTemplate::Make(const DataNode& node) {
    auto made = std::make_unique<SceneTemplate>();
    made->_expanded = std::make_unique<DataFile>(DataFile{node.Where(), Expand(node, 0)});
    made->_plan = std::make_unique<ObjectPlan>(DataNode(*made->_expanded, node.Assets()));
    made->_plan->Check(node.Assets().GetEngine().Scene());
    return made;
}

// Defined here because the header only declares DataFile and ObjectPlan, and unique_ptr needs the
// whole type to delete.
SceneTemplate::~SceneTemplate() = default;

} // namespace Loom

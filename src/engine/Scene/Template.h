#pragma once

#include "engine/Assets/Asset.h"

#include <memory>

namespace Loom {

class DataNode;
struct DataFile;
struct ObjectPlan;

/// A tree of objects authored under assets/templates, to be instantiated any number of times. Loading it checks all of
/// it, so that a broken template is reported at once and not when the game first needs a copy.
class SceneTemplate final : public AssetBase {
public:
    static constexpr std::string_view Folder = "templates";

    static std::unique_ptr<SceneTemplate> Make(const DataNode& node);
    ~SceneTemplate() override;

    const ObjectPlan& Plan() const { return *_plan; }

private:
    /// The authored tree with every nested template and override written out.
    std::unique_ptr<DataFile> _expanded;
    std::unique_ptr<ObjectPlan> _plan;
};

/// A reference to a template whose root has a component T.
template <class T>
struct Template : Asset<SceneTemplate> {};

} // namespace Loom

#pragma once

#include "quorsaves/QuorSaveModel.h"

#include <functional>
#include <string>
#include <vector>

namespace QuorSaves {

/// Named repairs that run over a model after it is loaded.
class QuorPatcher {
public:
    /// Tells whether it changed the model.
    using PatchFunc = std::function<bool(IQuorSaveModel&)>;

    void AddPatch(std::string name, PatchFunc func) { _patches.push_back({std::move(name), std::move(func)}); }
    /// Runs the patches in the order they were added, and returns a log of those that applied.
    std::string ApplyPatches(IQuorSaveModel& model) const;

private:
    struct Patch {
        std::string Name;
        PatchFunc Func;
    };

    std::vector<Patch> _patches;
};

} // namespace QuorSaves

/*
 * Runs the patches in turn on one model, each seeing the changes of those before it.
 */
#include "quorsaves/QuorPatcher.h"

namespace QuorSaves {

std::string QuorPatcher::ApplyPatches(IQuorSaveModel& model) const {
    std::string log;
    for (const Patch& patch : _patches)
        if (patch.Func(model))
            log += "applied " + patch.Name + "; ";
    return log + "done; ";
}

} // namespace QuorSaves

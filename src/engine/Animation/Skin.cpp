/*
 * Layers skins slot by slot and looks up what a slot shows. Skins share pointers to attachments
 * that their skeleton owns, so adding one copies no attachment.
 */
#include "engine/Animation/Skin.h"

#include "core/Exception.h"
#include "engine/Animation/SkeletonData.h"

namespace Loom {

void Skin::Add(const Skin& other) {
    if (!other._skeleton)
        return;
    if (_skeleton && _skeleton != other._skeleton)
        throw Core::ArgumentError("the skin \"{}\" of {} doesn't fit {}", other._name, other._skeleton->AssetName(),
                                  _skeleton->AssetName());
    _skeleton = other._skeleton;
    // Changes the size only for a skin that had no skeleton yet, as SkeletonData gives its skins
    // one place per slot.
    _attachments.resize(other._attachments.size());
    for (std::size_t slot = 0; slot < _attachments.size(); ++slot)
        if (other._attachments[slot])
            _attachments[slot] = other._attachments[slot];
}

const Attachment* Skin::Find(int slot) const {
    return _skeleton ? Core::At(_attachments, slot) : nullptr;
}

} // namespace Loom

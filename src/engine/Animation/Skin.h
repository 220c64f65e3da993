#pragma once

#include "core/Color.h"
#include "core/Math.h"
#include "engine/Assets/Asset.h"

#include <vector>

namespace Loom {

class SkeletonData;
struct Sprite;

/// A sprite in a slot of a skeleton.
struct Attachment {
    Asset<Sprite> Picture;
    Core::Affine ToBone;
    Core::Color Tint;
};

/// Attachments for some slots of one skeleton. It is a plain value: copy it, add to it and drop it at will.
class Skin {
public:
    /// A skin that fills no slot yet, and takes the skeleton of the first that is added.
    explicit Skin(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    /// Lays `other` over this one: where both fill a slot, `other` wins. A skin of another skeleton is an
    /// ArgumentError.
    void Add(const Skin& other);
    /// What it puts in a slot, if anything.
    const Attachment* Find(int slot) const;

private:
    friend class SkeletonData;

    std::string _name;
    const SkeletonData* _skeleton = nullptr;
    /// By slot. The skeleton owns them.
    std::vector<const Attachment*> _attachments;
};

} // namespace Loom

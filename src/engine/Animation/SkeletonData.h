#pragma once

#include "engine/Animation/Keyframes.h"
#include "engine/Animation/Skin.h"

#include <memory>
#include <span>

namespace Loom {

/// One named movement of a skeleton. Two pointers to it are equal exactly when they mean the same animation.
struct SkeletonAnimation {
    std::string Name;
    /// Seconds at a time scale of 1.
    float Duration = 0;
    /// By bone.
    std::vector<PlacementKeys> Bones;
    /// By slot.
    std::vector<Keyframes<float>> SlotAlphas;
};

/// A figure of sprites on a tree of bones, with its skins and animations.
class SkeletonData final : public AssetBase {
public:
    static constexpr std::string_view Folder = "skeletons";
    /// Lets a figure be posed on the stack.
    static constexpr int MaxBones = 64;

    struct Bone {
        std::string Name;
        /// An earlier bone, or -1.
        int Parent = -1;
        Placement Rest;
    };

    struct Slot {
        std::string Name;
        int Bone = 0;
    };

    std::span<const Bone> Bones() const { return _bones; }
    /// Back to front.
    std::span<const Slot> Slots() const { return _slots; }
    /// A generous box around the figure in any skin and pose, for telling that it is out of sight.
    const Core::Rect& Reach() const { return _reach; }

    const Skin* FindSkin(std::string_view name) const;
    /// What shows in the slots that a figure's own skin leaves empty.
    const Skin& DefaultSkin() const { return _skins.front(); }
    const SkeletonAnimation* FindAnimation(std::string_view name) const;

    void ReadFrom(const DataNode& node);

private:
    void ReadBones(const DataNode& node);
    void ReadSlots(const DataNode& node);
    void ReadSkin(const std::string& name, const DataNode& node);
    void ReadAnimation(const std::string& name, const DataNode& node);
    void MeasureReach();

    Core::Rect _reach;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::vector<std::unique_ptr<Attachment>> _attachments;
    /// The default one first.
    std::vector<Skin> _skins;
    std::vector<SkeletonAnimation> _animations;
};

} // namespace Loom

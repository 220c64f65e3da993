/*
 * Turns the data of a skeleton into lists of bones, slots, skins and animations, with the names in
 * it resolved to indices. ReadFrom sets the order: bones, then slots, then skins and animations,
 * because each stage looks up names that an earlier one has added. An unknown or repeated name is
 * reported through the node it stands in. MeasureReach runs last, since it walks the finished
 * skins and the bones at rest to bound the figure.
 */
#include "engine/Animation/SkeletonData.h"

#include "engine/Assets/Read.h"
#include "engine/Render/Sprite.h"

#include <algorithm>

namespace Loom {
namespace Authored {

/// A piece of a file that is read once what it refers to is known.
struct Later {
    std::optional<DataNode> Node;

    void ReadFrom(const DataNode& node) { Node = node; }
    // Visits nothing when the member was never read, so a skeleton without skins or an animation
    // without slot keys needs no special case.
    void ForEachMember(const std::function<void(const std::string&, const DataNode&)>& visit) const {
        if (Node)
            Node->ForEachMember(visit);
    }
};

struct Skeleton {
    Later Bones;
    Later Slots;
    Later Skins;
    Later Animations;
    CORE_FIELDS(Skeleton, Bones, Slots, Skins, Animations)
};

struct Bone : Placement {
    std::string Name;
    std::optional<std::string> Parent;
    CORE_DERIVED_FIELDS(Bone, Placement, Name, Parent)
};

struct Slot {
    std::string Name;
    std::string Bone;
    CORE_FIELDS(Slot, Name, Bone)
};

struct Attachment : Placement {
    Asset<Loom::Sprite> Sprite;
    Core::Color Color;
    CORE_DERIVED_FIELDS(Attachment, Placement, Sprite, Color)
};

struct Animation {
    float Duration = 0;
    Later Bones;
    Later Slots;
    CORE_FIELDS(Animation, Duration, Bones, Slots)
};

struct SlotKeys {
    Keyframes<float> Alpha;
    CORE_FIELDS(SlotKeys, Alpha)
};

} // namespace Authored

namespace {

constexpr const char* DefaultSkinName = "default";
/// Leaves room for animations that lunge and stretch.
constexpr float ReachMargin = 2;

// The projection works for a data member and for a getter alike, which Skin needs, as its Name is
// a method. The pointer leads into the vector and holds only until that grows.
template <class Item>
const Item* FindNamed(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::Name);
    return found == items.end() ? nullptr : &*found;
}

template <class Item>
int IndexOf(const std::vector<Item>& items, const std::string& name, std::string_view kind, const DataNode& referrer) {
    const Item* item = FindNamed(items, name);
    if (!item)
        referrer.Fail(fmt::format("there is no {} \"{}\"", kind, name));
    return static_cast<int>(item - items.data());
}

// Refuses a second item of the same name, as FindNamed would only ever reach the first.
template <class Item>
void AddNamed(std::vector<Item>& items, Item item, const DataNode& node) {
    if (FindNamed(items, item.Name))
        node.Fail(fmt::format("the name \"{}\" is taken", item.Name));
    items.push_back(std::move(item));
}

} // namespace

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    return FindNamed(_skins, name);
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
    return FindNamed(_animations, name);
}

void SkeletonData::ReadFrom(const DataNode& node) {
    const auto authored = ReadAs<Authored::Skeleton>(node);
    ReadBones(node["Bones"]);
    ReadSlots(node["Slots"]);

    // This reference must not be used once ReadSkin has run, because adding a skin may move the
    // whole vector. The default skin exists even when the data has none, so DefaultSkin can take
    // the front one.
    Skin& fallback = _skins.emplace_back(DefaultSkinName);
    fallback._skeleton = this;
    fallback._attachments.resize(_slots.size());
    authored.Skins.ForEachMember(std::bind_front(&SkeletonData::ReadSkin, this));
    authored.Animations.ForEachMember(std::bind_front(&SkeletonData::ReadAnimation, this));
    MeasureReach();
}

void SkeletonData::ReadBones(const DataNode& node) {
    // SkeletonView poses into an array of MaxBones entries, so a larger skeleton would write past
    // its end.
    if (node.Size() > MaxBones)
        node.Fail(fmt::format("a skeleton has {} bones at most", MaxBones));
    for (int i = 0; i < node.Size(); ++i) {
        const auto bone = ReadAs<Authored::Bone>(node[i]);
        // The search covers only the bones added so far, so a parent's index is below its child's
        // and no cycle can form. A bone that names itself or a later one fails. SkeletonView::Pose
        // relies on this to work in a single pass.
        const int parent = bone.Parent ? IndexOf(_bones, *bone.Parent, "earlier bone", node[i]) : -1;
        AddNamed(_bones, {bone.Name, parent, bone}, node[i]);
    }
}

void SkeletonData::ReadSlots(const DataNode& node) {
    for (int i = 0; i < node.Size(); ++i) {
        const auto slot = ReadAs<Authored::Slot>(node[i]);
        AddNamed(_slots, {slot.Name, IndexOf(_bones, slot.Bone, "bone", node[i])}, node[i]);
    }
}

void SkeletonData::ReadSkin(const std::string& name, const DataNode& node) {
    // Data for the default skin fills the one that ReadFrom has already put in front, instead of
    // adding a second of that name.
    Skin& skin = name == DefaultSkinName ? _skins.front() : _skins.emplace_back(name);
    skin._skeleton = this;
    skin._attachments.resize(_slots.size());
    node.ForEachMember([&](const std::string& slot, const DataNode& value) {
        const auto authored = ReadAs<Authored::Attachment>(value);
        // Each attachment has its own allocation, so the pointers that skins keep stay valid while
        // this list grows.
        _attachments.push_back(std::make_unique<Attachment>(authored.Sprite, authored.ToParent(), authored.Color));
        skin._attachments[IndexOf(_slots, slot, "slot", value)] = _attachments.back().get();
    });
}

void SkeletonData::ReadAnimation(const std::string& name, const DataNode& node) {
    const auto authored = ReadAs<Authored::Animation>(node);
    // Looping takes the time modulo the duration, which has no meaning for 0.
    if (authored.Duration <= 0)
        node.Fail("an animation needs a Duration above 0");

    SkeletonAnimation& animation = _animations.emplace_back(name, authored.Duration);
    // One entry for each bone and slot, animated or not, because the view indexes these lists
    // without a check of its own.
    animation.Bones.resize(_bones.size());
    animation.SlotAlphas.resize(_slots.size());
    authored.Bones.ForEachMember([&](const std::string& bone, const DataNode& keys) {
        Read(keys, animation.Bones[IndexOf(_bones, bone, "bone", keys)]);
    });
    authored.Slots.ForEachMember([&](const std::string& slot, const DataNode& keys) {
        animation.SlotAlphas[IndexOf(_slots, slot, "slot", keys)] = ReadAs<Authored::SlotKeys>(keys).Alpha;
    });
}

// Takes the farthest any sprite can get from the root. A box of 6 by 8 centred 10 from its bone
// reaches 10 + 10 / 2 = 15; a root bone at (3, 4) with scale (2, 1) makes that 15 * 2 + 5 = 35,
// and the margin 70, so the box runs from -70 to 70 on both axes.
void SkeletonData::MeasureReach() {
    float radius = 0;
    for (const Skin& skin : _skins) {
        for (int slot = 0; slot < Core::Count(_slots); ++slot) {
            const Attachment* attachment = skin.Find(slot);
            if (!attachment || !attachment->Picture)
                continue;
            const Core::Rect box = attachment->ToBone.MapBounds(attachment->Picture->Bounds());
            // However the bones turn, a sprite gets no farther than when they all lie in one line.
            float distance = Core::Length(box.Center()) + Core::Length(box.Size()) / 2;
            for (int bone = _slots[slot].Bone; bone >= 0; bone = _bones[bone].Parent) {
                const Placement& rest = _bones[bone].Rest;
                // Scale comes before position: a bone's scale stretches what hangs on it, but not
                // its own offset, which is in its parent's space.
                distance *= std::max(std::abs(rest.Scale.x), std::abs(rest.Scale.y));
                distance += Core::Length(rest.Position);
            }
            radius = std::max(radius, distance * ReachMargin);
        }
    }
    _reach = Core::Rect::FromCorners({-radius, -radius}, {radius, radius});
}

} // namespace Loom

/*
 * Keeps a column of icons, each made from the pattern of its class or taken from the idle ones.
 * Init must come before the first icon is shown, as it fills the map of patterns. An icon moves
 * from idle to shown and back, and each change to the shown list slides the column anew, except
 * when all are hidden at once.
 */
#include "uikit/Icons/UiIconsGroup.h"

#include "engine/Engine.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Tweens/Tweens.h"

#include <utility>

namespace PelluxUiKit {

using Core::Ref;
using Core::TypeId;

LOOM_COMPONENT(UiIconsGroup)

void UiIconsGroup::Init(std::function<void(UiIconBase&)> cbInit) {
    _cbInit = std::move(cbInit);
    for (const auto& pref : _prefs) {
        _iconTypeToPref[TypeId::OfObject(*pref)] = pref;
        pref->GetObject().SetActive(false);
    }
}

void UiIconsGroup::HideIcon(const std::string& id) {
    const Ref<UiIconBase> icon = FindShown(id);
    if (!icon)
        return;
    // Dropped before the animation ends, so the id can be shown again at once with another icon.
    // The leaving one becomes idle only when its hide is over, and until then cannot be taken.
    _idToShownIcon.erase(id);
    std::erase(_shownIcons, icon);
    icon->Hide([group = Ref(*this), icon] {
        if (group)
            group->PutBack(*icon);
    });
    StartAlign();
}

void UiIconsGroup::MoveIconToFirst(const std::string& id) {
    const Ref<UiIconBase> icon = FindShown(id);
    if (!icon)
        return;
    std::erase(_shownIcons, icon);
    _shownIcons.insert(_shownIcons.begin(), icon);
    StartAlign();
}

void UiIconsGroup::HideAllIconsImmediate() {
    StopAlign();
    _idToShownIcon.clear();
    // The list is emptied first, so a hook called by HideImmediate finds no shown icons. Icons
    // already on their way out are not in it and finish by themselves.
    for (const auto& icon : std::exchange(_shownIcons, {})) {
        icon->HideImmediate();
        PutBack(*icon);
    }
}

UiIconBase* UiIconsGroup::FindShown(const std::string& id) const {
    const auto found = _idToShownIcon.find(id);
    return found == _idToShownIcon.end() ? nullptr : &*found->second;
}

UiIconBase& UiIconsGroup::ShowNewIcon(TypeId type, const std::string& id) {
    UiIconBase& icon = TakeIcon(type);
    // Registered and named before Show, whose hooks can then look the icon up by its id.
    _idToShownIcon.emplace(id, icon);
    _shownIcons.emplace_back(icon);
    icon.SetId(id);
    icon.Show();
    icon.MainRt().SetAnchoredPosition(_appearPos);
    StartAlign();
    return icon;
}

UiIconBase& UiIconsGroup::TakeIcon(TypeId type) {
    if (Icons& free = _iconTypeToFreeIcons[type]; !free.empty()) {
        UiIconBase& icon = *free.back();
        free.pop_back();
        return icon;
    }
    const auto pref = _iconTypeToPref.find(type);
    if (pref == _iconTypeToPref.end())
        throw Core::KeyError("the group {} has no pattern for {}", GetObject().Name(), type.Name());
    // Only new copies get the init callback; a reused icon had it when it was made.
    UiIconBase& icon = GetScene().Copy(*pref->second, _holderRt->GetObject());
    if (_cbInit)
        _cbInit(icon);
    return icon;
}

void UiIconsGroup::PutBack(UiIconBase& icon) {
    _iconTypeToFreeIcons[TypeId::OfObject(icon)].emplace_back(icon);
}

void UiIconsGroup::StartAlign() {
    // Also stops the slide of an icon that has just left the list, which then disappears where it
    // stands.
    StopAlign();
    const float direction = _side == ESide::FromTopToBot ? -1 : 1;
    float distance = _startPosOffsetY;
    // With a start offset of 10, a spacing of 5 and heights of 50 and 30, a column from the top
    // slides its icons to y -10 and -65.
    for (const auto& icon : _shownIcons) {
        const Loom::Tween slide = GetEngine().Tweens().Slide(icon->MainRt(), {0, direction * distance}, _alignDuration);
        _tweensIconsAligns.push_back(slide.WithEase(Loom::EEase::InOutQuad));
        distance += icon->MainRt().Height() + _spaceBetween;
    }
}

void UiIconsGroup::StopAlign() {
    for (const Loom::Tween& slide : _tweensIconsAligns)
        slide.Kill();
    _tweensIconsAligns.clear();
}

} // namespace PelluxUiKit

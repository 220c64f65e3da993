#pragma once

#include "core/Exception.h"
#include "core/TypeId.h"
#include "uikit/Icons/UiIconBase.h"

#include <unordered_map>

namespace PelluxUiKit {

/// Shows icons by id in a column, which slides into place whenever it changes. Hidden icons are used again.
class UiIconsGroup final : public Loom::Component {
public:
    enum class ESide { FromTopToBot, FromBotToTop };
    CORE_NESTED_ENUM(ESide, FromTopToBot, FromBotToTop)

    /// Hides the icons that serve as patterns. `cbInit`, if given, gets each copy that is made of one.
    void Init(std::function<void(UiIconBase&)> cbInit = {});

    /// The icon shown under `id`, added at the end of the column when there is none. A class without a pattern is a
    /// KeyError.
    template <std::derived_from<UiIconBase> T>
    T& ShowIcon(const std::string& id) {
        T* shown = TryGetShownIcon<T>(id);
        return shown ? *shown : static_cast<T&>(ShowNewIcon(Core::TypeId::Of<T>(), id));
    }

    /// Null when `id` is not shown, and a CastError when its icon is not a T.
    template <std::derived_from<UiIconBase> T>
    T* TryGetShownIcon(const std::string& id) const {
        UiIconBase* icon = FindShown(id);
        T* found = dynamic_cast<T*>(icon);
        if (icon && !found)
            throw Core::CastError("the icon {} is not a {}", id, Core::TypeId::Of<T>().Name());
        return found;
    }

    /// These two do nothing for an id that is not shown.
    void HideIcon(const std::string& id);
    void MoveIconToFirst(const std::string& id);

    void HideAllIconsImmediate();
    /// Slides the column into place again, as after an icon has changed its height.
    void TriggerReAlign() { StartAlign(); }

private:
    using Icons = std::vector<Core::Ref<UiIconBase>>;

    UiIconBase* FindShown(const std::string& id) const;
    UiIconBase& ShowNewIcon(Core::TypeId type, const std::string& id);
    UiIconBase& TakeIcon(Core::TypeId type);
    void PutBack(UiIconBase& icon);
    void StartAlign();
    void StopAlign();

    /// One pattern for each class of icon.
    Icons _prefs;
    /// The anchored position that a new icon slides in from.
    Core::Vector2 _appearPos{0, 0};
    float _startPosOffsetY = 0;
    ESide _side = ESide::FromTopToBot;
    float _spaceBetween = 0;
    float _alignDuration = 0;
    Core::Ref<Loom::CanvasRect> _holderRt;

    std::function<void(UiIconBase&)> _cbInit;
    std::unordered_map<Core::TypeId, Core::Ref<UiIconBase>> _iconTypeToPref;
    std::unordered_map<Core::TypeId, Icons> _iconTypeToFreeIcons;
    std::unordered_map<std::string, Core::Ref<UiIconBase>> _idToShownIcon;
    /// In column order.
    Icons _shownIcons;
    std::vector<Loom::Tween> _tweensIconsAligns;

    CORE_FIELDS(UiIconsGroup, _prefs, _appearPos, _startPosOffsetY, _side, _spaceBetween, _alignDuration, _holderRt)
};

} // namespace PelluxUiKit

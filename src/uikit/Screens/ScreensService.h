#pragma once

#include "core/TypeId.h"
#include "quorframework/Quor.h"

#include <memory>
#include <unordered_set>

namespace PelluxUiKit {

/// Tells systems which screens are shown, and lets them restrict which hierarchical ones may be.
class ScreensService final : public QuorFramework::QuorServiceBase {
public:
    using TypeSet = std::unordered_set<Core::TypeId>;

    bool IsAnyScreenShown() const { return !_shownScreensAll.empty(); }
    bool IsAnyHierarchicalScreenShown() const { return !_shownScreensHierarchical.empty(); }
    bool IsScreenShown(Core::TypeId screenType) const { return _shownScreensAll.contains(screenType); }

    template <class T>
    bool IsScreenShown() const {
        return IsScreenShown(Core::TypeId::Of<T>());
    }

    /// For the screens system, which keeps this record current.
    void AddShownScreen(Core::TypeId screenType, bool isHierarchical);
    void RemoveShownScreen(Core::TypeId screenType);

    bool IsScreenAllowed(Core::TypeId screenType) const;
    /// Allows only these screens from now on. The set is shared, so later changes to it count.
    void SetTemporallyAllowedScreens(std::shared_ptr<const TypeSet> screensTypes);
    /// Allows every screen again.
    void ResetTemporallyAllowedScreens() { _allowedScreens.reset(); }

private:
    void InitImpl(QuorFramework::IQuorServicesInitData&, QuorFramework::IQuorServicesContext&) override {}

    TypeSet _shownScreensAll;
    TypeSet _shownScreensHierarchical;
    std::shared_ptr<const TypeSet> _allowedScreens;

    QUOR_SERVICE(ScreensService)
};

} // namespace PelluxUiKit

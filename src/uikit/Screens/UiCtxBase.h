#pragma once

#include "uikit/Screens/UiScreenBase.h"

#include <functional>
#include <unordered_map>

namespace PelluxUiKit {

/// The registry of the scene's screens.
class UiCtxBase : public Loom::Component {
public:
    /// Registers every screen of the scene, inactive ones included, hides it and passes it to `cbInit`, if given.
    /// A second screen of one class is a KeyError.
    void InitScreens(const std::function<void(UiScreenBase&)>& cbInit = {});

    /// The screen of exactly that class, or a KeyError.
    UiScreenBase& Get(Core::TypeId type) const;

    template <std::derived_from<UiScreenBase> T>
    T& Get() const {
        return static_cast<T&>(Get(Core::TypeId::Of<T>()));
    }

private:
    std::unordered_map<Core::TypeId, Core::Ref<UiScreenBase>> _typeToScreen;

    CORE_FIELDS(UiCtxBase)
};

} // namespace PelluxUiKit

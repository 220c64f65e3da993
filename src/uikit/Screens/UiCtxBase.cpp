#include "uikit/Screens/UiCtxBase.h"

#include "engine/Scene/ComponentType.h"

namespace PelluxUiKit {

LOOM_COMPONENT(UiCtxBase)

void UiCtxBase::InitScreens(const std::function<void(UiScreenBase&)>& cbInit) {
    for (const auto& screen : GetScene().FindAll<UiScreenBase>()) {
        screen->Init();
        if (cbInit)
            cbInit(*screen);
        if (!_typeToScreen.emplace(screen->Type(), screen).second)
            throw Core::KeyError("screen {} is registered twice", screen->Type().Name());
    }
}

UiScreenBase& UiCtxBase::Get(Core::TypeId type) const {
    const auto found = _typeToScreen.find(type);
    if (found == _typeToScreen.end())
        throw Core::KeyError("screen {} does not exist", type.Name());
    return *found->second;
}

} // namespace PelluxUiKit

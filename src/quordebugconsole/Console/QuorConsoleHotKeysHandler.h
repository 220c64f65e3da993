#pragma once

#include "engine/Input/Key.h"
#include "engine/Scene/Component.h"

#include <functional>
#include <map>

namespace QuorDebugConsole {

/// Calls an action when its key goes down. Keys of one frame act in the order they were registered.
class QuorConsoleHotKeysHandler final : public Loom::Component {
public:
    /// A key that is taken already is a KeyError.
    void RegisterHotKey(Loom::EKey key, std::function<void()> action);

private:
    void OnUpdate() override;

    std::vector<Loom::EKey> _hotKeys;
    std::map<Loom::EKey, std::function<void()>> _hotKeyToAction;

    CORE_FIELDS(QuorConsoleHotKeysHandler)
};

} // namespace QuorDebugConsole

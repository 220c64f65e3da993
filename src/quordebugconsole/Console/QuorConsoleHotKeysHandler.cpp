/*
 * Keeps each key's action in a map and the order of registration in a list, which is walked every
 * frame.
 */
#include "quordebugconsole/Console/QuorConsoleHotKeysHandler.h"

#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Scene/ComponentType.h"

namespace QuorDebugConsole {

LOOM_COMPONENT(QuorConsoleHotKeysHandler)

void QuorConsoleHotKeysHandler::RegisterHotKey(Loom::EKey key, std::function<void()> action) {
    // A taken key keeps its first action, and the throw comes before the list grows, so both hold
    // the same keys.
    if (!_hotKeyToAction.try_emplace(key, std::move(action)).second)
        throw Core::KeyError("hot key {} already exists", Core::EnumName(key));
    _hotKeys.push_back(key);
}

// Empty actions are skipped.
void QuorConsoleHotKeysHandler::OnUpdate() {
    // By index, because an action may register another key.
    for (std::size_t i = 0; i < _hotKeys.size(); ++i)
        if (GetEngine().Input().IsKeyDown(_hotKeys[i]))
            if (const auto& action = _hotKeyToAction.at(_hotKeys[i]))
                action();
}

} // namespace QuorDebugConsole

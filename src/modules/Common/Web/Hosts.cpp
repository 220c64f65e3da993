/*
 * Reads the addresses from the settings, leaving them all empty when the "Hosts" entry is absent.
 */
#include "modules/Common/Web/Hosts.h"

#include "engine/Assets/Read.h"
#include "engine/Engine.h"

namespace PelluxModules {

Hosts Hosts::Of(const Loom::Engine& engine) {
    const auto node = engine.Settings().Find("Hosts");
    return node ? Loom::ReadAs<Hosts>(*node) : Hosts();
}

} // namespace PelluxModules

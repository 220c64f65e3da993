/*
 * Resolves what a drawable is painted with: its own overrides first, then its own material, then
 * the shared one, looked up once and remembered.
 */
#include "engine/Render/Drawable.h"

#include "engine/Engine.h"
#include "engine/Render/RenderSystem.h"

namespace Loom {

Material& Drawable::GetMaterial() {
    if (!_ownMaterial && _material.empty())
        _ownMaterial.emplace();
    if (_ownMaterial)
        return *_ownMaterial;
    if (!_sharedMaterial)
        _sharedMaterial = &GetEngine().Render().SharedMaterial(_material);
    return *_sharedMaterial;
}

void Drawable::UseMaterialCopy() {
    // The copy is complete before the assignment, so this also works when `GetMaterial` returns
    // `_ownMaterial` itself.
    _ownMaterial = Material(GetMaterial());
}

std::optional<float> Drawable::Float(EMaterialFloat id) {
    const auto own = _overrides.Float(id);
    return own ? own : GetMaterial().Float(id);
}

} // namespace Loom

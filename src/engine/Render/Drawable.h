#pragma once

#include "engine/Render/Material.h"
#include "engine/Render/SortingLayer.h"
#include "engine/Scene/Component.h"

#include <string>

namespace Loom {

class Painter;

/// A component that is drawn while it is live. Drawables are sorted by layer, then by order, then, in a y-sorted layer,
/// lower in front, and last in tree order. Below a canvas only the tree order counts.
class Drawable : public Component {
public:
    SortingLayer Layer() const { return _layer; }
    void SetLayer(SortingLayer layer) { _layer = layer; }
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

    /// The material shared by all drawables that name the same `_material`; its own when it names none or has a copy.
    Material& GetMaterial();
    /// Replaces its material by a copy that nothing else shares.
    void UseMaterialCopy();
    /// Sets a float for this drawable alone, over its material's.
    void SetFloat(EMaterialFloat id, float value) { _overrides.SetFloat(id, value); }
    /// The value that it is drawn with; nothing when neither it nor its material sets one.
    std::optional<float> Float(EMaterialFloat id);

protected:
    /// Called only when there is a renderer, and perhaps twice in a frame. It must not change the tree.
    virtual void Draw(Painter& painter) = 0;

private:
    friend class RenderSystem;

    SortingLayer _layer;
    int _order = 0;
    std::string _material;

    Material* _sharedMaterial = nullptr;
    std::optional<Material> _ownMaterial;
    Material _overrides;

    CORE_FIELDS(Drawable, _layer, _order, _material)
};

} // namespace Loom

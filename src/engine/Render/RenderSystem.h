#pragma once

#include "core/Color.h"
#include "engine/Render/DrawGroup.h"
#include "engine/Render/GlyphArea.h"
#include "engine/Render/Material.h"

#include <map>
#include <memory>
#include <string>

namespace Loom {

class Atlas;
class Camera;
class Drawable;
class DrawSorter;
class IRenderer;
class Painter;

/// A live drawable with what it inherits.
struct DrawItem {
    Drawable* Source;
    DrawState State;
};

struct DebugLine {
    Vector2 From;
    Vector2 To;
    Color Tint;
    double EndTime;
};

/// Sorts the scene's drawables and paints them through a renderer.
class RenderSystem {
public:
    explicit RenderSystem(Engine& engine);
    ~RenderSystem();

    /// Every live drawable as things stand now, back to front; a hit test walks it from the end. It needs no renderer,
    /// visits every active object, and is valid until the next call or the next frame.
    std::span<const DrawItem> SortedDrawables();

    /// The camera that shows the world, if any is live.
    Camera* WorldCamera() const;

    GlyphArea& Glyphs() { return _glyphs; }
    /// The material of every drawable that gives this name.
    Material& SharedMaterial(const std::string& name) { return _materials[name]; }

    /// Shows a line in the world, over everything, for `seconds` and at least one frame. Only in the editor.
    void DrawDebugLine(Vector2 from, Vector2 to, Color color, float seconds);
    std::span<const DebugLine> DebugLines() const { return _debugLines; }

    /// Paints the scene as it stands, without moving it on. The renderer keeps the textures, so it must last until
    /// another is given here or the engine ends.
    void Draw(IRenderer& renderer);
    /// How many draw calls the last picture took.
    int DrawCalls() const { return _drawCalls; }

private:
    friend class Camera;
    friend class Engine;

    void DropOldDebugLines();
    void Paint(std::span<const Camera* const> cameras);
    void PaintDebugLines(const Camera& camera);

    Engine& _engine;
    IRenderer* _renderer = nullptr;
    /// In order of depth.
    std::vector<Camera*> _cameras;
    GlyphArea _glyphs;
    std::map<std::string, Material> _materials;
    std::vector<DebugLine> _debugLines;
    int _drawCalls = 0;

    std::unique_ptr<DrawSorter> _sorter;
    std::unique_ptr<Atlas> _atlas;
    std::unique_ptr<Painter> _painter;
};

} // namespace Loom

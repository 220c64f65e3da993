/*
 * Paints cameras, sorted drawables and debug lines into one frame. Draw readies the atlas and the
 * painter, picks the colour to clear with, lets Paint fill the painter's buffers, and only then
 * starts the renderer's frame and submits them. Atlas and painter are tied to one renderer and are
 * replaced when another is given.
 */
#include "engine/Render/RenderSystem.h"

#include "engine/Engine.h"
#include "engine/Render/Atlas.h"
#include "engine/Render/Camera.h"
#include "engine/Render/DrawSorter.h"
#include "engine/Render/Drawable.h"
#include "engine/Render/Painter.h"
#include "engine/Render/SortingLayers.h"
#include "engine/Scene/Scene.h"
#include "engine/Text/GlyphCache.h"

#include <algorithm>

namespace Loom {
namespace {

constexpr float DebugLinePixels = 2;

} // namespace

RenderSystem::RenderSystem(Engine& engine) : _engine(engine) {}

RenderSystem::~RenderSystem() = default;

std::span<const DrawItem> RenderSystem::SortedDrawables() {
    if (!_sorter)
        _sorter = std::make_unique<DrawSorter>(SortingLayers::Of(_engine.Assets()));
    return _sorter->Sort(_engine.Scene().Root());
}

Camera* RenderSystem::WorldCamera() const {
    // The search runs from the back, so the last suitable camera in the depth order wins.
    const auto found = std::ranges::find_if(_cameras.rbegin(), _cameras.rend(), &Camera::IsWorldShown);
    return found == _cameras.rend() ? nullptr : *found;
}

void RenderSystem::DrawDebugLine(Vector2 from, Vector2 to, Color color, float seconds) {
    if (_engine.Device().IsEditor)
        _debugLines.push_back({from, to, color, _engine.Time().Now() + seconds});
}

void RenderSystem::DropOldDebugLines() {
    std::erase_if(_debugLines, [&](const DebugLine& line) { return line.EndTime <= _engine.Time().Now(); });
}

void RenderSystem::Draw(IRenderer& renderer) {
    // The painter holds a reference to the atlas, so a new atlas needs a new painter too.
    if (_renderer != &renderer) {
        _atlas = std::make_unique<Atlas>(_engine.Assets(), renderer, _glyphs);
        _painter = std::make_unique<Painter>(*_atlas);
        _renderer = &renderer;
    }
    const Device& device = _engine.Device();
    const Rect screen = Rect::FromCorners({}, device.ScreenSize());
    const Camera* world = WorldCamera();
    _atlas->BeginFrame(world ? world->PixelRect().Width : screen.Width);

    // Clearing the whole picture is much cheaper than painting over it, and hides the cameras behind.
    Color clear{0, 0, 0, 1};
    std::span<const Camera* const> cameras = _cameras;
    // The last camera that fills the screen wins: with full, partial, full and partial, the third
    // gives the clear colour and only the fourth is left to paint.
    for (std::size_t i = 0; i < _cameras.size(); ++i) {
        if (_cameras[i]->PixelRect() == screen) {
            clear = _cameras[i]->ClearColor();
            cameras = std::span(_cameras).subspan(i + 1);
        }
    }

    // Nothing is submitted yet, so painting can be repeated when the glyph area is reset midway;
    // Paint starts by emptying the painter's buffers.
    _engine.Glyphs().FitFrame([this, &cameras] { Paint(cameras); });

    renderer.BeginFrame(device.ScreenWidth, device.ScreenHeight, Pixel::From(clear.WithAlpha(1)));
    _drawCalls = _painter->Submit(renderer);
    renderer.EndFrame();
}

void RenderSystem::Paint(std::span<const Camera* const> cameras) {
    const Rect screen = Rect::FromCorners({}, _engine.Device().ScreenSize());
    _painter->BeginFrame(screen.Height);
    _painter->Begin({}, screen, {});
    for (const Camera* camera : cameras)
        _painter->DrawSolid({}, camera->PixelRect(), camera->ClearColor().WithAlpha(1));

    const Camera* world = WorldCamera();
    const Affine worldToScreen = world ? world->ToScreen() : Affine();
    const Rect worldView = world ? world->PixelRect() : Rect();
    for (const auto& [drawable, state] : SortedDrawables()) {
        // Without a world camera, only drawables in screen space are left.
        if (state.Alpha <= 0 || !(world || state.IsScreenSpace))
            continue;
        _painter->Begin(state.IsScreenSpace ? Affine() : worldToScreen, state.IsScreenSpace ? screen : worldView, state,
                        drawable->Float(EMaterialFloat::FillPhase).value_or(0),
                        drawable->Float(EMaterialFloat::FlarePosition));
        _engine.Log().Guard([&, source = drawable] { source->Draw(*_painter); });
    }
    if (world)
        PaintDebugLines(*world);
}

void RenderSystem::PaintDebugLines(const Camera& camera) {
    // Replaces the state of the last drawable, whose clip, alpha and flare would otherwise apply
    // to the lines.
    _painter->Begin({}, camera.PixelRect(), {});
    for (const DebugLine& line : _debugLines) {
        const Vector2 from = camera.WorldToScreen(line.From);
        const Vector2 along = camera.WorldToScreen(line.To) - from;
        const Vector2 across = Normalized({-along.y, along.x}) * DebugLinePixels;
        // The rectangle is one unit along the line and half a unit to each side, so a line from
        // (10, 10) to (110, 10) covers y from 9 to 11.
        _painter->DrawSolid({along, across, from}, {0, -0.5f, 1, 1}, line.Tint);
    }
}

} // namespace Loom

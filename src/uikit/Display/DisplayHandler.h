#pragma once

#include "core/Event.h"
#include "engine/Platform/Device.h"
#include "engine/Scene/Component.h"

namespace Loom {
class Camera;
class CanvasRect;
struct PointerEvent;
} // namespace Loom

namespace PelluxUiKit {

class DisplayItemBase;

/// Fits the picture to the screen: side bars beyond 10:16, and every display item aligned to the shape and the safe
/// area. It does so again when a tablet is turned or a desktop window is resized. It also converts between the screen,
/// the main canvas and the world, as they were at the last fitting.
class DisplayHandler final : public Loom::Component {
public:
    /// The first fitting, once the canvas has settled. Await it once; display items made later are never aligned.
    Loom::Task<> CrInit();

    Loom::Camera& MainCamera() const { return *_mainCamera; }
    Core::Rect MainCanvasRect() const;

    /// Whether the device is large or square enough to be held sideways.
    bool IsTablet() const;
    /// Whether the screen is an editor's imitation of a device, which it never is here.
    bool IsEditorSimulator() const { return false; }

    /// The first finger, or else the mouse, in screen pixels.
    Core::Vector2 GetCursorScreenPos() const;
    Core::Vector2 CursorToWorldPos() const { return ScreenPosToWorldPos(GetCursorScreenPos()); }
    Core::Vector2 PedToWorldPos(const Loom::PointerEvent& ped) const;
    /// A position on a side bar counts as the nearest edge of the picture.
    Core::Vector2 ScreenPosToWorldPos(Core::Vector2 screenPos) const;
    /// The world point behind an element of a screen canvas, given that element's position.
    Core::Vector2 CanvasPosToWorldPos(Core::Vector2 pos) const;

    /// These two measure from the lower left corner of the canvas.
    Core::Vector2 CursorToCanvasPos() const { return ScreenPosToCanvasPosImpl(GetCursorScreenPos()); }
    Core::Vector2 ScreenPosToCanvasPosImpl(Core::Vector2 screenPos) const;
    /// Whether such a position lies in `rt`, its upper and right edges excluded.
    bool IsCanvasPosInRt(Core::Vector2 canvasPos, const Loom::CanvasRect& rt) const;

    /// These three measure from the pivot of the canvas.
    Core::Vector2 WorldPosToCanvasPos(Core::Vector2 worldPos) const;
    Core::Vector2 RtPosToMainCanvasPosImpl(Core::Vector2 rtPos) const;
    Core::Vector2 GetRtPosOnMainCanvas(const Loom::CanvasRect& rt) const;
    /// The point of `rt` at `desiredPivot`, measured from the point of the canvas at `desiredAnchor`. Both are
    /// fractions.
    Core::Vector2 GetRtPosOnMainCanvas(const Loom::CanvasRect& rt, Core::Vector2 desiredAnchor,
                                       Core::Vector2 desiredPivot) const;

    /// Raised when the picture has been fitted to a new orientation.
    Core::Event<> EvOrientationChanged;

private:
    struct SafeOffsets {
        float Top = 0;
        float Bot = 0;
    };

    void OnUpdate() override;

    Loom::Task<> CrWaitCanvasStableScale();
    Loom::Task<> CrRotateScreen(Loom::EOrientation orient);
    void AllowLandscapeRotation(bool isOn);

    void FitToWindow();
    void MeasureScreen();
    void AddBlackBarsIfRequired(Core::Vector2 screenSize);
    void MeasureCanvas();
    void AlignItems(bool useSafeArea);
    SafeOffsets GetSafeOffsetsOnCanvas(Core::Vector2 screenSize, Core::Vector2 canvasSize) const;

    /// Canvas units that are added to the device's safe offsets.
    float _safeAreaTopOffset = 0;
    float _safeAreaBotOffset = 0;
    Core::Ref<Loom::Camera> _mainCamera;
    /// Paints the side bars; its object is active exactly while there are some.
    Core::Ref<Loom::Camera> _backCamera;
    Core::Ref<Loom::CanvasRect> _mainCanvasRT;

    std::vector<Core::Ref<DisplayItemBase>> _items;
    Core::Vector2 _screenSize{0, 0};
    Core::Vector2 _canvasSize{0, 0};
    Core::Rect _screenViewport;
    bool _isRotationAllowed = false;
    Loom::TaskHandle _crRotation;
    Loom::EOrientation _targetOrientation = Loom::EOrientation::Portrait;
    /// The game froze during a rotation, which has to start again.
    bool _isForceRotatePended = false;

    CORE_FIELDS(DisplayHandler, _safeAreaTopOffset, _safeAreaBotOffset, _mainCamera, _backCamera, _mainCanvasRT)
};

} // namespace PelluxUiKit

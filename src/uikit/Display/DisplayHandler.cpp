/*
 * Fits the picture in a fixed order: measure the screen, measure the canvas, align the items, with
 * each step using what the one before it stored. CrInit does this first; afterwards OnUpdate
 * starts CrRotateScreen on a tablet, or FitToWindow answers a resized desktop window, but never
 * both. The conversions read the cameras, the canvas and the stored sizes, so they mean something
 * only after the first fitting.
 */
#include "uikit/Display/DisplayHandler.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/CanvasRect.h"
#include "engine/Canvas/PointerEvent.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/ComponentType.h"
#include "uikit/Display/DisplayItems.h"

#include <algorithm>

namespace PelluxUiKit {

using Core::Rect;
using Core::Vector2;
using Loom::CanvasRect;
using Loom::EOrientation;
using Loom::EPlatform;

namespace {

constexpr float WidestRatio = 10.f / 16;
// Shorter side over longer side: a 3:4 screen gives 0.75 and passes, a 9:16 one gives 0.5625 and
// does not.
constexpr float TabletMinRatio = 0.6666667f;
constexpr float TabletMinInches = 7.1f;
constexpr int StableCanvasChecks = 5;
constexpr double StableCanvasInterval = 0.01;

} // namespace

LOOM_COMPONENT(DisplayHandler)

Loom::Task<> DisplayHandler::CrInit() {
    _items = GetScene().FindAll<DisplayItemBase>();
    // Landscape stays off until the first fitting is done, so that the device does not turn while
    // it is being measured.
    AllowLandscapeRotation(false);
    _isRotationAllowed = false;

    co_await CrWaitCanvasStableScale();
    MeasureScreen();
    MeasureCanvas();
    AlignItems(true);

    // OnUpdate compares with this, so the first rotation starts only when the orientation differs
    // from the one just fitted.
    _targetOrientation = GetEngine().Device().Orientation;
    // A window is never turned, however large it is: it only changes its size.
    const bool isWindow = GetEngine().Device().Platform == EPlatform::Desktop;
    if (isWindow)
        GetEngine().EvScreenResized.Subscribe(*this, [this] { FitToWindow(); });
    // Only a tablet that may turn needs OnUpdate; elsewhere the component disables itself, and a
    // window is refitted through its subscription.
    _isRotationAllowed = !isWindow && IsTablet();
    if (_isRotationAllowed)
        AllowLandscapeRotation(true);
    else
        SetEnabled(false);
}

Rect DisplayHandler::MainCanvasRect() const {
    return _mainCanvasRT->LocalRect();
}

bool DisplayHandler::IsTablet() const {
    const Loom::Device& device = GetEngine().Device();
    const Vector2 size = device.ScreenSize();
    const bool isSquarish = std::min(size.x, size.y) / std::max(size.x, size.y) >= TabletMinRatio;
    // Compares the diagonal: 1080 by 2400 pixels at 400 dpi is about 2632 pixels, or 6.6 inches,
    // and so not large. Without a known dpi, the shape alone decides.
    const bool isLarge = device.Dpi > 0 && Core::Length(size) / device.Dpi >= TabletMinInches;
    return !device.IsEditor && (isSquarish || isLarge);
}

Vector2 DisplayHandler::GetCursorScreenPos() const {
    const Loom::Input& input = GetEngine().Input();
    // In the editor the pointer is used even when there are touches.
    return GetEngine().Device().IsEditor || input.Touches().empty() ? input.PointerPosition()
                                                                    : input.Touches().front().Position;
}

Vector2 DisplayHandler::PedToWorldPos(const Loom::PointerEvent& ped) const {
    return ScreenPosToWorldPos(ped.Position);
}

Vector2 DisplayHandler::ScreenPosToWorldPos(Vector2 screenPos) const {
    const Vector2 min = _screenViewport.Min();
    const Vector2 max = _screenViewport.Max();
    return _mainCamera->ScreenToWorld({std::clamp(screenPos.x, min.x, max.x), std::clamp(screenPos.y, min.y, max.y)});
}

Vector2 DisplayHandler::CanvasPosToWorldPos(Vector2 pos) const {
    return _mainCamera->ScreenToWorld(pos);
}

Vector2 DisplayHandler::ScreenPosToCanvasPosImpl(Vector2 screenPos) const {
    // Works on each axis by itself: with a screen of 1080 by 1920 and a canvas of 720 by 1280,
    // (540, 480) becomes (360, 320).
    return screenPos / _screenSize * _canvasSize;
}

bool DisplayHandler::IsCanvasPosInRt(Vector2 canvasPos, const CanvasRect& rt) const {
    const Vector2 min = GetRtPosOnMainCanvas(rt, {0, 0}, {0, 0});
    const Vector2 max = min + rt.Size();
    return canvasPos.x >= min.x && canvasPos.x < max.x && canvasPos.y >= min.y && canvasPos.y < max.y;
}

Vector2 DisplayHandler::WorldPosToCanvasPos(Vector2 worldPos) const {
    return RtPosToMainCanvasPosImpl(_mainCamera->WorldToScreen(worldPos));
}

Vector2 DisplayHandler::RtPosToMainCanvasPosImpl(Vector2 rtPos) const {
    return _mainCanvasRT->WorldToLocal(rtPos);
}

Vector2 DisplayHandler::GetRtPosOnMainCanvas(const CanvasRect& rt) const {
    return RtPosToMainCanvasPosImpl(rt.GetObject().Position());
}

Vector2 DisplayHandler::GetRtPosOnMainCanvas(const CanvasRect& rt, Vector2 desiredAnchor, Vector2 desiredPivot) const {
    // The first term moves the origin from the canvas's centre to `desiredAnchor`, the second
    // moves the point from the pivot of `rt` to `desiredPivot`. On a canvas 720 wide, an `rt` 100
    // wide with pivot 0.5 at x = 10 gives 10 + 360 - 50 = 320 for anchor 0 and pivot 0. The 0.5
    // relies on the canvas having its pivot in the middle.
    return GetRtPosOnMainCanvas(rt) + (0.5f - desiredAnchor) * _mainCanvasRT->Size() +
           (desiredPivot - rt.Pivot()) * rt.Size();
}

void DisplayHandler::OnUpdate() {
    if (!_isRotationAllowed)
        return;
    if (GetTime().Scale() == 0) {
        // The old value has to be kept, because from the second frozen frame on there is no
        // running routine left to notice.
        _isForceRotatePended = _isForceRotatePended || _crRotation.IsRunning();
        _crRotation.Stop();
        return;
    }
    const EOrientation orientation = GetEngine().Device().Orientation;
    // After a freeze `_targetOrientation` may already equal the new orientation, so the flag alone
    // restarts the broken-off rotation.
    if (orientation == _targetOrientation && !_isForceRotatePended)
        return;
    // Stopped first, so that two rotations never measure and align at the same time.
    _crRotation.Stop();
    _targetOrientation = orientation;
    _isForceRotatePended = false;
    _crRotation = StartRoutine(CrRotateScreen(orientation));
}

Loom::Task<> DisplayHandler::CrWaitCanvasStableScale() {
    Vector2 size = _mainCanvasRT->SizeDelta();
    for (int stableChecks = 0; stableChecks < StableCanvasChecks;) {
        co_await Loom::Delay(StableCanvasInterval);
        ++stableChecks;
        // A change sets the count back to 0, so the size must hold for five checks in a row, at
        // least 0.05 seconds in all.
        if (!Core::IsNear(size, _mainCanvasRT->SizeDelta())) {
            size = _mainCanvasRT->SizeDelta();
            stableChecks = 0;
        }
    }
}

Loom::Task<> DisplayHandler::CrRotateScreen(EOrientation orient) {
    const bool isLandscape = orient == EOrientation::LandscapeLeft || orient == EOrientation::LandscapeRight;
    // A device reports its new orientation before its screen has the new size.
    const Loom::Device& device = GetEngine().Device();
    while (isLandscape ? device.ScreenWidth <= device.ScreenHeight : device.ScreenWidth >= device.ScreenHeight)
        co_await Loom::NextFrame();

    MeasureScreen();
    co_await CrWaitCanvasStableScale();
    MeasureCanvas();
    // Landscape ignores the safe area, and its items get offsets of 0.
    AlignItems(!isLandscape);
    // Raised last, so that listeners find the new sizes and the aligned items.
    EvOrientationChanged.Raise();
}

void DisplayHandler::AllowLandscapeRotation(bool isOn) {
    Loom::Device& device = GetEngine().Device();
    device.CanRotateToLandscapeLeft = isOn;
    device.CanRotateToLandscapeRight = isOn;
}

void DisplayHandler::FitToWindow() {
    // Without a wait, so that the picture follows the window's edge as it is dragged, also in a frozen game.
    MeasureScreen();
    MeasureCanvas();
    AlignItems(true);
}

void DisplayHandler::MeasureScreen() {
    _screenSize = GetEngine().Device().ScreenSize();
    AddBlackBarsIfRequired(_screenSize);
}

void DisplayHandler::AddBlackBarsIfRequired(Vector2 screenSize) {
    // A screen of 1920 by 1080 has ratio 1.78, above 0.625, so the picture gets 0.625 * 1080 /
    // 1920 = 0.352 of the width, or 675 pixels, with a bar of 0.324 on each side.
    const bool hasBars = !GetEngine().Device().IsEditor && screenSize.x / screenSize.y > WidestRatio;
    const float width = hasBars ? WidestRatio * screenSize.y / screenSize.x : 1;
    _mainCamera->SetViewport({(1 - width) / 2, 0, width, 1});
    _backCamera->GetObject().SetActive(hasBars);
}

// Has to follow MeasureScreen, which sets the viewport that PixelRect reports.
void DisplayHandler::MeasureCanvas() {
    // The side bars may have come or gone since the canvas last looked.
    _mainCanvasRT->GetObject().GetComponent<Loom::Canvas>().FitToScreen();
    _screenViewport = _mainCamera->PixelRect();
    _canvasSize = _mainCanvasRT->SizeDelta();
}

void DisplayHandler::AlignItems(bool useSafeArea) {
    SafeOffsets offsets;
    if (useSafeArea) {
        const SafeOffsets safe = GetSafeOffsetsOnCanvas(_screenSize, _canvasSize);
        // A negative configured offset can eat into the device's, but not past the edge: 40 with
        // -60 gives 0.
        offsets = {std::max(safe.Top + _safeAreaTopOffset, 0.f), std::max(safe.Bot + _safeAreaBotOffset, 0.f)};
    }
    const float ratio = _mainCamera->Aspect();
    // Some items go with the objects that only the start-up shows.
    for (const auto& item : _items)
        if (item)
            item->Align(ratio, offsets.Top, offsets.Bot);
}

DisplayHandler::SafeOffsets DisplayHandler::GetSafeOffsetsOnCanvas(Vector2 screenSize, Vector2 canvasSize) const {
    const Loom::Device& device = GetEngine().Device();
    if (device.IsEditor || device.Platform == EPlatform::Desktop || !device.SafeArea)
        return {};
    // The safe area is in pixels and the result in canvas units. On a screen of 1080 by 1920 with
    // a canvas of 720 by 1280, a safe area from y = 60 to 1800 leaves 1280 - 1200 = 80 above and
    // 40 below.
    const float unitsPerPixel = canvasSize.x / screenSize.x;
    const float above = canvasSize.y - unitsPerPixel * device.SafeArea->Max().y;
    const float below = unitsPerPixel * device.SafeArea->Y;
    return device.Platform == EPlatform::IPhone ? SafeOffsets{below, above} : SafeOffsets{above, below};
}

} // namespace PelluxUiKit

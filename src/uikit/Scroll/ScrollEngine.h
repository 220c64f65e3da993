#pragma once

#include "core/Math.h"
#include "engine/Assets/Asset.h"
#include "engine/Time.h"

#include <array>

namespace PelluxUiKit {

/// Turns pointer input into the position of scrolled content: a drag with a rubber band beyond the bounds, a glide
/// after the release, and a spring back. It knows no view; pointer and content share whatever units the owner uses.
class ScrollEngine {
public:
    enum class EScrollDirection { None = 0, Horizontal = 1, Vertical = 2, Both = Horizontal | Vertical };
    CORE_NESTED_ENUM(EScrollDirection, None, Horizontal, Vertical, Both)

    /// What one axis is doing.
    enum class EState {
        Idle,
        Drag,
        InertAfterDragInSpringArea,
        InertAfterDrag,
        InertSpringSlowdown,
        InertSpringBack,
        ManualTarget
    };

    /// The feel of the scroll. Durations are seconds.
    struct Config {
        EScrollDirection Direction = EScrollDirection::None;
        /// The content's positions are negative: bounds and manual targets are mirrored through the origin.
        bool IsPosNegative = false;
        /// The content moves away from the finger.
        bool IsInversed = false;
        /// A drag starts from where the content is now, as suits a camera that the pointer is seen through.
        bool IsRelative = false;
        float DragSensitivity = 1;
        float InertiaAfterDragDuration = 1;
        /// A factor on the length of the glide.
        float InertiaAfterDragDistanceK = 1;
        /// How far beyond the bounds a drag counts; the content shows at most half of it.
        float SpringDeltaMax = 200;
        float SpringAfterDragDuration = 0.3f;
        float SpringSlowdownDuration = 0.05f;
        float SpringBackDuration = 0.3f;
        /// The step that a glide ends on, for each axis; none when it is not above 0.
        Core::Vector2 SnapSize{0, 0};

        static constexpr Loom::FormerName FormerNames[] = {{"IsNegative", "IsPosNegative"}};
        CORE_FIELDS(Config, Direction, IsPosNegative, IsInversed, IsRelative, DragSensitivity, InertiaAfterDragDuration,
                    InertiaAfterDragDistanceK, SpringDeltaMax, SpringAfterDragDuration, SpringSlowdownDuration,
                    SpringBackDuration, SnapSize)
    };

    /// One timed, eased move of one axis.
    struct Inertia {
        enum class EType { OutExpo, InOutSin };

        struct Result {
            float NewPos = 0;
            float DeltaPos = 0;
            float Progress = 0;
        };

        /// Where the move has taken content that stands at `pos`, at the game time `now`.
        Result Move(float pos, double now) const;

        EType Type = EType::OutExpo;
        double StartTime = 0;
        float Duration = 0;
        float StartPos = 0;
        float EndPos = 0;
    };

    /// The range of one axis, both ends included.
    struct MinMax {
        /// A range whose ends are the wrong way round is an ArgumentError.
        float Clamp(float val) const;
        bool IsInside(float val) const { return val >= Min && val <= Max; }
        bool IsOutside(float val) const { return val < Min || val > Max; }
        /// The nearest whole number of steps from Min, kept in the range; `val` itself when `step` is not above 0.
        float SnappedClamp(float val, float step) const;

        float Min = 0;
        float Max = 0;
    };

    /// Every move runs on `time`, which must outlive the scroll engine.
    ScrollEngine(const Config& config, const Loom::Time& time) : _config(config), _time(time) {}
    virtual ~ScrollEngine() = default;

    EState StateX() const { return _axes[0].State; }
    EState StateY() const { return _axes[1].State; }
    /// The allowed content positions, mirrored already when they are negative.
    const Core::Rect& ContentPosBounds() const { return _boundsPos; }

    /// Sets the allowed content positions.
    virtual void UpdateBounds(const Core::Rect& bounds);

    /// The pointer went down on the content. This replaces any running move.
    void StartDrag(Core::Vector2 touchPos, Core::Vector2 contentPos);
    /// Call once a frame; gives the position to move the content to.
    Core::Vector2 UpdateAndGetContentPos(bool isTouching, Core::Vector2 touchPos, Core::Vector2 contentPos);

    /// Starts a scroll of one second to the allowed position nearest to the target.
    void StartManualScrollToPos(Core::Vector2 contentPos, Core::Vector2 targContentPos);
    /// Stops every move and gives the allowed position nearest to `newPos`, for the owner to apply.
    Core::Vector2 SetPos(Core::Vector2 newPos);
    void SetToIdle();

protected:
    const Config& GetConfig() const { return _config; }

private:
    struct Axis {
        EState State = EState::Idle;
        Inertia Move;
        MinMax Bounds;
        float ContentStartPos = 0;
        float ContentLastFramePos = 0;
        float TouchStartPos = 0;
    };

    bool Scrolls(int axisIdx) const;
    float MoveByDragging(const Axis& axis, float touchPos, float pos) const;
    void Release(Axis& axis, float pos, float snapSize) const;
    Inertia BuildInertiaAfterDrag(const Axis& axis, float pos, float snapSize) const;
    float MoveByInertia(Axis& axis, float pos) const;
    void StartMove(Axis& axis, EState state, float from, float to, float duration) const;

    Config _config;
    const Loom::Time& _time;
    Core::Rect _boundsPos;
    std::array<Axis, 2> _axes;
};

namespace ScrollHelper {

/// Whether every direction of `value` is among `flags`.
bool Contains(ScrollEngine::EScrollDirection flags, ScrollEngine::EScrollDirection value);
/// The point of `rect` nearest to `point`.
Core::Vector2 Clamp(const Core::Rect& rect, Core::Vector2 point);

} // namespace ScrollHelper

} // namespace PelluxUiKit

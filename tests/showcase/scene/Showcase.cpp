/*
 * Turns what the player and the system do into single log lines, which the window tests wait for
 * word by word. `OnStart` sets the scene moving and subscribes to clicks and resizes, `OnUpdate`
 * polls the key and the wheel each frame, and the drag and pause handlers are called by the
 * engine. All of them report through `Tell`.
 */
#include "engine/Canvas/CanvasButton.h"
#include "engine/Canvas/CanvasRect.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Particles/ParticleEmitter.h"
#include "engine/Platform/Preferences.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Drawable.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Tasks/TaskScheduler.h"
#include "engine/Tasks/Waits.h"
#include "engine/Tweens/Tweens.h"

namespace Testing {

using namespace Loom;

/// Drives a scene that uses every part of the engine, and tells the log what the player did to it.
class Showcase final : public Component, public IDragHandler {
    void OnStart() override {
        Engine& engine = GetEngine();
        Tell("locale {}", engine.Device().Locale);
        engine.SetTargetFrameRate(60);
        _flashed->SetFloat(EMaterialFloat::FillPhase, 0.7f);
        _flared->SetFloat(EMaterialFloat::FlarePosition, 0.4f);
        engine.Tweens().Rotate(*_spun, 170, 2).Endless();
        engine.Tasks().Start(*this, Celebrate());

        _button->EvClick.Subscribe(*this, [&] {
            // The count lives in the preferences, so it goes on from the last run that used the
            // same data folder.
            engine.Prefs().SetInt("clicks", engine.Prefs().GetInt("clicks") + 1);
            Tell("click {}", engine.Prefs().GetInt("clicks"));
        });
        engine.EvScreenResized.Subscribe(*this, [&] { Fit(); });
        // Fits the camera to the first size too, and tells it once the subscriptions above are
        // made.
        Fit();
    }

    void OnUpdate() override {
        if (GetEngine().Input().IsKeyDown(EKey::Q))
            Tell("key Q");
        // No movement gives 0 and tells nothing. A whole notch is written without decimals, as
        // "wheel 1".
        if (const float notches = GetEngine().Input().WheelDelta())
            Tell("wheel {}", notches);
    }

    void OnAppPause(bool isPaused) override { Tell("{}", isPaused ? "paused" : "resumed"); }
    void OnAppQuit() override { Tell("quit"); }

    void OnBeginDrag(const PointerEvent&) override { Tell("drag"); }
    void OnDrag(const PointerEvent& event) override { _dragged->SetPosition(_camera->ScreenToWorld(event.Position)); }
    void OnEndDrag(const PointerEvent& event) override {
        Tell("dropped at {},{}", static_cast<int>(event.Position.x), static_cast<int>(event.Position.y));
    }

    Task<> Celebrate() {
        for (;;) {
            _confetti->Play();
            // Hands control back between bursts; without a wait this loop would never let a frame
            // end.
            co_await Delay(1.5);
        }
    }

    void Fit() {
        constexpr float HalfWidth = 5.4f;
        // Half the height follows from the fixed half width: at 540x960 the aspect is 0.5625,
        // which gives 9.6. A narrower screen so shows more height, never less width.
        _camera->SetOrthoSize(HalfWidth / _camera->Aspect());
        Tell("screen {}x{}", GetEngine().Device().ScreenWidth, GetEngine().Device().ScreenHeight);
    }

    template <class... Values>
    void Tell(fmt::format_string<Values...> format, Values&&... values) {
        GetEngine().Log().Info(fmt::format(format, std::forward<Values>(values)...));
    }

    Ref<Camera> _camera;
    Ref<CanvasButton> _button;
    Ref<SceneObject> _dragged;
    Ref<SceneObject> _spun;
    Ref<Drawable> _flashed;
    Ref<Drawable> _flared;
    Ref<ParticleEmitter> _confetti;

    CORE_FIELDS(Showcase, _camera, _button, _dragged, _spun, _flashed, _flared, _confetti)
};

LOOM_COMPONENT(Showcase)

} // namespace Testing

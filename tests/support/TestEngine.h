#pragma once

#include "engine/Engine.h"
#include "engine/Input/InputSource.h"
#include "engine/Render/Photographer.h"
#include "engine/Scene/Scene.h"
#include "support/RecordingOpener.h"
#include "support/TempDir.h"

#include <functional>
#include <map>

namespace Testing {

/// A real engine on a stepped clock, in a temporary folder, over the shipped assets.
class TestEngine {
public:
    static constexpr double FrameSeconds = 1. / 60;

    /// `adjust` may change the set-up before the engine is built from it.
    explicit TestEngine(const std::function<void(Loom::EngineSetup&)>& adjust = {});

    Loom::Engine& operator*() const { return *_engine; }
    Loom::Engine* operator->() const { return _engine.get(); }

    /// Destroys the engine, without a pause, and builds another on the same folder.
    void Restart();

    void Step(int frames = 1);
    /// Steps for `seconds`, to the nearest frame.
    void Wait(double seconds);
    /// Steps until `condition` holds, and tells whether it did within `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 10);

    /// The player's hand, in screen pixels from the lower left. Each of these steps the frame in which the game sees
    /// it.
    void Press(Core::Vector2 position, int pointer = 0);
    void Move(Core::Vector2 position, int pointer = 0);
    void Release(int pointer = 0);
    void Wheel(float notches);
    void Key(Loom::EKey key);
    /// A press and its release: two frames.
    void Tap(Core::Vector2 position);
    /// A press, an even movement over `frames` frames, and the release.
    void Drag(Core::Vector2 from, Core::Vector2 to, int frames = 10);

    /// Adds an asset, or stands in for a shipped one that hasn't been loaded yet.
    void WriteAsset(std::string_view relativePath, std::string_view content) const;
    /// Instantiates a template given as JSON text.
    Loom::SceneObject& Load(std::string_view json);

    /// Draws the scene as it stands, for reading its pixels. Needs no display; the first picture loads the atlas.
    Loom::Picture Capture();
    /// The same, into a PNG file.
    void Screenshot(const std::string& path) { Capture().SavePng(path); }

    /// The texts that the engine's log has received at one severity.
    std::vector<std::string> Logged(Loom::ELogSeverity severity) const;
    /// Every unhandled exception so far, with its stack; empty when there was none.
    std::string Exceptions() const;

    /// The engine's data folder is "data" in it.
    TempDir Dir;
    Loom::SteppedClock Clock;
    RecordingOpener Opener;
    /// For input that the helpers above don't make; the next frame takes it in.
    Loom::InputQueue Events;
    /// What the next Restart builds from.
    Loom::EngineSetup Setup;

private:
    void Send(const Loom::InputEvent& event);

    std::map<int, Core::Vector2> _pointerPositions;
    std::vector<Loom::LogMessage> _messages;
    int _templateCount = 0;
    std::optional<Loom::Photographer> _photographer;
    std::unique_ptr<Loom::Engine> _engine;
};

} // namespace Testing

/*
 * Runs an engine in a test on a clock, an input source and folders that the test controls. Each
 * input goes through `Send`, which queues it and runs one frame, and `Step` moves the clock on by
 * a fixed time before every frame it runs. Log messages are gathered for the test to look at.
 */
#include "support/TestEngine.h"

#include <fmt/core.h>

namespace Testing {

using namespace Loom;

TestEngine::TestEngine(const std::function<void(EngineSetup&)>& adjust) {
    Setup.Clock = &Clock;
    Setup.Opener = &Opener;
    Setup.InputSource = &Events;
    Setup.AssetDirs = {Dir.Path("assets"), DOLLFORGE_ASSETS_DIR};
    Setup.DataDir = Dir.Path("data");
    Setup.AppVersion = "1.2.3";
    Setup.IsLogEchoed = false;
    // Comes after the defaults, so that a test can replace any of them before the engine is made.
    if (adjust)
        adjust(Setup);
    Restart();
}

void TestEngine::Restart() {
    // The old engine has to go first, as both use the same clock, input and data folder. Assigning
    // alone would build the new one while the old still lives.
    _engine.reset();
    _engine = std::make_unique<Engine>(Setup);
    _engine->Log().EvMessage.Subscribe([this](const LogMessage& message) { _messages.push_back(message); });
}

void TestEngine::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Clock.Advance(FrameSeconds);
        _engine->RunFrame();
    }
}

void TestEngine::Wait(double seconds) {
    // Rounded, as a quotient may fall just short: 5.9999 gives 6 frames, where cutting would give
    // 5.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool TestEngine::WaitUntil(const std::function<bool()>& condition, double seconds) {
    const double end = Clock.Seconds() + seconds;
    while (!condition()) {
        // Checked only after the condition, so a condition met by the last frame still counts, and
        // 0 seconds still checks once.
        if (Clock.Seconds() >= end)
            return false;
        Step();
    }
    return true;
}

void TestEngine::Press(Vector2 position, int pointer) {
    _pointerPositions[pointer] = position;
    Send({.Kind = InputEvent::EKind::PointerDown, .Position = position, .Pointer = pointer});
}

void TestEngine::Move(Vector2 position, int pointer) {
    _pointerPositions[pointer] = position;
    Send({.Kind = InputEvent::EKind::PointerMove, .Position = position, .Pointer = pointer});
}

void TestEngine::Release(int pointer) {
    Send({.Kind = InputEvent::EKind::PointerUp, .Position = _pointerPositions[pointer], .Pointer = pointer});
}

void TestEngine::Wheel(float notches) {
    Send({.Kind = InputEvent::EKind::Wheel, .Notches = notches});
}

void TestEngine::Key(EKey key) {
    Send({.Kind = InputEvent::EKind::KeyDown, .Key = key});
}

void TestEngine::Tap(Vector2 position) {
    Press(position);
    Release();
}

void TestEngine::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    // Starts at 1, as `Press` was already at `from`, and ends exactly on `to`: 4 frames move to
    // 1/4, 2/4, 3/4 and 1. With the press and the release, that takes 6 frames.
    for (int i = 1; i <= frames; ++i)
        Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Release();
}

void TestEngine::Send(const InputEvent& event) {
    Events.Push(event);
    Step();
}

void TestEngine::WriteAsset(std::string_view relativePath, std::string_view content) const {
    Dir.Write(fmt::format("assets/{}", relativePath), content);
}

SceneObject& TestEngine::Load(std::string_view json) {
    // A new name for each call, test1, then test2, so no template overwrites an earlier one.
    const std::string name = fmt::format("test{}", ++_templateCount);
    WriteAsset(fmt::format("templates/{}.json", name), json);
    return _engine->Scene().Load(name);
}

Picture TestEngine::Capture() {
    // Made on the first capture and kept for the later ones.
    if (!_photographer)
        _photographer.emplace();
    return _photographer->Take(*_engine);
}

std::vector<std::string> TestEngine::Logged(ELogSeverity severity) const {
    std::vector<std::string> texts;
    for (const LogMessage& message : _messages)
        if (message.Severity == severity)
            texts.push_back(message.Text);
    return texts;
}

std::string TestEngine::Exceptions() const {
    std::string text;
    for (const LogMessage& message : _messages)
        if (message.Severity == ELogSeverity::Exception)
            text += message.Text + '\n' + message.Stack;
    return text;
}

} // namespace Testing

/*
 * Builds the services in order of dependence, runs them in a fixed order each frame, and shuts
 * them down again. Input is polled even while paused, since it can bring the event that resumes
 * the engine. Pausing and resizing change the engine's own state before the game is told, so
 * listeners read the new values.
 */
#include "engine/Engine.h"

#include "engine/Assets/AssetStore.h"
#include "engine/Assets/DataFile.h"
#include "engine/Canvas/Pointers.h"
#include "engine/Input/Input.h"
#include "engine/Localization/Localization.h"
#include "engine/Physics/Physics.h"
#include "engine/Platform/Files.h"
#include "engine/Platform/HttpClient.h"
#include "engine/Platform/Preferences.h"
#include "engine/Platform/Shell.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Scene/Scene.h"
#include "engine/Tasks/TaskScheduler.h"
#include "engine/Text/Font.h"
#include "engine/Text/GlyphCache.h"
#include "engine/Tweens/Tweens.h"

#include <utility>

namespace Loom {
namespace {

std::unique_ptr<DataFile> LoadSettings(AssetStore& assets, const std::string& playerFile) {
    auto settings = std::make_unique<DataFile>(assets.File("settings"));
    if (!playerFile.empty()) {
        const DataFile overlay = DataFile::Load(playerFile, playerFile);
        // The shipped values are known to be sound, so a fault is blamed on the player's file.
        settings->Name = overlay.Name;
        // Objects merge key by key, while arrays and plain values are replaced whole and a null
        // removes its key. Laying {"a":{"y":3}} over {"a":{"x":1,"y":2}} gives x 1 and y 3.
        settings->Root.merge_patch(overlay.Root);
    }
    return settings;
}

} // namespace

// The complemented seed gives the visual generator a seed that always differs from the game's, yet
// follows from it.
Engine::Engine(EngineSetup setup)
    : _setup(std::move(setup)), _random(_setup.Seed), _visualRandom(~_setup.Seed), _log(_setup.IsLogEchoed),
      _lastFrameSeconds(_setup.Clock->Seconds()) {
    _assets = std::make_unique<AssetStore>(*this, _setup.AssetDirs);
    _settings = LoadSettings(*_assets, _setup.SettingsFile);
    _input = std::make_unique<Loom::Input>(*this, _setup.InputSource);
    _localization = std::make_unique<Loom::Localization>(*_assets, Locale{_setup.Device.Locale});
    // The preferences file lies in this folder, so the folder comes first.
    CreateFolder(_setup.DataDir);
    _prefs = std::make_unique<Preferences>(_setup.DataDir + "/prefs.json", _log);
    _http = std::make_unique<HttpClient>();
    _shell = std::make_unique<Loom::Shell>(*this, _setup.Opener);
    _tasks = std::make_unique<TaskScheduler>(_time, _log);
    _tweens = std::make_unique<Loom::Tweens>(_log);
    _physics = std::make_unique<Loom::Physics>(_log);
    _render = std::make_unique<RenderSystem>(*this);
    _font = std::make_unique<Loom::Font>(*_assets);
    _glyphs = std::make_unique<GlyphCache>(*_font, _render->Glyphs());
    _pointers = std::make_unique<Loom::Pointers>(*this);
    _scene = std::make_unique<Loom::Scene>(*this);
}

Engine::~Engine() {
    _tasks->StopAll();
    _scene->Shutdown();
    _log.Guard([this] { EvShutdown.Raise(); });
    // Saved last, to include what the scene or the listeners changed while shutting down.
    _prefs->Save();
}

void Engine::RunFrame() {
    const double now = Clock().Seconds();
    // Taken in paused frames too, so the frame that resumes counts only the time since the last
    // poll, not the whole pause.
    const double elapsed = now - std::exchange(_lastFrameSeconds, now);
    _input->BeginFrame();
    // Checked after the input, which may have just paused or resumed the engine; either takes
    // effect in this very frame.
    if (_isPaused)
        return;
    _time.BeginFrame(elapsed);
    _render->DropOldDebugLines();

    _physics->Update(_time.Delta());
    // Ahead of tasks and scene, so both see in the same frame what the handlers did.
    _pointers->Dispatch();
    _tasks->Update();
    _scene->Update();
    _tweens->Update(_time.Delta());
    _scene->Animate();
    _scene->RemoveDestroyed();
    if (_setup.Renderer)
        _render->Draw(*_setup.Renderer);
}

void Engine::SetPaused(bool isPaused) {
    // Repeated calls end here, so Input can ask to resume at every press without notifying the
    // game again.
    if (std::exchange(_isPaused, isPaused) == isPaused)
        return;
    if (isPaused)
        _input->CancelTouches();
    _scene->NotifyPause(isPaused);
    // After the notification, so that preferences the game sets in answer to it are saved as well.
    if (isPaused)
        _prefs->Save();
}

void Engine::ResizeScreen(int width, int height) {
    Loom::Device& device = _setup.Device;
    if (device.ScreenWidth == width && device.ScreenHeight == height)
        return;
    device.ScreenWidth = width;
    device.ScreenHeight = height;
    // A square screen counts as portrait: 1280 by 720 is landscape, 720 by 720 is not.
    device.Orientation = width > height ? EOrientation::LandscapeLeft : EOrientation::Portrait;
    _log.Guard([this] { EvScreenResized.Raise(); });
}

DataNode Engine::Settings() const {
    return DataNode(*_settings, *_assets);
}

} // namespace Loom

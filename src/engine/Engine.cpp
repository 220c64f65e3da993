#include "engine/Engine.h"

#include "engine/Assets/AssetStore.h"
#include "engine/Assets/DataFile.h"
#include "engine/Input/Input.h"
#include "engine/Scene/Scene.h"

#include <utility>

namespace Loom {
namespace {

std::unique_ptr<DataFile> LoadSettings(AssetStore& assets, const std::string& playerFile) {
    auto settings = std::make_unique<DataFile>(assets.File("settings"));
    if (!playerFile.empty()) {
        const DataFile overlay = DataFile::Load(playerFile, playerFile);
        // The shipped values are known to be sound, so a fault is blamed on the player's file.
        settings->Name = overlay.Name;
        settings->Root.merge_patch(overlay.Root);
    }
    return settings;
}

} // namespace

Engine::Engine(EngineSetup setup)
    : _setup(std::move(setup)), _random(_setup.Seed), _log(_setup.IsLogEchoed),
      _lastFrameSeconds(_setup.Clock->Seconds()) {
    _assets = std::make_unique<AssetStore>(*this, _setup.AssetDirs);
    _settings = LoadSettings(*_assets, _setup.SettingsFile);
    _input = std::make_unique<Loom::Input>(*this, _setup.InputSource);
    _scene = std::make_unique<Loom::Scene>(*this);
}

Engine::~Engine() {
    _scene->Shutdown();
}

void Engine::RunFrame() {
    const double now = Clock().Seconds();
    const double elapsed = now - std::exchange(_lastFrameSeconds, now);
    _input->BeginFrame();
    if (_isPaused)
        return;
    _time.BeginFrame(elapsed);

    _scene->Update();
    _scene->Animate();
    _scene->RemoveDestroyed();
}

void Engine::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) == isPaused)
        return;
    if (isPaused)
        _input->CancelTouches();
    _scene->NotifyPause(isPaused);
}

DataNode Engine::Settings() const {
    return DataNode(*_settings, *_assets);
}

} // namespace Loom

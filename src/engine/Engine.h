#pragma once

#include "engine/Log.h"
#include "engine/Platform/Clock.h"
#include "engine/Platform/Device.h"
#include "engine/Random.h"
#include "engine/Time.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Loom {

class AssetStore;
class DataNode;
class Font;
class GlyphCache;
class HttpClient;
class IInputSource;
class IOpener;
class IRenderer;
class Input;
class Localization;
class Physics;
class Pointers;
class Preferences;
class RenderSystem;
class Scene;
class Shell;
class TaskScheduler;
class Tweens;
struct DataFile;

/// The outside world, as handed to an Engine. What it points to must outlive the engine.
struct EngineSetup {
    const IClock* Clock = nullptr;
    /// None for an engine that nobody touches.
    IInputSource* InputSource = nullptr;
    /// None for an engine that opens no addresses or files.
    IOpener* Opener = nullptr;
    /// What every frame is drawn through; none for an engine that only computes.
    IRenderer* Renderer = nullptr;
    Loom::Device Device;
    std::uint64_t Seed = 0;
    /// Searched in order, so that an earlier folder can stand in for single files of a later one.
    std::vector<std::string> AssetDirs;
    /// Holds what the game keeps between runs; created when missing.
    std::string DataDir;
    /// A JSON file laid over the shipped settings; none when empty.
    std::string SettingsFile;
    std::string AppVersion;
    bool IsLogEchoed = true;
};

/// Owns the scene and every service of the engine, and runs them a frame at a time.
class Engine : public Core::Trackable {
public:
    explicit Engine(EngineSetup setup);
    ~Engine();

    /// Runs one frame, as long as the clock has moved since the previous one.
    void RunFrame();

    /// Tells the game that it goes into the background, or is back. While it is paused, frames only poll for input.
    void SetPaused(bool isPaused);
    bool IsPaused() const { return _isPaused; }

    /// For the platform layer: gives the device's screen another size and orientation, and raises EvScreenResized.
    void ResizeScreen(int width, int height);
    Core::Event<> EvScreenResized;

    /// Frames a second that the platform layer aims for.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }

    const std::string& DataDir() const { return _setup.DataDir; }
    /// Why the latest save of the game failed; none before the first, and after one that succeeded. The game's save
    /// tells it here, so that the platform layer can say so when the program ends.
    const std::optional<std::string>& SaveFailure() const { return _saveFailure; }
    void SetSaveFailure(std::optional<std::string> failure) { _saveFailure = std::move(failure); }
    const std::string& AppVersion() const { return _setup.AppVersion; }
    /// The shipped settings with the player's laid over them.
    DataNode Settings() const;

    const IClock& Clock() const { return *_setup.Clock; }
    Loom::Device& Device() { return _setup.Device; }
    Loom::Time& Time() { return _time; }
    Loom::Random& Random() { return _random; }
    /// For what only shows, so that effects never change the course of the game.
    Loom::Random& VisualRandom() { return _visualRandom; }
    Loom::Log& Log() { return _log; }
    AssetStore& Assets() { return *_assets; }
    Loom::Input& Input() { return *_input; }
    Loom::Localization& Localization() { return *_localization; }
    Preferences& Prefs() { return *_prefs; }
    HttpClient& Http() { return *_http; }
    Loom::Shell& Shell() { return *_shell; }
    TaskScheduler& Tasks() { return *_tasks; }
    Loom::Tweens& Tweens() { return *_tweens; }
    Loom::Physics& Physics() { return *_physics; }
    RenderSystem& Render() { return *_render; }
    Loom::Font& Font() { return *_font; }
    GlyphCache& Glyphs() { return *_glyphs; }
    Loom::Pointers& Pointers() { return *_pointers; }
    Loom::Scene& Scene() { return *_scene; }

    /// Raised at shutdown, when the scene is gone and the services still work: for what outlives the engine.
    Core::Event<> EvShutdown;

private:
    EngineSetup _setup;
    Loom::Time _time;
    Loom::Random _random;
    Loom::Random _visualRandom;
    Loom::Log _log;
    double _lastFrameSeconds;
    int _targetFrameRate = 30;
    bool _isPaused = false;
    std::optional<std::string> _saveFailure;

    // In the order they are built: each may use those above it for its whole life.
    std::unique_ptr<AssetStore> _assets;
    std::unique_ptr<DataFile> _settings;
    std::unique_ptr<Loom::Input> _input;
    std::unique_ptr<Loom::Localization> _localization;
    std::unique_ptr<Preferences> _prefs;
    std::unique_ptr<HttpClient> _http;
    std::unique_ptr<Loom::Shell> _shell;
    std::unique_ptr<TaskScheduler> _tasks;
    std::unique_ptr<Loom::Tweens> _tweens;
    std::unique_ptr<Loom::Physics> _physics;
    std::unique_ptr<RenderSystem> _render;
    std::unique_ptr<Loom::Font> _font;
    std::unique_ptr<GlyphCache> _glyphs;
    std::unique_ptr<Loom::Pointers> _pointers;
    std::unique_ptr<Loom::Scene> _scene;
};

} // namespace Loom

/*
 * Launches the real game in a test engine, restarts it from edited saves, and looks up its
 * objects, texts, logs and events. The constructor fills in the engine's set-up and restarts to
 * apply it; Boot then loads the scene, and Launch also steps until the splash is gone. Each boot
 * replaces the game context that the other methods go through, so references into the game must
 * not be kept across a relaunch. The collected logs do carry over.
 */
#include "support/game/GameDriver.h"

#include "Game/Scripts/Globals/Logging.h"
#include "Game/Scripts/UI/Splashes/UiLoadingSplash.h"
#include "Game/Scripts/UI/Splashes/UiPrivacyPolicySplash.h"
#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/CanvasRect.h"
#include "engine/Platform/Preferences.h"
#include "engine/Render/Camera.h"
#include "engine/Text/TextLabel.h"
#include "quorsaves/QuorSaver.h"
#include "uikit/Display/DisplayHandler.h"

#include <sstream>

namespace Game {
namespace {

// Climbs through the parents, so an element deep inside a screen-space canvas counts, even if a
// nearer canvas isn't screen-space.
bool IsOnScreenCanvas(const SceneObject& object) {
    const Canvas* canvas = object.FindComponent<Canvas>();
    return (canvas && canvas->IsScreenSpace()) || (object.Parent() && IsOnScreenCanvas(*object.Parent()));
}

} // namespace

// The equals sign is part of the match, so "mins" finds "mins=20" but not "mins_total=5". The
// value starts after it, at index 5 here.
std::string SentEvent::Param(std::string_view name) const {
    std::istringstream params(Params);
    for (std::string param; params >> param;)
        if (param.starts_with(fmt::format("{}=", name)))
            return param.substr(name.size() + 1);
    throw KeyError("the event {} has no \"{}\" among {}", Name, name, Params);
}

GameDriver::GameDriver(GameOptions options) : _options(std::move(options)) {
    // Doubled braces print as single ones. The comma is added only when there are extra settings,
    // which keeps the JSON valid without them.
    const std::string settings =
        fmt::format(R"({{"GameSettings": {{"IsSkipTutorial": {}, "IsQA": {}}},
        "ModulesSettings": {{"IsAnalyticsDummyOn": true}}{}{}}})",
                    !_options.IsTutorialOn, _options.IsQA, _options.Settings.empty() ? "" : ", ", _options.Settings);
    Setup.SettingsFile = Dir.Write("settings.json", settings);
    Setup.Seed = _options.Seed;
    Setup.Device = _options.Device;
    // The fixtures go in just before the last folder, so the list must already have one.
    if (!_options.IsShippedContent)
        Setup.AssetDirs.insert(Setup.AssetDirs.end() - 1, DOLLFORGE_FIXTURES_DIR);
    // The base class built its engine before Setup was filled in here; this one takes the
    // settings, seed and folders.
    Restart();
    if (_options.IsLaunched)
        Launch();
}

void GameDriver::Boot() {
    // Consent is stored before the scene loads, so that the game finds it from its start.
    if (_options.IsConsentGiven)
        (*this)->Prefs().SetInt(UiPrivacyPolicySplash::PpKey, 1);
    _ctx = (*this)->Scene().Load("main").FindInChildren<GameCtx>();
    QuorLogger::EvLog.Subscribe([this](const QuorDebugConsole::LogItem& log) { _logs.push_back(log); });
}

void GameDriver::Launch() {
    // Only exceptions beyond this count fail the launch, so those of an earlier run don't.
    const std::size_t exceptionsBefore = Logged(ELogSeverity::Exception).size();
    Boot();
    const SceneObject& splash = (*this)->Scene().Find<UiLoadingSplash>()->GetObject();
    if (!WaitUntil([&] { return !splash.IsActive(); }) || Logged(ELogSeverity::Exception).size() > exceptionsBefore)
        throw Exception("the game did not start: {}", Exceptions());
}

void GameDriver::PauseAndResume() {
    (*this)->SetPaused(true);
    (*this)->SetPaused(false);
}

void GameDriver::Relaunch() {
    (*this)->SetPaused(true);
    Restart();
    Launch();
}

void GameDriver::RelaunchWith(const std::function<void(ModelGame&)>& edit) {
    (*this)->SetPaused(true);
    // A copy, as the restart destroys the game that owns the original. The pause above has brought
    // its snapshots up to date.
    ModelsCtx model = Ctx().Models();
    edit(model.Game.value());
    Restart();
    // Goes between the restart and the launch: the save is written through the new engine, and
    // must be there before the game loads.
    WriteSave(model);
    Launch();
}

void GameDriver::WriteSave(const ModelsCtx& model) {
    QuorSaves::QuorSaver(**this).SaveMain(model);
}

const ModelGame& GameDriver::Snapshot() {
    Ctx().SaveEcsToModel();
    return Model();
}

SceneObject& GameDriver::Object(std::string_view path) const {
    SceneObject* object = (*this)->Scene().Root().Find(path);
    if (!object)
        throw KeyError("the scene has no \"{}\"", path);
    return *object;
}

const std::string& GameDriver::Text(std::string_view path) const {
    return Ref<TextLabel>(Object(path).FindInChildren<TextLabel>())->Text();
}

Vector2 GameDriver::ToScreen(Vector2 worldPos) const {
    return Ctx().DisplayHandler().MainCamera().WorldToScreen(worldPos);
}

Vector2 GameDriver::ScreenPos(const SceneObject& object) const {
    const CanvasRect* rect = object.FindComponent<CanvasRect>();
    // An interface element's position need not be its middle, so its bounds are used. On a screen
    // canvas these are pixels already; anything else goes through the camera.
    const Vector2 pos = rect ? rect->WorldBounds().Center() : object.Position();
    return IsOnScreenCanvas(object) ? pos : ToScreen(pos);
}

bool GameDriver::IsInView(Vector2 screenPos) const {
    constexpr float topPanelHeightPerWidth = 0.18f;
    Rect view = Ctx().DisplayHandler().MainCamera().PixelRect();
    // Screen y counts from the bottom, so a lower height cuts off the top: a view of 1000 by 2000
    // pixels loses 180 and ends at 1820.
    view.Height -= view.Width * topPanelHeightPerWidth;
    return view.Contains(screenPos);
}

void GameDriver::TapOn(const SceneObject& object) {
    Tap(ScreenPos(object));
}

std::vector<std::string> GameDriver::Logs(std::string_view tag) const {
    std::vector<std::string> messages;
    for (const QuorDebugConsole::LogItem& log : _logs)
        if (log.Tag == tag)
            messages.push_back(log.Msg);
    return messages;
}

// Parses the dummy back end's messages: the name follows the prefix on the first line, and each
// further line is a parameter, so "mins: 20" becomes "mins=20". Lines that start with "event_" are
// dropped. Any other line must contain a colon and a space, or replace throws.
std::vector<SentEvent> GameDriver::SentEvents(std::string_view name) const {
    constexpr std::string_view prefix = "[Dummy] Event ";
    std::vector<SentEvent> events;
    for (const std::string& message : Logs("Analytics")) {
        if (!message.starts_with(prefix))
            continue;
        std::istringstream lines(message.substr(prefix.size()));
        SentEvent event;
        std::getline(lines, event.Name);
        for (std::string line; std::getline(lines, line);)
            if (!line.starts_with("event_"))
                event.Params += (event.Params.empty() ? "" : " ") + line.replace(line.find(": "), 2, "=");
        if (name.empty() || event.Name == name)
            events.push_back(std::move(event));
    }
    return events;
}

} // namespace Game

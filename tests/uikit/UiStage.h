/*
 * Builds a scene from JSON for widget tests and compares canvas points within a tolerance. The
 * constructor loads the scene and runs the display handler's start routine to its end, so a test
 * sees fitted sizes from its first line. Tests then look objects up by name under the loaded root,
 * and the destructor fails a test that left an exception collected.
 */
#pragma once

#include "engine/Canvas/CanvasRect.h"
#include "engine/Scene/ComponentType.h"
#include "support/TestEngine.h"
#include "uikit/Display/DisplayHandler.h"

#include <gmock/gmock.h>

namespace PelluxUiKit {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return Core::Distance(arg, Core::Vector2(x, y)) < 0.05f;
}

/// An engine with two cameras, a screen canvas that holds the given objects, and a display handler that has fitted
/// them. On the default device the canvas is 1080 by 1920, two units to a pixel.
class UiStage : public Testing::TestEngine {
public:
    explicit UiStage(std::string_view objects, const Loom::Device& device = {})
        : TestEngine([&](Loom::EngineSetup& setup) { setup.Device = device; }) {
        // The objects are spliced into the canvas's list of children, so they have to be JSON
        // objects parted by commas.
        _root = Load(R"({
            "DisplayHandler": {"_mainCamera": "camera", "_backCamera": "bars", "_mainCanvasRT": "canvas",
                               "_safeAreaTopOffset": 10, "_safeAreaBotOffset": -20},
            "children": [
                {"name": "bars", "Camera": {"_depth": -1, "_isWorldShown": false}},
                {"name": "camera", "Camera": {"_clearColor": "#f0d8a8"},
                 "DisplayItemCamera": {"_minSize": 9.6, "_maxSize": 12}},
                {"name": "canvas", "Canvas": {"_isScreenSpace": true}, "CanvasRect": {}, "CanvasHitTester": {},
                 "children": [)" +
                     std::string(objects) + "]}]}");
        // Sizes read before this routine ends could be unfitted. GoogleTest's ASSERT macros can't
        // be used in a constructor, so a timeout is reported and the test goes on.
        const Loom::TaskHandle init = Display().StartRoutine(Display().CrInit());
        EXPECT_TRUE(WaitUntil([&] { return !init.IsRunning(); }));
    }

    ~UiStage() { EXPECT_EQ(Exceptions(), ""); }

    DisplayHandler& Display() const { return _root->GetComponent<DisplayHandler>(); }
    Loom::SceneObject& Object(std::string_view name) const { return *Core::Ref(_root->Find(name)); }
    Loom::CanvasRect& Rt(std::string_view name) const { return Get<Loom::CanvasRect>(name); }

    template <class T>
    T& Get(std::string_view name) const {
        return Object(name).GetComponent<T>();
    }

private:
    Core::Ref<Loom::SceneObject> _root;
};

} // namespace PelluxUiKit

#include "Game/Scripts/Globals/Debugging/QAFpsCounter.h"

#include "engine/Scene/ComponentType.h"
#include "engine/Text/TextLabel.h"
#include "engine/Time.h"

#include <cmath>

namespace Game {
namespace {

constexpr float SlowFps = 55;

} // namespace

LOOM_COMPONENT(QAFpsCounter)

void QAFpsCounter::OnUpdate() {
    const float dt = GetTime().UnscaledDelta();
    // A frame that took no time, as the first after a pause may, has no rate.
    if (dt <= 0)
        return;
    At(_dts, _index) = dt;
    _index = (_index + 1) % Count(_dts);
    if (_index == 0)
        Show();
}

void QAFpsCounter::Show() {
    float fpsSum = 0;
    float slowCount = 0;
    for (const float dt : _dts) {
        fpsSum += 1 / dt;
        slowCount += 1 / dt < SlowFps;
    }
    _text->SetText(fmt::format("{} <color=red>{}%</color>", std::lrint(fpsSum / Count(_dts)),
                               std::lrint(slowCount * 100 / Count(_dts))));
}

} // namespace Game

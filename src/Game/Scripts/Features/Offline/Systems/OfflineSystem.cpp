/*
 * Asks the offline manager each frame for time spent away, then logs it and sends it on as
 * OfflineSecsEv.
 */
#include "Game/Scripts/Features/Offline/Systems/OfflineSystem.h"

#include "Game/Scripts/Globals/Logging.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "modules/Offline/OfflineManager.h"

namespace Game {

void OfflineSystem::Init(IQuorSystemsInitData& initData) {
    _offlineManager = &initData.As<ICtxForSystems>().OfflineManager();
}

void OfflineSystem::Run() {
    const std::optional<float> secs = _offlineManager->TryPopOfflineSecs();
    // An empty result sends nothing, and the next frame asks again.
    if (!secs)
        return;
    QuorLogger::Info(QA::ELogTag::Offline, fmt::format("{} at offline", *secs));
    _offlinePassedSecsEv.Add().Set(*secs);
}

} // namespace Game

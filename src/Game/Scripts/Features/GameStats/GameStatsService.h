#pragma once

#include "Game/Scripts/Globals/ESource.h"
#include "Game/Scripts/Models/ModelsCtx.h"
#include "quorframework/Quor.h"

namespace Game {

/// The time played since the game was installed, and the time and money of the wave now being fought.
class GameStatsService final : public QuorServiceBase {
public:
    float SecsInGameFromInstall() const { return _model->SecsInGameFromInstall; }
    /// Play time and time away together.
    float SecsInRealFromInstall() const { return _model->SecsInRealFromInstall; }
    /// The same in whole minutes, rounded down.
    int MinsInGameFromInstall() const;
    int MinsInRealFromInstall() const;

    /// Since the last passed wave, also across a change of location.
    float SecsInGameFromWaveStart() const { return _model->SecsInGameFromWaveStart; }
    float EarnedMsFromWaveStart() const { return _model->EarnedMsFromWaveStart; }

    void AddInGameSecs(float secs);
    void AddOfflineSecs(float secs);
    /// Spending counts against it, and every source alike.
    void AddEarnedMs(float ms, ESource source);
    void ResetWaveStats();

private:
    void InitImpl(IQuorServicesInitData& initData, IQuorServicesContext& services) override;

    ModelGameStats* _model = nullptr;
    // What each saved total is too coarse to hold. Without it, a total of six days would no longer notice a frame.
    double _inGameRemainder = 0;
    double _inRealRemainder = 0;
    double _inWaveRemainder = 0;

    QUOR_SERVICE(GameStatsService)
};

} // namespace Game

/*
 * Adds up play time, time away and wave money in the stats model. Each time total is a float with
 * a double remainder beside it, which lives in memory only.
 */
#include "Game/Scripts/Features/GameStats/GameStatsService.h"

#include "Game/Scripts/Startup/ICtx.h"

#include <cmath>
#include <limits>

namespace Game {
namespace {

// Near 524288 seconds floats lie 0.0625 apart, so a frame of 0.016 is lost in rounding. It is
// carried over instead, and the second such frame moves the total.
void AddSecs(float& total, double& remainder, float secs) {
    const double exact = total + remainder + secs;
    total = static_cast<float>(exact);
    remainder = exact - total;
}

int ToMins(float secs) {
    // Time away comes from outside the game, and may be more minutes than an int holds.
    constexpr double limit = std::numeric_limits<int>::max();
    // Casting a double beyond int's range is undefined, hence the clamp; 119 seconds give 1.
    return static_cast<int>(std::fmin(std::fmax(secs / 60., -limit), limit));
}

} // namespace

void GameStatsService::InitImpl(IQuorServicesInitData& initData, IQuorServicesContext&) {
    _model = &initData.As<ICtxForServices>().Models().Stats.value();
}

int GameStatsService::MinsInGameFromInstall() const {
    return ToMins(SecsInGameFromInstall());
}

int GameStatsService::MinsInRealFromInstall() const {
    return ToMins(SecsInRealFromInstall());
}

void GameStatsService::AddInGameSecs(float secs) {
    AddSecs(_model->SecsInGameFromInstall, _inGameRemainder, secs);
    AddSecs(_model->SecsInRealFromInstall, _inRealRemainder, secs);
    AddSecs(_model->SecsInGameFromWaveStart, _inWaveRemainder, secs);
}

void GameStatsService::AddOfflineSecs(float secs) {
    AddSecs(_model->SecsInRealFromInstall, _inRealRemainder, secs);
}

void GameStatsService::AddEarnedMs(float ms, ESource) {
    _model->EarnedMsFromWaveStart += ms;
}

void GameStatsService::ResetWaveStats() {
    _model->SecsInGameFromWaveStart = 0;
    _model->EarnedMsFromWaveStart = 0;
    // Otherwise the old wave's remainder would count towards the new one.
    _inWaveRemainder = 0;
}

} // namespace Game

/*
 * Shows three bars and their points as a window on the waves around the present one. SetWave picks
 * one of three layouts, for the first wave, a middle one or the last, and sets the bars that stay
 * fixed. SetProgress then fills the one bar that runs during the wave, so its flags must name the
 * same case that SetWave chose.
 */
#include "Game/Scripts/World/Battle/WorldLocBattleProgress.h"

#include "engine/Scene/ComponentType.h"
#include "uikit/ProgressBar/UiProgressBar.h"

namespace Game {

LOOM_COMPONENT(WorldLocBattleProgress)

void WorldLocBattleProgress::SetWave(int waveIdx, int lastWaveIdx) {
    if (waveIdx == 1) {
        SetPoint(0, 2, false);
        SetPoint(1, 3, false);
        SetPoint(2, lastWaveIdx, false);
        SetLastPointAsCamp(false);
        // Bar 2 needs no reset here, because SetLastPointAsCamp(false) has hidden it.
        SetBar(1, 0);
        ShowPointer(0);
    } else if (waveIdx < lastWaveIdx) {
        // Wave 3 of 6 shows points 3, 4 and 6 with dots before the last. Wave 4 of 5 shows 4 and
        // 5, and then the camp.
        const bool isCampInSight = waveIdx + 1 == lastWaveIdx;
        SetPoint(0, waveIdx, true);
        SetPoint(1, waveIdx + 1, false);
        SetPoint(2, lastWaveIdx, false);
        SetLastPointAsCamp(isCampInSight);
        SetBar(0, 1);
        SetBar(2, 0);
        ShowPointer(1);
    } else {
        SetPoint(0, waveIdx - 1, true);
        SetPoint(1, waveIdx, true);
        // Point 2 gets no number, since the camp takes its place.
        SetLastPointAsCamp(true);
        SetBar(0, 1);
        SetBar(1, 1);
        ShowPointer(2);
    }
}

void WorldLocBattleProgress::SetProgress(float progress, bool isFirstWave, bool isLastWave) {
    // The first wave wins over the last if both flags are set, in step with the order of the cases
    // in SetWave.
    SetBar(isFirstWave ? 0 : isLastWave ? 2 : 1, progress);
}

void WorldLocBattleProgress::SetPoint(int pointIdx, int wave, bool isPassed) {
    const PointGroup& point = At(_points, pointIdx);
    point.Img->SetSprite(isPassed ? _pointSpritePassed : _pointSpriteNext);
    point.Text->SetText(std::to_string(wave));
}

void WorldLocBattleProgress::SetLastPointAsCamp(bool isCamp) {
    At(_points, 2).Img->GetObject().SetActive(!isCamp);
    _lastBarDotsGO->SetActive(!isCamp);
    _lastPointCampGO->SetActive(isCamp);
    At(_bars, 2)->GetObject().SetActive(isCamp);
}

void WorldLocBattleProgress::SetBar(int barIdx, float progress) {
    At(_bars, barIdx)->SetWithoutAnim(progress);
}

void WorldLocBattleProgress::ShowPointer(int barIdx) {
    for (int i = 0; i < Count(_barsPointers); ++i)
        _barsPointers[i]->SetActive(i == barIdx);
}

} // namespace Game

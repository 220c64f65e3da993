#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Canvas/CanvasImage.h"
#include "engine/Text/TextLabel.h"

namespace PelluxUiKit {
class UiProgressBar;
}

namespace Game {

/// The road to the camp: three bars, each with a point after it, that show the waves around the present one.
class WorldLocBattleProgress final : public Component {
public:
    struct PointGroup {
        Ref<CanvasImage> Img;
        Ref<TextLabel> Text;

        CORE_FIELDS(PointGroup, Img, Text)
    };

    /// Lays the road out for a wave. The bar that fills during it is left to SetProgress.
    void SetWave(int waveIdx, int lastWaveIdx);
    void SetProgress(float progress, bool isFirstWave, bool isLastWave);

private:
    void SetPoint(int pointIdx, int wave, bool isPassed);
    void SetLastPointAsCamp(bool isCamp);
    void SetBar(int barIdx, float progress);
    void ShowPointer(int barIdx);

    Asset<Sprite> _pointSpriteNext;
    Asset<Sprite> _pointSpritePassed;
    std::vector<Ref<UiProgressBar>> _bars;
    std::vector<Ref<SceneObject>> _barsPointers;
    std::vector<PointGroup> _points;
    /// Stands for the waves left out while the last point is a number.
    Ref<SceneObject> _lastBarDotsGO;
    Ref<SceneObject> _lastPointCampGO;

    CORE_FIELDS(WorldLocBattleProgress, _pointSpriteNext, _pointSpritePassed, _bars, _barsPointers, _points,
                _lastBarDotsGO, _lastPointCampGO)
};

} // namespace Game

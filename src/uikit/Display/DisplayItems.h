#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Scene/Component.h"

namespace PelluxUiKit {

/// Fits one property of its object to the screen. It is authored for two reference screens, A and B, which are 1080
/// pixels wide and differ in height; screens between them get a blend, screens beyond them the nearer value.
class DisplayItemBase : public Loom::Component {
public:
    /// `ratio` is the width of the picture by its height; the safe offsets are canvas units.
    virtual void Align(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) = 0;

protected:
    static constexpr float ReferenceWidth = 1080;
    /// 9:16 and 9:20.
    static constexpr float DefaultHeightA = 1920;
    static constexpr float DefaultHeightB = 2400;

    /// 0 on a screen shaped like A, 1 on one shaped like B. Equal heights are an ArgumentError.
    static float GetRatioT(float ratio, float screenHeightA, float screenHeightB);
};

/// A display item that blends one length.
class DisplayItemSized : public DisplayItemBase {
protected:
    float SizeFor(float ratio) const;

private:
    float _screenHeightForSizeA = DefaultHeightA;
    float _sizeA = 0;
    float _screenHeightForSizeB = DefaultHeightB;
    float _sizeB = 0;

    CORE_FIELDS(DisplayItemSized, _screenHeightForSizeA, _sizeA, _screenHeightForSizeB, _sizeB)
};

/// Sets the size of the camera on its object.
class DisplayItemCamera final : public DisplayItemSized {
public:
    static constexpr Loom::FormerName FormerNames[] = {{"_minSize", "_sizeA"}, {"_maxSize", "_sizeB"}};

    void Align(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) override;

    CORE_DERIVED_FIELDS(DisplayItemCamera, DisplayItemSized)
};

/// Sets the anchored y, pushed clear of the top or bottom safe offset.
class DisplayItemPosY final : public DisplayItemBase {
public:
    void Align(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) override;

private:
    bool _isFromTop = false;
    bool _isIgnoreSafeArea = false;
    float _screenHeightForPosA = DefaultHeightA;
    float _posA = 0;
    float _screenHeightForPosB = DefaultHeightB;
    float _posB = 0;

    CORE_FIELDS(DisplayItemPosY, _isFromTop, _isIgnoreSafeArea, _screenHeightForPosA, _posA, _screenHeightForPosB,
                _posB)
};

/// Insets the top or bottom edge of a vertically stretched element by the size and that side's safe offset.
class DisplayItemRelativeSize final : public DisplayItemSized {
public:
    void Align(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) override;

private:
    bool _isFromTop = false;

    CORE_DERIVED_FIELDS(DisplayItemRelativeSize, DisplayItemSized, _isFromTop)
};

/// Sets the scale, by the shape of the screen without its safe offsets.
class DisplayItemScale final : public DisplayItemBase {
public:
    void Align(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) override;

private:
    bool _isIgnoreSafeArea = false;
    float _screenHeightForScaleA = DefaultHeightA;
    Core::Vector2 _scaleA{1, 1};
    float _screenHeightForScaleB = DefaultHeightB;
    Core::Vector2 _scaleB{1, 1};

    CORE_FIELDS(DisplayItemScale, _isIgnoreSafeArea, _screenHeightForScaleA, _scaleA, _screenHeightForScaleB, _scaleB)
};

/// Sets the height, grown by the top or bottom safe offset.
class DisplayItemSizeY final : public DisplayItemSized {
public:
    void Align(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) override;

private:
    bool _isFromTop = false;

    CORE_DERIVED_FIELDS(DisplayItemSizeY, DisplayItemSized, _isFromTop)
};

} // namespace PelluxUiKit

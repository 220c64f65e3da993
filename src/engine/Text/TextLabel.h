#pragma once

#include "engine/Canvas/CanvasElement.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Text/TextLayout.h"

namespace Loom {

enum class ETextAlign { Left, Center, Right };
CORE_ENUM(ETextAlign, Left, Center, Right)

enum class ETextVerticalAlign { Top, Middle, Bottom };
CORE_ENUM(ETextVerticalAlign, Top, Middle, Bottom)

/// Shows UTF-8 text, with the tags of ParseRichText, in its rectangle. What doesn't fit runs over the edges that the
/// text is not aligned to. Nothing is laid out before it is drawn or measured, and measuring needs no renderer.
class TextLabel final : public CanvasElement {
public:
    TextLabel() : CanvasElement(false) {}

    /// As it was set, tags included.
    const std::string& Text() const { return _text; }
    /// Costs a comparison when the text is the same. A label authored with a key stops following the locale.
    void SetText(std::string_view text);

    /// The height of an em, in canvas units.
    void SetFontSize(float size);

    /// What the text takes at its full font size when lines break at line feeds only.
    Vector2 PreferredSize() const;
    /// The height that it takes at its full font size, wrapped at the present width of the rectangle.
    float PreferredHeight() const;

    /// The text as it is shown: wrapped, and shrunk to fit.
    const TextLayout& Layout() const;

private:
    struct Pen;

    void OnLoaded() override;
    void Draw(Painter& painter) override;
    void DrawPass(Painter& painter, const Pen& pen) const;

    void ShowLocalized();
    void Store(std::string_view text);
    std::optional<float> WrapWidth() const;
    void Arrange(float scale, std::optional<float> width) const;
    void ShrinkToFit(Vector2 room) const;

    std::string _text;
    /// In place of `_text`: the label shows this string, in whichever locale is selected.
    LocalizedString _key;
    float _fontSize = 40;
    /// A text that doesn't fit its rectangle shrinks, down to this size.
    std::optional<float> _minFontSize;
    ETextAlign _align = ETextAlign::Center;
    ETextVerticalAlign _verticalAlign = ETextVerticalAlign::Middle;
    /// A rectangle with no width never wraps.
    bool _isWrapped = true;
    /// When off, tags are shown as they stand.
    bool _isRich = true;
    float _lineSpacing = 1;
    /// Ems by which every stroke is thickened on each side.
    float _weight = 0.02f;
    /// The outline and the shadow are in canvas units at the full font size, and shrink along with the text.
    float _outlineWidth = 0;
    Color _outlineColor{0, 0, 0, 1};
    Vector2 _shadowOffset{0, 0};
    /// The outline's colour when absent.
    std::optional<Color> _shadowColor;

    mutable TextLayout _layout;
    mutable bool _isParsed = false;
    /// The size of the rectangle that the layout is fit to be shown in, if any.
    mutable std::optional<Vector2> _fittedRoom;

    CORE_DERIVED_FIELDS(TextLabel, CanvasElement, _text, _key, _fontSize, _minFontSize, _align, _verticalAlign,
                        _isWrapped, _isRich, _lineSpacing, _weight, _outlineWidth, _outlineColor, _shadowOffset,
                        _shadowColor)
};

} // namespace Loom

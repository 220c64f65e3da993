#include "engine/Text/TextLabel.h"

#include "engine/Engine.h"
#include "engine/Localization/Localization.h"
#include "engine/Render/Painter.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Text/GlyphCache.h"

#include <algorithm>
#include <utility>

namespace Loom {
namespace {

/// Halvings of the range of sizes that a shrinking text tries.
constexpr int FitSteps = 7;
constexpr float ShadowFadePower = 4;

/// How much of the spare room lies before the text.
float ShareBefore(ETextAlign align) {
    return align == ETextAlign::Left ? 0 : align == ETextAlign::Center ? 0.5f : 1;
}

float ShareBefore(ETextVerticalAlign align) {
    return align == ETextVerticalAlign::Top ? 0 : align == ETextVerticalAlign::Middle ? 0.5f : 1;
}

} // namespace

LOOM_COMPONENT(TextLabel)

/// One coat of the text: its shadow, its outline or the letters themselves.
struct TextLabel::Pen {
    /// Canvas units at the full font size.
    float Thickening = 0;
    Vector2 Offset{0, 0};
    /// The letters' own colours when absent; either way it fades with them.
    std::optional<Color> Ink;
    /// Leaves out what the letters cover.
    bool IsHollow = false;
};

void TextLabel::SetText(std::string_view text) {
    if (_key)
        _key = {};
    Store(text);
}

void TextLabel::SetFontSize(float size) {
    if (std::exchange(_fontSize, size) != size)
        _isParsed = false;
}

Vector2 TextLabel::PreferredSize() const {
    Arrange(1, std::nullopt);
    return _layout.Size();
}

float TextLabel::PreferredHeight() const {
    Arrange(1, WrapWidth());
    return _layout.Size().y;
}

const TextLayout& TextLabel::Layout() const {
    const Vector2 room = GetRect().Size();
    if (!_isParsed || _fittedRoom != room) {
        Arrange(1, WrapWidth());
        if (_minFontSize && *_minFontSize < _fontSize && !_layout.Fits(room))
            ShrinkToFit(room);
        _fittedRoom = room;
    }
    return _layout;
}

void TextLabel::OnLoaded() {
    CanvasElement::OnLoaded();
    if (!_key)
        return;
    ShowLocalized();
    GetEngine().Localization().EvChanged.Subscribe(*this, [this] { ShowLocalized(); });
}

void TextLabel::Draw(Painter& painter) {
    if (_text.empty() || Alpha() <= 0)
        return;
    // Each coat goes on all letters before the next, so that no outline covers a neighbouring letter.
    // Through fading letters the coats below would show, so the shadow goes early and the outline is only a rim.
    const float opacity = Clamp01(Alpha() * painter.Alpha());
    if (_shadowOffset != Vector2()) {
        const Color shadow = _shadowColor.value_or(_outlineColor);
        DrawPass(painter,
                 {_outlineWidth, _shadowOffset, shadow.WithAlpha(shadow.A * std::pow(opacity, ShadowFadePower))});
    }
    if (_outlineWidth > 0)
        DrawPass(painter, {_outlineWidth, {}, _outlineColor, opacity < 1});
    DrawPass(painter, {});
}

void TextLabel::DrawPass(Painter& painter, const Pen& pen) const {
    const TextLayout& layout = Layout();
    const Rect& rect = GetRect().LocalRect();
    const Affine& toWorld = GetObject().ToWorld();
    const Affine toScreen = painter.ToScreen() * toWorld;
    const float pixelsPerUnit = std::max(Length(toScreen.AxisX), Length(toScreen.AxisY));
    const Vector2 offset = pen.Offset * layout.Scale();
    const float top = rect.Max().y - (rect.Height - layout.Size().y) * ShareBefore(_verticalAlign) + offset.y;
    GlyphCache& glyphs = GetEngine().Glyphs();

    for (const TextLayout::Line& line : layout.Lines()) {
        const float left = rect.X + (rect.Width - line.Width) * ShareBefore(_align) + offset.x;
        // Accents, tails and outlines reach out of a line, but by less than half its height.
        const float reach = (line.Bottom - line.Top) / 2;
        if (!painter.IsVisible(toWorld, Rect::FromCorners(Vector2(left, top - line.Bottom) - reach,
                                                          Vector2(left + line.Width, top - line.Top) + reach)))
            continue;

        for (std::size_t i = line.First; i < line.End; ++i) {
            const StyledChar& styled = layout.Chars()[i];
            const float size = styled.Size * layout.Scale();
            auto cut = GlyphCache::Cut::For(size * pixelsPerUnit, _weight + pen.Thickening / styled.Size);
            if (pen.IsHollow)
                cut.Hollow = GlyphCache::Cut::For(size * pixelsPerUnit, _weight).Thickening;
            const GlyphCache::Glyph glyph = glyphs.Get(styled.Code, cut);
            if (glyph.Box.Width == 0)
                continue;

            const Vector2 origin(left + layout.OffsetOf(i) + _weight * size, top - line.Baseline);
            const Color own = styled.Color ? styled.Color->WithAlpha(styled.Color->A * Alpha()) : GetColor();
            painter.DrawGlyph(glyph.Box, toWorld,
                              Rect::FromCorners(origin + glyph.Bounds.Min() * size, origin + glyph.Bounds.Max() * size),
                              pen.Ink ? pen.Ink->WithAlpha(pen.Ink->A * own.A) : own);
        }
    }
}

void TextLabel::ShowLocalized() {
    if (_key)
        Store(_key.Text());
}

void TextLabel::Store(std::string_view text) {
    if (_text == text)
        return;
    _text = text;
    _isParsed = false;
}

std::optional<float> TextLabel::WrapWidth() const {
    const float width = GetRect().Width();
    return _isWrapped && width > 0 ? std::optional(width) : std::nullopt;
}

void TextLabel::Arrange(float scale, std::optional<float> width) const {
    if (!std::exchange(_isParsed, true))
        _layout.SetText(_text, _isRich, _fontSize);
    _fittedRoom.reset();
    _layout.Arrange(GetEngine().Font(), {scale, _weight, _lineSpacing}, width);
}

void TextLabel::ShrinkToFit(Vector2 room) const {
    float fitting = *_minFontSize / _fontSize;
    float tooLarge = 1;
    for (int i = 0; i < FitSteps; ++i) {
        const float scale = (fitting + tooLarge) / 2;
        Arrange(scale, WrapWidth());
        (_layout.Fits(room) ? fitting : tooLarge) = scale;
    }
    Arrange(fitting, WrapWidth());
}

} // namespace Loom

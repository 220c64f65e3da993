#pragma once

#include "engine/Text/DistanceField.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

namespace Loom {

class AssetStore;

/// The form of one character, in ems from its origin on the baseline, y up.
struct GlyphShape {
    /// How far around its ink a shape knows its distance, and so how much it can be thickened.
    static constexpr float Reach = 0.25f;
    static constexpr float PixelsPerEm = 96;

    /// Empty for a character that shows nothing.
    Core::Rect Ink;
    /// The upper left corner of the field.
    Core::Vector2 Corner{};
    DistanceField Field;

    /// To the edge of the ink; negative inside it.
    float DistanceAt(Core::Vector2 point) const {
        return Field.Sample(Core::Vector2(point.x - Corner.x, Corner.y - point.y) * PixelsPerEm) / PixelsPerEm;
    }
};

/// The game's typeface. Its measures are in ems and depend on no screen or renderer.
/// A character that it lacks counts as a question mark.
class Font {
public:
    /// Opens the file, so that one that is missing or damaged stops the start, not every frame that shows a text.
    explicit Font(AssetStore& assets);
    ~Font();

    /// How far the pen moves on after a character.
    float Advance(char32_t code);
    /// What is added to that between two particular characters.
    float Kerning(char32_t left, char32_t right);
    /// The height of a capital letter.
    float CapHeight();

    const GlyphShape& Shape(char32_t code);

private:
    class Face;

    /// Opened very large, because the library measures in whole pixels.
    std::unique_ptr<Face> _measuringFace;
    std::unique_ptr<Face> _drawingFace;
    std::optional<float> _capHeight;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, float> _kernings;
    std::unordered_map<char32_t, GlyphShape> _shapes;
};

} // namespace Loom

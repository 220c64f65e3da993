#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Loom {

enum class EMaterialFloat {
    /// "_FillPhase": from 0, the picture as it is, to 1, its white silhouette. Shows on sprites baked with one.
    FillPhase,
    /// "_FlarePosition": where a slanted band of light lies, from 0 at the left edge to 1 at the right. At -0.5 and
    /// at 1.5 it is out of sight.
    FlarePosition
};

/// The float that is called `name`, or a KeyError.
EMaterialFloat MaterialFloatNamed(std::string_view name);

/// Floats that change how something is drawn. Drawables share one, own a copy, or lay one over another.
class Material {
public:
    /// Nothing for a float that was never set.
    std::optional<float> Float(EMaterialFloat id) const { return _floats[static_cast<std::size_t>(id)]; }
    void SetFloat(EMaterialFloat id, float value) { _floats[static_cast<std::size_t>(id)] = value; }

private:
    std::array<std::optional<float>, 2> _floats;
};

} // namespace Loom

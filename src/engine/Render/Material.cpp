/*
 * Turns a material float's name into its enum value by exact comparison, and throws for any other
 * name.
 */
#include "engine/Render/Material.h"

#include "core/Exception.h"

namespace Loom {

EMaterialFloat MaterialFloatNamed(std::string_view name) {
    if (name == "_FillPhase")
        return EMaterialFloat::FillPhase;
    if (name == "_FlarePosition")
        return EMaterialFloat::FlarePosition;
    throw Core::KeyError("there is no material float \"{}\"", name);
}

} // namespace Loom

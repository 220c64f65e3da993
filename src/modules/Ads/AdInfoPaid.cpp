/*
 * Turns the enum fields of a paid ad into text for reports and logs, with NameOf refusing values
 * that have no name.
 */
#include "modules/Ads/AdInfoPaid.h"

#include "core/Exception.h"

namespace PelluxModules {
namespace {

std::string NameOf(Core::NamedEnum auto value) {
    const std::string_view name = Core::EnumName(value);
    if (name.empty())
        throw Core::ArgumentError("{} is not supported", static_cast<int>(value));
    return std::string(name);
}

} // namespace

// Max is reported under a fixed name that differs from its enumerator; PlayOn goes through NameOf.
std::string AdInfoPaid::GetPlatformName() const {
    return Platform == EPlatform::Max ? "AppLovin" : NameOf(Platform);
}

std::string AdInfoPaid::GetFormatName() const {
    return NameOf(AdFormat);
}

std::string AdInfoPaid::ToString() const {
    return fmt::format("AdInfoPaid. AdIdentifier: {}. Network: {}. Placement: {}, Provider: {}, Platform: {}, "
                       "Revenue: {}",
                       AdIdentifier, Network, Placement, NameOf(Platform), NameOf(AdFormat), Revenue);
}

} // namespace PelluxModules

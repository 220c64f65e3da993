/*
 * Plain data that providers hand to the EvPaid event, with text forms of its enums.
 */
#pragma once

#include "core/Reflection.h"

#include <string>

namespace PelluxModules {

enum class EAdFormat { OfferWall, Audio, Rewarded, Interstitial };
CORE_ENUM(EAdFormat, OfferWall, Audio, Rewarded, Interstitial)

/// One paid showing of an ad.
struct AdInfoPaid {
    enum class EPlatform { Max, PlayOn };
    CORE_NESTED_ENUM(EPlatform, Max, PlayOn)

    std::string AdIdentifier;
    std::string Network;
    std::string Placement;
    // No field tells the currency.
    double Revenue = 0;
    EPlatform Platform = EPlatform::Max;
    // The defaults are valid values, so a format left unset reads as OfferWall.
    EAdFormat AdFormat = EAdFormat::OfferWall;

    std::string GetPlatformName() const;
    std::string GetFormatName() const;
    std::string ToString() const;
};

} // namespace PelluxModules

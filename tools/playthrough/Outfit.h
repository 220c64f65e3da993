#pragma once

#include "playthrough/Sight.h"

namespace Game::Playthrough {

/// An armor and a weapon, by their places in the closet's pickers.
struct Outfit {
    int ArmorIdx = 0;
    int WeaponIdx = 0;
};

/// The strongest open pair that the mines can pay for shortly, leaning to one kind of weapon. When there is none, the
/// pair that they can pay for first.
Outfit ChooseOutfit(const Sight& sight, bool isRangedWanted);

} // namespace Game::Playthrough

/*
 * Scales a fraction to a whole percentage: 0.256 becomes "26%".
 */
#include "modules/Cultures/NumberCulture.h"

#include <cmath>

namespace PelluxModules {

std::string NumberCulture::Percent(float fraction) {
    return std::to_string(std::lround(fraction * 100)) + '%';
}

} // namespace PelluxModules

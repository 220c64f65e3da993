#pragma once

#include <string>

namespace PelluxModules {

/// How numbers are written, whatever the device's region. The program never takes on the system's locale, so decimals
/// have a point everywhere; what is left to settle is here.
struct NumberCulture {
    /// A fraction as a whole percentage, halves rounded away from zero: "50%", "-3%".
    static std::string Percent(float fraction);
};

} // namespace PelluxModules

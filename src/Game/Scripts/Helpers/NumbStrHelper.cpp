/*
 * Formats amounts for display. ToStr picks the path: special values first, then Abbreviate from
 * 1000 up, and below that a whole number or TruncateDouble. The order matters, as an infinite
 * value would never leave the dividing loop in Abbreviate.
 */
#include "Game/Scripts/Helpers/NumbStrHelper.h"

#include "core/Exception.h"

#include <algorithm>
#include <cmath>

namespace Game::NumbStrHelper {
namespace {

// The position is the rank, the power of 1000. The space at the front holds rank 0, so that "k" is
// 1.
constexpr std::string_view RanksCharsShort = " kMBTQSNUD";
/// The capitals that the short ranks leave free.
constexpr std::string_view RanksCharsLong = "ACEFGHIJKLOPRVWXYZ";

std::string WholePart(double value) {
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{:.0f}", std::trunc(value) + 0.);
}

std::string Abbreviate(double value) {
    int rank = 0;
    for (; value >= 1000; value /= 1000)
        ++rank;
    const int whole = static_cast<int>(value);
    // The cap keeps 1999 at "1.99k", where rounding 99.9 would give 100 hundredths. From 100 up
    // one decimal is left, cut from the hundredths: 123456 gives 46 and shows "123.4k".
    const int hundredths = std::min(static_cast<int>(std::nearbyint((value - whole) * 100)), 99);
    return whole < 100 ? fmt::format("{}.{:02}{}", whole, hundredths, GetRankChar(rank))
                       : fmt::format("{}.{}{}", whole, hundredths / 10, GetRankChar(rank));
}

} // namespace

std::string ToStr(double value, bool isRoundSmallToInt, int lessOnePrecision, int aboveOnePrecision) {
    if (std::isnan(value))
        return "?";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    if (value >= 1000)
        return Abbreviate(value);
    if (isRoundSmallToInt)
        return WholePart(value);
    return TruncateDouble(value, value < 1 ? lessOnePrecision : aboveOnePrecision);
}

std::string ToStr(int value) {
    return ToStr(static_cast<double>(value), false);
}

std::string TruncateDouble(double number, int precision) {
    int decimals = std::max(precision, 0);
    const double scale = std::pow(10., decimals);
    const double units = std::nearbyint(number * scale);
    // Scaling can overflow for a huge number or precision; the decimals are then given up.
    if (!std::isfinite(units))
        return WholePart(number);
    // Each zero at the end of the scaled number costs one decimal: 1.5 at precision 2 is 150, then
    // 15, and prints as "1.5".
    for (double rest = units; decimals > 0 && std::fmod(rest, 10) == 0; rest /= 10)
        --decimals;
    return decimals > 0 ? fmt::format("{:.{}f}", units / scale, decimals) : WholePart(units / scale);
}

std::string GetRankChar(int rank) {
    if (rank < Core::Count(RanksCharsShort))
        return {Core::At(RanksCharsShort, rank)};

    const int longRank = rank - Core::Count(RanksCharsShort);
    const int letters = Core::Count(RanksCharsLong);
    if (longRank < letters)
        return {RanksCharsLong[longRank]};
    if (longRank / letters >= letters)
        throw Core::ArgumentError("rank {} is too big", longRank);
    // Pairs start at a `longRank` of 18, where the quotient is already 1, so the first is "Ca" and
    // the last, at 323, is "Zz".
    return {RanksCharsLong[longRank / letters], static_cast<char>(RanksCharsLong[longRank % letters] - 'A' + 'a')};
}

} // namespace Game::NumbStrHelper

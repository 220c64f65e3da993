#pragma once

#include <string>

/// The one form in which amounts are shown to the player: "999", "1.23k", "123.4M". It is the same in every locale.
namespace Game::NumbStrHelper {

/// From 1000 up the value is abbreviated, and never rounds up to the next whole. Below that it is cut to a whole
/// number when `isRoundSmallToInt`, and else rounded to as many decimals as the precision of its range allows.
/// The defaults are those of money, prices and health. What is not finite gives "inf", "-inf" or "?".
std::string ToStr(double value, bool isRoundSmallToInt = true, int lessOnePrecision = 3, int aboveOnePrecision = 2);
std::string ToStr(int value);

/// Rounds to `precision` decimals, halves to even, and drops the zeros at the end.
std::string TruncateDouble(double number, int precision);

/// The suffix of 1000 to the power `rank`: "k", "M", "B" and so on, then the other capitals, then pairs of letters.
std::string GetRankChar(int rank);

} // namespace Game::NumbStrHelper

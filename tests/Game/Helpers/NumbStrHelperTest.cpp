/*
 * Checks how numbers become short texts: a figure with a few digits, then a suffix for its power
 * of a thousand. The first two tests go through ToStr, with and without the flag that drops the
 * decimals of small amounts, and the last one asks GetRankChar for the suffix alone.
 */
#include "Game/Scripts/Helpers/NumbStrHelper.h"

#include "core/Exception.h"

#include <gmock/gmock.h>

#include <limits>

namespace Game::NumbStrHelper {
namespace {

TEST(NumbStrHelper, ShowsAmountsAsThePlayerSeesThem) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Two decimals are rounded, with 1.125 going to the even 1.12, but not up to the next whole
    // number: 2.5e10f is stored as 24999999488 and shows as 24.99B. From 100 on, one decimal is
    // left and the rest is cut, so 123.456 gives 123.4. Negative amounts get no suffix.
    const std::pair<float, const char*> cases[] = {
        {0.7f, "0"},           {-0.7f, "0"},        {999.99f, "999"},
        {1000, "1.00k"},       {1050, "1.05k"},     {1234, "1.23k"},
        {1125, "1.12k"},       {1375, "1.38k"},     {12345.6f, "12.35k"},
        {99999.99f, "99.99k"}, {100050, "100.0k"},  {123456, "123.4k"},
        {999999, "999.9k"},    {1e6f, "1.00M"},     {2.5e10f, "24.99B"},
        {3.4e38f, "339.9E"},   {-1500, "-1500"},    {-1e10f, "-10000000000"},
        {Infinity, "inf"},     {-Infinity, "-inf"}, {std::numeric_limits<float>::quiet_NaN(), "?"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ToStr(value, true, 3, 2), text);
    EXPECT_EQ(ToStr(std::numeric_limits<double>::max()), "179.7He");
}

TEST(NumbStrHelper, KeepsOnlyTheDecimalsThatASmallNumberNeeds) {
    // Below 1 three decimals are kept, from 1 on two. 1.999 thus rounds to 2.00 and loses its
    // zeros, and a value that rounds to zero loses its sign.
    const std::pair<double, const char*> cases[] = {{0.5, "0.5"},   {0.1234, "0.123"}, {2, "2"},
                                                    {100, "100"},   {12.345, "12.34"}, {1.999, "2"},
                                                    {-0.0001, "0"}, {-2.25, "-2.25"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ToStr(value, false, 3, 2), text);
    EXPECT_EQ(TruncateDouble(2.5, 0), "2");
    EXPECT_EQ(ToStr(5), "5");
    EXPECT_EQ(ToStr(1500), "1.50k");
}

TEST(NumbStrHelper, NamesRanksWithOneLetterAndThenTwo) {
    // The single letters are 18, for ranks 10 to 27. Pairs start with one of the 17 after A and
    // end in one of 18, so they cover 17 * 18 = 306 ranks, from 28 to 333.
    const std::pair<int, const char*> cases[] = {{9, "D"},   {10, "A"},  {11, "C"},  {27, "Z"},  {28, "Ca"},
                                                 {29, "Cc"}, {45, "Cz"}, {46, "Ea"}, {333, "Zz"}};
    for (const auto& [rank, text] : cases)
        EXPECT_EQ(GetRankChar(rank), text);
    // The message counts from the rank of A, hence 334 - 10 = 324.
    EXPECT_THAT([] { GetRankChar(334); }, testing::ThrowsMessage<Core::Exception>("rank 324 is too big"));
}

} // namespace
} // namespace Game::NumbStrHelper

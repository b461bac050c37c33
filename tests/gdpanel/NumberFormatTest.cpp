/*
 * Pins down which texts NumberFormat reads and how it writes fractions. Text that is no number has
 * to throw std::invalid_argument, and a number outside the type's range std::out_of_range. The
 * decimal and group signs come from the constructor, and integers accept no group signs.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "gdpanel/NumberFormat.h"

using Gameplay::GdPanel::NumberFormat;

TEST(NumberFormat, IntegersTakeTheirWholeRangeAndNothingElse) {
    const NumberFormat format;
    EXPECT_EQ(format.Parse<int>(" \t+42 "), 42);
    EXPECT_EQ(format.Parse<int>("-2147483648"), INT32_MIN);
    EXPECT_EQ(format.Parse<unsigned>("4294967295"), UINT32_MAX);
    EXPECT_EQ(format.Parse<unsigned>("-0"), 0u);
    EXPECT_EQ(format.Parse<std::int64_t>("9223372036854775807"), INT64_MAX);

    for (const char* text : {"", " ", "-", "+-1", "1.0", "1,000", "1e3", "4 2", "12a", "0x10"}) {
        EXPECT_THROW(format.Parse<int>(text), std::invalid_argument) << text;
    }
    EXPECT_THROW(format.Parse<int>("2147483648"), std::out_of_range);
    // A minus is legal even for unsigned, so -0 reads as 0 and -1 counts as out of range, not as
    // malformed.
    EXPECT_THROW(format.Parse<unsigned>("-1"), std::out_of_range);
}

TEST(NumberFormat, FractionsFollowTheCulture) {
    const NumberFormat english;
    const NumberFormat german{",", "."};
    const NumberFormat russian{",", "\u202f"};
    EXPECT_EQ(english.Parse<double>("1,234.5"), 1234.5);
    EXPECT_EQ(german.Parse<double>("1.234,5"), 1234.5);
    EXPECT_EQ(russian.Parse<double>("-1 234,5E+1"), -12345);
    EXPECT_EQ(english.Parse<float>(".5"), 0.5f);
    EXPECT_EQ(russian.Format(0.1f), "0,1");

    for (const char* text : {"1.5", ",", "1,2,3", "1e", "e5", "nan", "inf"}) {
        EXPECT_THROW(russian.Parse<float>(text), std::invalid_argument) << text;
    }
    EXPECT_THROW(english.Parse<float>("1e39"), std::out_of_range);

    for (const double value : {1.0 / 3, -2.5e-200, std::numeric_limits<double>::max()}) {
        // Exact equality: Format has to write enough digits for Parse to find the same double
        // again.
        EXPECT_EQ(german.Parse<double>(german.Format(value)), value);
    }
}

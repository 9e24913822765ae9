// The 15-significant-digit number text and the conversion back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "core/run/statement_fault.h"
#include "core/values/number_text.h"

namespace kestrilon {
namespace {

struct Format_Case {
    long double value;
    const char* text;
};

TEST(Number_Text, General_Format_Table) {
    // The table pins where the notation changes. 999999999999999 still fits 15 digits and stays
    // plain, while 1e15 takes an exponent; 0.0001 stays plain and 0.00001 becomes 1E-5. Rounding
    // comes before that choice, so sixteen nines carry over to 1E16. Negative zero loses its sign,
    // but a negative NaN keeps it.
    const Format_Case cases[] = {
        {0.0L, "0"},
        {-0.0L, "0"},
        {1.0L, "1"},
        {-3.0L, "-3"},
        {1.5L, "1.5"},
        {0.1L + 0.2L, "0.3"},
        {1.0L / 3.0L, "0.333333333333333"},
        {2.0L / 3.0L, "0.666666666666667"},
        {123456789012345.0L, "123456789012345"},
        {999999999999999.0L, "999999999999999"},
        {1e15L, "1E15"},
        {9999999999999999.0L, "1E16"},
        {1234567890123456.0L, "1.23456789012346E15"},
        {0.0001L, "0.0001"},
        {0.00012345L, "0.00012345"},
        {0.00001L, "1E-5"},
        {0.000015L, "1.5E-5"},
        {-0.000015L, "-1.5E-5"},
        {1e100L, "1E100"},
        {1e-300L, "1E-300"},
        {1e4000L, "1E4000"},
        {100.0L, "100"},
        {10.25L, "10.25"},
        {std::numeric_limits<long double>::infinity(), "INF"},
        {-std::numeric_limits<long double>::infinity(), "-INF"},
        {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
        {-std::numeric_limits<long double>::quiet_NaN(), "-NAN"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format_General(c.value, '.'), c.text) << c.text;
}

// The mark replaces the dot in the mantissa of the exponent form too, and a whole number shows no
// mark at all.
TEST(Number_Text, Comma_Mark_In_Format) {
    EXPECT_EQ(Format_General(1.5L, ','), "1,5");
    EXPECT_EQ(Format_General(0.000015L, ','), "1,5E-5");
    EXPECT_EQ(Format_General(12.0L, ','), "12");
}

TEST(Number_Text, Conversion_Accepts_Table) {
    struct Case {
        const char* text;
        long double value;
    };
    // Digits may be missing on one side of the mark, and the exponent letter may be of either
    // case. 1E4000 is beyond the range of a double, so this row and the matching one in the format
    // table need the wider long double of the x86 platform.
    const Case cases[] = {
        {"0", 0.0L},         {"12", 12.0L},        {"-12", -12.0L},    {"+12", 12.0L},     {"1.5", 1.5L},
        {"1.", 1.0L},        {".5", 0.5L},         {"-.5", -0.5L},     {"1E5", 1e5L},      {"1e-5", 1e-5L},
        {"1.5E+3", 1500.0L}, {"007", 7.0L},        {"1.50", 1.5L},     {"0.3", 0.3L},      {"1E4000", 1e4000L},
        {"123456789012345678901234567890", 123456789012345678901234567890.0L},
        {"0.000000000000000000000000000001", 1e-30L},
    };
    for (const auto& c : cases) {
        // No case expects -99, so a conversion that returns true without storing a result is
        // noticed.
        long double value = -99.0L;
        ASSERT_TRUE(Text_To_Number(c.text, '.', value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(Number_Text, Conversion_Refuses_Table) {
    // The whole text must be a number. strtold would accept a leading space, "0x10", "INF" and
    // "NAN", and these are refused here, so the words Format_General writes for infinities and NaN
    // cannot be read back. "1E99999" has a correct form but overflows.
    for (const char* text : {"", "-", "+", ".", "1.2.3", "INF", "-INF", "NAN", "1E", "1E+", "E5", " 1", "1 ", "1,5",
                             "0x10", "1E99999", "abc", "1-2", "--1"}) {
        long double value = 0.0L;
        EXPECT_FALSE(Text_To_Number(text, '.', value)) << text;
    }
}

// Only the given mark counts: with a comma chosen, the dot is refused like a foreign character.
TEST(Number_Text, Comma_Mark_In_Conversion) {
    long double value = 0.0L;
    ASSERT_TRUE(Text_To_Number("1,5", ',', value));
    EXPECT_EQ(value, 1.5L);
    EXPECT_FALSE(Text_To_Number("1.5", ',', value));
}

// The exact fast path must agree with the C library everywhere.
TEST(Number_Text, Round_Trip_Through_Fifteen_Digits) {
    // The fixed seed and the wrapping unsigned arithmetic give the same 20000 values in each run,
    // so a failure can be repeated.
    unsigned seed = 12345;
    for (int k = 0; k < 20000; ++k) {
        seed = seed * 1103515245u + 12345u;
        // Dividing by 7 mostly gives endless fractions, so the text has to round at the fifteenth
        // digit.
        const long double mantissa = static_cast<long double>(seed % 1000000007u) / 7.0L;
        // The exponent runs from -30 to 29, which covers both plain and exponent texts.
        const int exponent = static_cast<int>((seed >> 8) % 60) - 30;
        const long double value = mantissa * std::pow(10.0L, static_cast<long double>(exponent));
        const std::string text = Format_General(value, '.');
        long double back = 0.0L;
        ASSERT_TRUE(Text_To_Number(text, '.', back)) << text;
        // The comparison is exact, with no tolerance: a result one unit off in its last bit fails.
        EXPECT_EQ(back, std::strtold(text.c_str(), nullptr)) << text;
        // After the first rounding the text must stay the same, so writing a number and reading it
        // again does not drift.
        EXPECT_EQ(Format_General(back, '.'), text);
    }
}

TEST(Number_Text, Integer_Conversion) {
    std::int32_t value = 0;
    EXPECT_TRUE(Text_To_Integer("42", value));
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(Text_To_Integer("-2147483648", value));
    // Written as a subtraction because 2147483648 does not fit a 32-bit int and could not simply
    // be negated.
    EXPECT_EQ(value, -2147483647 - 1);
    EXPECT_TRUE(Text_To_Integer("2147483647", value));
    // The two ten-digit texts lie one beyond each end of the range and must be refused, not
    // wrapped or clamped. Fractions and exponents are refused too, even 1E5, whose value is whole.
    for (const char* text : {"", "-", "1.5", "1E5", "2147483648", "-2147483649", "12a", " 1", "99999999999999"})
        EXPECT_FALSE(Text_To_Integer(text, value)) << text;
}

TEST(Number_Text, Fault_Messages) {
    try {
        Number_Or_Fault("1.2.3", '.');
        // Reached only when nothing was thrown; FAIL then leaves the test at once.
        FAIL();
    } catch (const Statement_Fault& fault) {
        EXPECT_STREQ(fault.what(), "'1.2.3' is not a valid floating point value");
    }
    try {
        Integer_Or_Fault("1.5");
        FAIL();
    } catch (const Statement_Fault& fault) {
        EXPECT_STREQ(fault.what(), "'1.5' is not a valid integer value");
    }
}

// A half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Values outside the 32-bit
// range stop at its nearest end, and NaN, which has no nearest integer, raises a fault.
TEST(Number_Text, Rounding_Halves_To_Even) {
    EXPECT_EQ(Round_Half_Even_To_Int32(2.5), 2);
    EXPECT_EQ(Round_Half_Even_To_Int32(3.5), 4);
    EXPECT_EQ(Round_Half_Even_To_Int32(-2.5), -2);
    EXPECT_EQ(Round_Half_Even_To_Int32(1.4999), 1);
    EXPECT_EQ(Round_Half_Even_To_Int32(1e20), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Round_Half_Even_To_Int32(-1e20), std::numeric_limits<std::int32_t>::min());
    EXPECT_THROW(Round_Half_Even_To_Int32(std::nan("")), Statement_Fault);
}

} // namespace
} // namespace kestrilon

namespace kestrilon {

TEST(Number_Text, Whole_Number_Shortcut_Agrees_With_The_General_Path) {
    std::mt19937_64 random(12345);
    // The fixed values sit around the places where a shortcut could go wrong: 1e15, where plain
    // digits end, and values just outside the 32-bit range.
    std::vector<long double> values = {1, -1, 9, 10, 99, 100, 999999999999999.0L, -999999999999999.0L,
                                       1e15L, -1e15L, 1e15L - 1, 123456789012345.0L, 2147483648.0L,
                                       -2147483649.0L, 0.5L, -0.5L, 1e15L + 2, 1e16L, 1e20L};
    // Sixteen digits are one more than the plain notation holds, so the last round also compares
    // rounded exponent texts.
    for (int digits = 1; digits <= 16; ++digits) {
        long double limit = 1;
        for (int k = 0; k < digits; ++k) limit *= 10;
        for (int k = 0; k < 2000; ++k) {
            // The largest limit, 10^16, fits a 64-bit integer. When the remainder is 0, the
            // negated value below is a negative zero, which both paths must write alike.
            const long double whole = static_cast<long double>(random() % static_cast<std::uint64_t>(limit));
            values.push_back(whole);
            values.push_back(-whole);
            values.push_back(whole + 0.25L); // not whole: the general path on both sides
        }
    }
    for (long double value : values)
        for (char mark : {'.', ','}) {
            char fast[Number_Text_Capacity], general[Number_Text_Capacity];
            const int fast_length = Format_General(value, mark, fast);
            const int general_length = Format_General_By_Digits(value, mark, general);
            // The texts are cut by the returned lengths, so the lengths are compared as well and
            // no terminating zero is relied on.
            ASSERT_EQ(std::string(fast, static_cast<std::size_t>(fast_length)),
                      std::string(general, static_cast<std::size_t>(general_length)))
                << static_cast<double>(value);
        }
}

} // namespace kestrilon

/*
 * Tests conversions between text and numbers or booleans: CDbl, CLng, CInt, CSng, CBool, CStr,
 * IsNumeric, FormatZeros and FormatDateTime. A failed conversion throws a runtime error, and
 * errorOf captures its ErrorNumber. The decimal point is checked to stay a full stop whatever the
 * C locale is.
 */
#include "host/runtime/convert.h"
#include "host/runtime/runtime_error.h"

#include "support/error_of.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

using namespace host::runtime;
using testsupport::errorOf;

TEST(Convert, TextToNumber) {
    EXPECT_EQ(CDbl("12.5"), 12.5);
    EXPECT_EQ(CDbl(" -3 "), -3.0);
    EXPECT_EQ(CDbl("+4"), 4.0);
    EXPECT_EQ(CDbl("1E-05"), 1e-5);
    // CLng rounds a half to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(CLng("2.5"), 2);
    EXPECT_EQ(CLng("3.5"), 4);
    // -32768, the low end of the 16-bit range, is accepted. 32768 overflows in the cases below.
    EXPECT_EQ(CInt("-32768"), -32768);
    EXPECT_EQ(CInt("007"), 7);
    // "-0" keeps its sign bit rather than becoming plain zero.
    EXPECT_TRUE(std::signbit(CDbl("-0")));
    EXPECT_EQ(CDbl("123456789012345"), 123456789012345.0);
    // Seventeen digits convert to the nearest double, the same value the literal gives.
    EXPECT_EQ(CDbl("12345678901234567"), 12345678901234567.0);
    EXPECT_FLOAT_EQ(CSng("0.1"), 0.1f);
}

// The text must be one plain number, with optional spaces around it and one sign. A comma, a
// second sign, letters, nan or inf give TypeMismatch. A number past the type's range gives
// Overflow rather than being clamped to the limit.
TEST(Convert, BadTextFailsAndNeverSaturates) {
    struct Case {
        const char* text;
        ErrorNumber error;
    } cases[] = {
        {"", ErrorNumber::TypeMismatch},      {"abc", ErrorNumber::TypeMismatch},
        {"12abc", ErrorNumber::TypeMismatch}, {"1,5", ErrorNumber::TypeMismatch},
        {"--1", ErrorNumber::TypeMismatch},   {"nan", ErrorNumber::TypeMismatch},
        {"inf", ErrorNumber::TypeMismatch},   {"32768", ErrorNumber::Overflow},
        {"1 2", ErrorNumber::TypeMismatch},   {"+-1", ErrorNumber::TypeMismatch},
    };
    for (auto c : cases)
        EXPECT_EQ(errorOf([&] { CInt(c.text); }), c.error) << c.text;
    // 2147483648 is one past the 32-bit maximum. 1E+39 is beyond the largest float, and 1E+999 is
    // beyond the largest double.
    EXPECT_EQ(errorOf([] { CLng("2147483648"); }), ErrorNumber::Overflow);
    EXPECT_EQ(errorOf([] { CSng("1E+39"); }), ErrorNumber::Overflow);
    EXPECT_EQ(errorOf([] { CDbl("1E+999"); }), ErrorNumber::Overflow);
}

// CBool accepts True or False in any letter case, or any number, with only zero false. Other words
// give TypeMismatch.
TEST(Convert, Booleans) {
    EXPECT_TRUE(CBool("True"));
    EXPECT_TRUE(CBool("true"));
    EXPECT_FALSE(CBool("FALSE"));
    EXPECT_FALSE(CBool("0"));
    EXPECT_TRUE(CBool("-1"));
    EXPECT_TRUE(CBool("2.5"));
    EXPECT_EQ(errorOf([] { CBool("yes"); }), ErrorNumber::TypeMismatch);
    EXPECT_EQ(CStr(true), "True");
    EXPECT_EQ(CStr(false), "False");
}

// Doubles print with up to 15 significant digits, so one third gives 15 threes. Exponent form uses
// a signed exponent of at least two digits: 0.0001 stays plain, but 1e-5 and 1e15 switch to it.
TEST(Convert, NumberToTextSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    } doubles[] = {
        {0, "0"},
        {12.5, "12.5"},
        {-3, "-3"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {2.5e-7, "2.5E-07"},
    };
    for (auto c : doubles)
        EXPECT_EQ(CStr(c.value), c.text) << c.value;
    // Floats print with up to 7 significant digits, so 12345678 rounds to 1.234568E+07.
    EXPECT_EQ(CStr(0.1f), "0.1");
    EXPECT_EQ(CStr(1.0f / 3), "0.3333333");
    EXPECT_EQ(CStr(12345678.0f), "1.234568E+07");
    EXPECT_EQ(CStr(std::int32_t{-42}), "-42");
}

// Switches to a German locale, whose decimal separator is a comma, or to C.UTF-8 if German is not
// installed. The saved locale is copied to a string before the switch and restored at the end.
TEST(Convert, LocaleDoesNotChangeTheDecimalPoint) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) std::setlocale(LC_ALL, "C.UTF-8");
    EXPECT_EQ(CStr(12.5), "12.5");
    EXPECT_EQ(CDbl("12.5"), 12.5);
    std::setlocale(LC_ALL, saved.c_str());
}

// IsNumeric allows a sign, surrounding spaces, and a leading or trailing point. It rejects an
// exponent, a bare sign or point, two points, an inner space and a full-width digit.
TEST(Convert, IsNumeric) {
    for (const char* yes : {"1", "-1", "+2.5", " 3 ", ".5", "5."})
        EXPECT_TRUE(IsNumeric(yes)) << yes;
    for (const char* no : {"", "-", ".", "1.2.3", "1e5", "abc", "1 2", "１"})
        EXPECT_FALSE(IsNumeric(no)) << no;
}

// FormatZeros pads to the mask's length, never cuts a longer number, and puts the sign before the
// padding. In the date mask "mm" after the year is the month, and after the hour it is the
// minutes, giving 01 and 05.
TEST(Convert, FormatMasks) {
    EXPECT_EQ(FormatZeros(5, "00"), "05");
    EXPECT_EQ(FormatZeros(123, "00"), "123");
    EXPECT_EQ(FormatZeros(7, "0000"), "0007");
    EXPECT_EQ(FormatZeros(-5, "00"), "-05");
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 9;
    t.tm_hour = 7;
    t.tm_min = 5;
    t.tm_sec = 3;
    EXPECT_EQ(FormatDateTime(t, "yyyy/mm/dd hh:mm:ss"), "2026/01/09 07:05:03");
}

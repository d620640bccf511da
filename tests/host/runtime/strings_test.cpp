/*
 * Tests the string helpers: Split and its view form SplitViews, SplitFields and SplitFieldViews
 * (which demand a minimum number of fields), Join, the wildcard match Like, and Trim.
 */
#include "host/runtime/strings.h"

#include "host/runtime/runtime_error.h"

#include <gtest/gtest.h>

using namespace host::runtime;
using Parts = std::vector<std::string>;

TEST(Strings, Split) {
    // Empty text gives no parts at all, but a delimiter at the end gives a trailing empty part.
    EXPECT_EQ(Split("", ","), Parts{});
    EXPECT_EQ(Split("a", ","), Parts{"a"});
    EXPECT_EQ(Split("a,,b,", ","), (Parts{"a", "", "b", ""}));
    EXPECT_EQ(Split("a\r\nb", "\r\n"), (Parts{"a", "b"}));
    // A limit caps the number of parts, and the last part keeps the rest of the text. A limit
    // above the number of parts changes nothing.
    EXPECT_EQ(Split("a:b:c:d", ":", 2), (Parts{"a", "b:c:d"}));
    EXPECT_EQ(Split("a:b", ":", 5), (Parts{"a", "b"}));
    EXPECT_EQ(Split("春,夏", ","), (Parts{"春", "夏"}));
}

// SplitFields throws SubscriptOutOfRange when there are fewer fields than required, and names the
// record in the message. Empty text has no fields, so even one required field fails.
TEST(Strings, SplitFieldsRefusesShortRecordsNamingThem) {
    EXPECT_EQ(SplitFields("a,b,c", ",", 3, "row"), (Parts{"a", "b", "c"}));
    // The fifth argument is a limit, as in Split, so "b:c:d" stays whole.
    EXPECT_EQ(SplitFields("a:b:c:d", ":", 2, "row", 2), (Parts{"a", "b:c:d"}));
    try {
        SplitFields("a,b", ",", 3, "lesson row");
        FAIL() << "a two-field row was accepted";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::SubscriptOutOfRange);
        EXPECT_NE(std::string(e.what()).find("lesson row has fewer than 3 fields"), std::string::npos)
            << e.what();
    }
    EXPECT_THROW(SplitFields("", ",", 1, "row"), RuntimeError);
}

// The views point into the text itself and cut it exactly where Split does.
TEST(Strings, SplitViewsCutAsSplitDoesWithoutCopying) {
    struct Case {
        std::string text;
        std::string delimiter;
        int limit;
    };
    // The cases include limit 0 and an empty delimiter. Whatever Split returns for these, the
    // views must match it.
    for (const Case& c : std::vector<Case>{{"", ",", -1},
                                           {"a,,b,", ",", -1},
                                           {"a\r\nb\r\n", "\r\n", -1},
                                           {"a:b:c:d", ":", 2},
                                           {"a:b", ":", 0},
                                           {"春@夏@秋", "@", -1},
                                           {"abc", "", -1}}) {
        const auto views = SplitViews(c.text, c.delimiter, c.limit);
        EXPECT_EQ(Parts(views.begin(), views.end()), Split(c.text, c.delimiter, c.limit)) << c.text;
        // Each view must lie inside c.text's own buffer, which shows it points into the text
        // rather than into a copy.
        for (std::string_view view : views)
            EXPECT_TRUE(view.data() >= c.text.data() &&
                        view.data() + view.size() <= c.text.data() + c.text.size())
                << c.text;
    }
    EXPECT_EQ(SplitFieldViews("a;b;c", ";", 3, "slot").size(), 3U);
    EXPECT_THROW(SplitFieldViews("a;b", ";", 3, "slot"), RuntimeError);
}

// Joining with the same delimiter restores the text, including empty parts: "," splits into two
// empty parts and joins back to ",".
TEST(Strings, JoinIsTheInverseOfSplit) {
    for (const char* text : {"a,,b,", "x", ",", "春,夏,秋"})
        EXPECT_EQ(Join(Split(text, ","), ","), text);
    EXPECT_EQ(Join({}, ","), "");
}

// "*" matches any run, including an empty one, and "?" matches exactly one character. "春" counts
// as one even though it takes several bytes in UTF-8.
TEST(Strings, Like) {
    EXPECT_TRUE(Like("王国大会", "*大会"));
    EXPECT_FALSE(Like("王国大会予選", "*大会"));
    EXPECT_TRUE(Like("Item12", "Item*"));
    EXPECT_TRUE(Like("春", "?"));
    EXPECT_FALSE(Like("春夏", "?"));
    EXPECT_TRUE(Like("", "*"));
    EXPECT_FALSE(Like("abc", "abd"));
}

// Only spaces are trimmed, and a leading tab stays.
TEST(Strings, TrimOnlySpaces) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim("\tx"), "\tx");
}

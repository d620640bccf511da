/*
 * Tests Collection, an ordered container whose items are reached by a 1-based position or an
 * optional string key. How keys are compared is chosen by KeyFold. errorOf returns the ErrorNumber
 * of the runtime error a call throws. The tests cover insertion before and after an item, the
 * errors for bad keys and positions, the key-folding modes, removal and clearing during iteration,
 * and forEach and copied.
 */
#include "host/runtime/collection.h"

#include "support/error_of.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace host::runtime;
using testsupport::errorOf;

namespace {
// Collects the items in iteration order.
std::vector<int> values(Collection<int>& c) {
    std::vector<int> out;
    for (int v : c)
        out.push_back(v);
    return out;
}

} // namespace

TEST(Collection, OrderPositionsAndKeys) {
    Collection<int> c;
    c.add(1, "a");
    c.add(3, "c");
    // Adding 1 and 3, then 2 before key "c", gives 1, 2, 3. Position 3 then holds 3, so 4 goes
    // after it. Adding 0 before position 1 with an empty key puts 0 first with no key.
    c.addBefore(2, "b", "c");
    c.addAfter(4, "d", 3);
    c.addBefore(0, "", 1);
    EXPECT_EQ(values(c), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(c.count(), 5);
    // Positions start at 1, so item(1) is the 0 added last at the front.
    EXPECT_EQ(c.item(1), 0);
    EXPECT_EQ(c.item("c"), 3);
    EXPECT_TRUE(c.contains("d"));
    EXPECT_EQ(c.find("zz"), nullptr);
    c.remove("b");
    // After "b" is removed, position 1 still holds 0, so this removes 0 and leaves 1, 3, 4.
    c.remove(1);
    EXPECT_EQ(values(c), (std::vector<int>{1, 3, 4}));
}

TEST(Collection, Errors) {
    Collection<int> c;
    c.add(1, "a");
    EXPECT_EQ(errorOf([&] { c.add(2, "a"); }), ErrorNumber::DuplicateKey);
    // An unknown key gives InvalidCall. A position out of range gives SubscriptOutOfRange instead.
    EXPECT_EQ(errorOf([&] { c.item("b"); }), ErrorNumber::InvalidCall);
    EXPECT_EQ(errorOf([&] { c.item(2); }), ErrorNumber::SubscriptOutOfRange);
    // With one item, position 0 is out of range because counting starts at 1.
    EXPECT_EQ(errorOf([&] { c.item(0); }), ErrorNumber::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { c.remove("b"); }), ErrorNumber::InvalidCall);
    EXPECT_EQ(c.count(), 1); // failed add left nothing behind
}

// Exact compares keys as given. IgnoreCase folds letter case. IgnoreCaseAndWidth also treats
// full-width and half-width forms as equal, so "ＡｂＣ" matches "abc" and half-width katakana matches
// full-width katakana.
TEST(Collection, KeyFolding) {
    Collection<int> exact(KeyFold::Exact);
    exact.add(1, "Abc");
    EXPECT_FALSE(exact.contains("abc"));

    Collection<int> caseless(KeyFold::IgnoreCase);
    caseless.add(1, "Abc");
    EXPECT_TRUE(caseless.contains("ABC"));
    EXPECT_EQ(errorOf([&] { caseless.add(2, "aBC"); }), ErrorNumber::DuplicateKey);

    Collection<int> wide(KeyFold::IgnoreCaseAndWidth);
    wide.add(1, "ＡｂＣ");
    wide.add(2, "ﾃｽﾄ");
    EXPECT_EQ(wide.item("abc"), 1);
    EXPECT_EQ(wide.item("テスト"), 2);
}

// The loop removes the current item each time, and also removes 4 while it is at 2. It still
// visits 3, 5 and 6 once each and never visits 4.
TEST(Collection, RemovingWhileIteratingVisitsEachRemainingOnce) {
    Collection<int> c;
    for (int i = 1; i <= 6; ++i)
        c.add(i, std::to_string(i));
    std::vector<int> seen;
    for (int v : c) {
        seen.push_back(v);
        c.remove(std::to_string(v)); // the current one
        if (v == 2) c.remove("4");   // one ahead
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 5, 6}));
    EXPECT_EQ(c.count(), 0);
}

// Clearing inside the loop ends it after the first visit.
TEST(Collection, ClearDuringIterationEndsIt) {
    Collection<int> c;
    for (int i = 1; i <= 3; ++i)
        c.add(i);
    int visits = 0;
    for (int v : c) {
        (void)v;
        ++visits;
        c.clear();
    }
    EXPECT_EQ(visits, 1);
}

// forEach through a mutable reference changes the items in place. The const overload only reads
// them. copied maps each value but keeps the keys, the empty key and the IgnoreCase folding, so
// "c" finds 31 and "A" collides with "a".
TEST(Collection, ForEachAndACopyFollowTheOrderAndTheKeys) {
    Collection<int> c(KeyFold::IgnoreCase);
    c.add(1, "a");
    c.add(3, "C");
    c.addBefore(2, "b", "C");
    c.addBefore(0, "", 1);
    c.remove("b");
    c.forEach([](int& v) { v *= 10; });
    std::vector<int> visited;
    std::as_const(c).forEach([&](const int& v) { visited.push_back(v); });
    EXPECT_EQ(visited, (std::vector<int>{0, 10, 30}));
    EXPECT_EQ(visited, values(c));

    Collection<int> copy = c.copied([](int v) { return v + 1; });
    EXPECT_EQ(values(copy), (std::vector<int>{1, 11, 31}));
    EXPECT_EQ(copy.item("c"), 31);
    EXPECT_EQ(copy.keyAt(1), "");
    EXPECT_EQ(errorOf([&] { copy.add(5, "A"); }), ErrorNumber::DuplicateKey);
    EXPECT_EQ(c.item("a"), 10) << "the copy is its own";

    // A default-built Collection compares keys exactly, so "abc" and "ABC" do not find "Abc".
    Collection<int> exact;
    exact.add(1, "Abc");
    EXPECT_EQ(exact.item("Abc"), 1);
    EXPECT_EQ(exact.find("abc"), nullptr);
    EXPECT_EQ(errorOf([&] { exact.item("ABC"); }), ErrorNumber::InvalidCall);
}

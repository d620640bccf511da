/*
 * Checks clsTMPData's keyed scratch store. It covers the defaults per value type, how stored
 * values are converted or rejected, independent keys and the appending turn log. It also covers
 * the formation grid and the tournament's units and rules. Failures are seen as runtime error
 * numbers through errorOf, and AnyKey lets typed keys of different value types share one case
 * table.
 */
#include "app/shell/scratch/cls_tmp_data.h"

#include "support/error_of.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

using host::runtime::ErrorNumber;
using host::runtime::Variant;
using testsupport::errorOf;

namespace {

// A key of any value type, so that keys of each type sit in one table.
struct AnyKey {
    // Not explicit, so each typed scratch_key constant converts to an AnyKey inside a case table.
    // The typed key is captured by both lambdas, which make the typed SetDataSingle and
    // GetDataSingle calls while exposing only Variant.
    template <class T>
    AnyKey(ScratchKey<T> key)
        : id(key.id()),
          store([key](clsTMPData& CTMP, const Variant& value) { CTMP.SetDataSingle(key, value); }),
          read([key](const clsTMPData& CTMP) { return Variant(CTMP.GetDataSingle(key)); }) {}

    // Used only to name the key in failure messages.
    std::int32_t id;
    std::function<void(clsTMPData&, const Variant&)> store;
    std::function<Variant(const clsTMPData&)> read;
};

TEST(clsTMPData, EveryKeyStartsAtItsTypesDefault) {
    const clsTMPData CTMP;
    struct Case {
        AnyKey key;
        Variant expected;
    };
    const Case cases[] = {
        {scratch_key::kCompany, Variant(std::string())},
        {scratch_key::kCompanyRow, Variant(std::int16_t(0))},
        {scratch_key::kSharePrice, Variant(std::int32_t(0))},
        {scratch_key::kChosenGauge, Variant(std::int16_t(0))},
        {scratch_key::kProcessingPrice, Variant(std::int32_t(0))},
        {scratch_key::kPickedCourse, Variant(std::string())},
        {scratch_key::kSponsorMoney, Variant(std::int32_t(0))},
        {scratch_key::kWatchOpening, Variant(false)},
        {scratch_key::kCopySource, Variant(std::int16_t(0))},
    };
    // Every read is of the untouched const object, so each value is the key's starting one.
    for (const Case& c : cases)
        EXPECT_EQ(c.key.read(CTMP), c.expected) << "key " << c.key.id;
    EXPECT_EQ(CTMP.GetDataSingle(scratch_key::kTurnEndLog), "");
    EXPECT_EQ(CTMP.GetMSGType(), 0);
    EXPECT_EQ(CTMP.BattleRecover(), 0);
}

TEST(clsTMPData, AValueIsConvertedToItsKeysType) {
    struct Case {
        AnyKey key;
        Variant given;
        Variant stored;
    };
    const Case cases[] = {
        {scratch_key::kSharesHeld, Variant("4000"),
         Variant(std::int16_t(4000))}, // a grid cell's text, Integer
        {scratch_key::kSharePrice, Variant("123456"), Variant(std::int32_t(123456))}, // Long
        {scratch_key::kCompanyRow, Variant(2.5), Variant(std::int16_t(2))},           // half to even
        {scratch_key::kCompanyRow, Variant(3.5), Variant(std::int16_t(4))},
        {scratch_key::kCompany, Variant(std::int32_t(5)), Variant(std::string("5"))}, // String key
        {scratch_key::kWatchOpening, Variant("True"), Variant(true)},                 // Boolean key
        {scratch_key::kWatchOpening, Variant(std::int16_t(0)), Variant(false)},
        {scratch_key::kSelectedSlot, Variant(std::int16_t(-1)), Variant(std::int16_t(-1))},
    };
    // Each case gets a fresh object, so the two kCompanyRow cases and the two kWatchOpening cases
    // never see each other's store. 2.5 becomes 2 and 3.5 becomes 4, because halves round to the
    // even integer.
    for (const Case& c : cases) {
        clsTMPData CTMP;
        c.key.store(CTMP, c.given);
        EXPECT_EQ(c.key.read(CTMP), c.stored) << "key " << c.key.id;
    }
}

TEST(clsTMPData, AValueTheTypeCannotHoldRaisesAndKeepsTheOldOne) {
    struct Case {
        AnyKey key;
        Variant given;
        ErrorNumber error;
    };
    // 40000 does not fit the 16-bit kCompanyRow, whose maximum is 32767, hence Overflow rather
    // than TypeMismatch.
    const Case cases[] = {
        {scratch_key::kCompanyRow, Variant("abc"), ErrorNumber::TypeMismatch},
        {scratch_key::kCompanyRow, Variant(std::int32_t(40000)), ErrorNumber::Overflow},
        {scratch_key::kProcessingPrice, Variant("12x"), ErrorNumber::TypeMismatch},
        {scratch_key::kWatchOpening, Variant("maybe"), ErrorNumber::TypeMismatch},
    };
    for (const Case& c : cases) {
        clsTMPData CTMP;
        // Each key first holds 7 converted to its own type. The old value is read back rather than
        // assumed, so the Boolean key is compared with whatever 7 became.
        c.key.store(CTMP, Variant(std::int16_t(7)));
        const Variant before = c.key.read(CTMP);
        EXPECT_EQ(errorOf([&] { c.key.store(CTMP, c.given); }), c.error) << "key " << c.key.id;
        EXPECT_EQ(c.key.read(CTMP), before) << "key " << c.key.id;
    }
}

TEST(clsTMPData, AStoreUnderOneKeyLeavesTheOthers) {
    clsTMPData CTMP;
    CTMP.SetDataSingle(scratch_key::kCompanyRow, std::int16_t{3});
    CTMP.SetDataSingle(scratch_key::kCheckedRow, std::int16_t{5});
    CTMP.SetDataSingle(scratch_key::kCompanyRow, std::int16_t{7});
    EXPECT_EQ(CTMP.GetDataSingle(scratch_key::kCompanyRow), 7);
    EXPECT_EQ(CTMP.GetDataSingle(scratch_key::kCheckedRow), 5);
    EXPECT_EQ(CTMP.GetDataSingle(scratch_key::kSharesHeld), 0);
}

TEST(clsTMPData, TheTurnLogAppendsLinesAndClears) {
    clsTMPData CTMP;
    // Storing under kTurnEndLog appends rather than replaces, joining lines with "\r\n". After
    // TurnEndMSGClear, the next line starts the log without a leading separator.
    CTMP.SetDataSingle(scratch_key::kTurnEndLog, "first");
    CTMP.SetDataSingle(scratch_key::kTurnEndLog, "second");
    EXPECT_EQ(CTMP.GetDataSingle(scratch_key::kTurnEndLog), "first\r\nsecond");
    CTMP.TurnEndMSGClear();
    CTMP.SetDataSingle(scratch_key::kTurnEndLog, "third");
    EXPECT_EQ(CTMP.GetDataSingle(scratch_key::kTurnEndLog), "third");
}

TEST(clsTMPData, KeepsTheMessageTypeAndRecoveryPercentage) {
    clsTMPData CTMP;
    CTMP.SetMSGType(29);
    CTMP.BattleRecover(30);
    EXPECT_EQ(CTMP.GetMSGType(), 29);
    EXPECT_EQ(CTMP.BattleRecover(), 30);
}

TEST(clsTMPData, FormationCellsMapBackToTheLowestMemberRecordedThere) {
    clsTMPData CTMP;
    CTMP.SetUnitPos(1, 1, 0);
    CTMP.SetUnitPos(2, 3, 1);
    // Member 4 is placed on member 1's cell (2,3). The cell lookup then gives 1, the lowest member
    // there, while member 1's own position still reads back as (2,3).
    CTMP.SetUnitPos(2, 3, 4);
    CTMP.SetUnitPos(5, 5, 2);
    CTMP.SetUnitPos(4, 1, 3);
    struct Case {
        std::int16_t x;
        std::int16_t y;
        std::int16_t member;
    };
    // (3,3) and (1,2) were never set, so they give -1.
    const Case cases[] = {{1, 1, 0}, {2, 3, 1}, {5, 5, 2}, {4, 1, 3}, {3, 3, -1}, {1, 2, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(CTMP.GetUnitNumber(c.x, c.y), c.member) << c.x << "," << c.y;
    EXPECT_EQ(CTMP.GetUnitXPos(1), 2);
    EXPECT_EQ(CTMP.GetUnitYPos(1), 3);
    // Members run from 0 to 4, so -1 and 5 are rejected by the setter and by both getters.
    for (std::int16_t outside : {std::int16_t(-1), std::int16_t(5)}) {
        EXPECT_EQ(errorOf([&] { CTMP.SetUnitPos(1, 1, outside); }), ErrorNumber::SubscriptOutOfRange);
        EXPECT_EQ(errorOf([&] { CTMP.GetUnitXPos(outside); }), ErrorNumber::SubscriptOutOfRange);
        EXPECT_EQ(errorOf([&] { CTMP.GetUnitYPos(outside); }), ErrorNumber::SubscriptOutOfRange);
    }
}

TEST(clsTMPData, TheTournamentsEntrantsAndRulesAreKeptUntilReplaced) {
    clsTMPData CTMP;
    // Before anything is set, both reads raise ObjectNotSet rather than returning empty objects.
    EXPECT_EQ(errorOf([&] { CTMP.GetUnit("学園"); }), ErrorNumber::ObjectNotSet);
    EXPECT_EQ(errorOf([&] { CTMP.GetRegulation(); }), ErrorNumber::ObjectNotSet);

    host::runtime::Collection<std::shared_ptr<clsUnit>> units;
    auto academy = std::make_shared<clsUnit>();
    auto rival = std::make_shared<clsUnit>();
    units.add(academy, "学園");
    units.add(rival, "ライバル");
    clsBattleRegulation regulation;
    regulation.GameName("春季王国大会");
    CTMP.SetUnit(units);
    CTMP.SetRegulation(regulation);
    // The entry is removed from the caller's collection after SetUnit, yet the lookups below still
    // find it. The returned addresses match the shared_ptr targets, so the stored collection is
    // separate from the caller's but the units are the same objects.
    units.remove("学園");

    EXPECT_EQ(&CTMP.GetUnit("学園"), academy.get());
    EXPECT_EQ(&CTMP.GetUnit("ライバル"), rival.get());
    // A key that was never added raises InvalidCall, unlike the ObjectNotSet of a collection that
    // was never set.
    EXPECT_EQ(errorOf([&] { CTMP.GetUnit("他校"); }), ErrorNumber::InvalidCall);
    EXPECT_EQ(CTMP.GetRegulation().GameName(), "春季王国大会");
}

} // namespace

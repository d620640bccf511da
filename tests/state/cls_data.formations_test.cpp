/*
 * Tests the clsData facade's formation features: the five unit save slots, which students may join
 * a unit, the formation and item catalogues, the statistics of a unit, and sending teams out on
 * requests with battle items. Roster builds a fresh game with six enrolled students, and its
 * helpers save slots, send out carriers and raise the school rank. Each case builds its own
 * Roster, so a staging step such as an injury, a sale or a team sent out never carries into the
 * next case. The checks read the facade's answers and compare them with the managers' state or
 * with their own builders.
 */
#include "state/cls_data.h"

#include "state/save/save_managers.h"

#include "host/runtime/runtime_error.h"
#include "state/state_support.h"
#include "students/newcomers/cls_create_student_data.h"
#include "students/student/cls_student.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using statetest::LoadedFacade;

// The formation every unit and slot here uses; its catalogue entry has five positions (checked in
// TheCataloguesAnswersAndUnknownNamesAreErrors).
constexpr const char* kFormation = "突破陣";
// A battle item serving every formation type that raises the unit's physical strength.
constexpr const char* kItem = "命の首飾り";
// A second item that most tests never add, so sending it out fails as "never held"; the
// battle-item list test adds one piece as a control row.
constexpr const char* kOtherItem = "俊足のブーツ";
// The quest name ends with the tournament suffix, so CheckBattleItem applies the rank rule to it;
// a name holding the suffix elsewhere counts as a plain request.
constexpr const char* kTournament = "青葉の王国大会";
constexpr const char* kQuest = "スライム退治";
// Two more requests of the catalogue.
constexpr std::array<const char*, 2> kOtherQuests = {"迷い猫探し", "薬草摘み"};
// Used as the month field of SetDate's "year:month:day" text, so "1:6:1" is June 1.
constexpr std::int16_t kJune = 6;

// A new game made by the facade with six students on the roster.
struct Roster : LoadedFacade {
    // Six names for five positions: unit() and saveSlot() use the first five, which leaves
    // kNames[5] free for a second team.
    static constexpr std::array<const char*, 6> kNames = {"試験一郎", "試験二郎", "試験三郎",
                                                          "試験四郎", "試験五郎", "試験六郎"};
    // SetDataInit has to run before TestPlay and before any student is created, because the
    // student manager is reached through the initialised data.
    Roster() {
        data.SetDataInit();
        data.TestPlay();
        for (const char* name : kNames) {
            clsCreateStudentData student;
            student.StudentName(name);
            // Each name is created and then passed to SetNewStudent, so student() can later find
            // it by that name.
            managers(data).students().CreateStudent(student);
            managers(data).students().SetNewStudent(name);
        }
    }
    // Throws instead of returning null, so a misspelled name fails the test where it is used.
    clsStudent& student(const std::string& name) {
        clsStudent* found = nullptr;
        if (!managers(data).students().GetStudent(name, found))
            throw std::runtime_error("no student " + name);
        return *found;
    }
    // The first five students on the positions of the formation.
    clsUnitData unit() const {
        clsUnitData u;
        for (std::int16_t n = 1; n <= clsUnitData::Positions; ++n)
            u.Lines(n, kNames[static_cast<std::size_t>(n - 1)]);
        u.LineName(kFormation);
        return u;
    }
    // The item's status is checked with the item streamed for diagnostics; the member writes are
    // not checked, because the load tests read them back.
    void saveSlot(std::int16_t slot, const std::string& item) {
        EXPECT_TRUE(data.SetUnitLineName(slot, kFormation).ok());
        for (std::int16_t n = 1; n <= clsUnitData::Positions; ++n)
            data.SetUnitSave(slot, n, kNames[static_cast<std::size_t>(n - 1)]);
        EXPECT_TRUE(data.SetUnitItem(slot, item).ok()) << item;
    }
    // A unit without members sent out on the request, carrying the item.
    void sendOut(const std::string& quest, const std::string& item) {
        clsUnitData carrier;
        carrier.QuestName(quest);
        carrier.ItemName(item);
        EXPECT_TRUE(data.SetQuest(carrier).ok());
    }
    // The school rank raised one step a year by two tournaments won.
    void raiseRank(std::int16_t rank) {
        for (std::int16_t year = 0; year < rank; ++year) {
            managers(data).system().AddBattlePoint(1);
            managers(data).system().AddBattlePoint(1);
            managers(data).system().EvaluateSchoolRank();
        }
    }
};

// Whether a row names the student or item in cell 1.
bool lists(const host::runtime::Collection<clsGetGridData>& rows, const std::string& name) {
    for (const clsGetGridData& row : rows)
        if (row.Data(1) == name) return true;
    return false;
}

TEST(FacadeUnitSlots, ASavedSlotLoadsBackWhileItsMembersMayJoinAndItsItemIsHeld) {
    Roster game;
    clsData& data = game.data;
    managers(data).items().ItemAdd(kItem, 1);
    game.saveSlot(2, kItem);

    // Slots 0 to 4 are the five valid slots, and only the one that was saved reports loadable
    // data.
    for (std::int16_t slot = 0; slot <= 4; ++slot)
        EXPECT_EQ(data.GetCheckLoadData(slot), slot == 2) << slot;
    EXPECT_EQ(data.GetUnitLoadLineName(2), kFormation);
    for (std::int16_t n = 1; n <= clsUnitData::Positions; ++n)
        EXPECT_EQ(data.GetUnitLoadMember(2, n, 0), Roster::kNames[static_cast<std::size_t>(n - 1)]);
    // Position 6 lies past the formation's positions, so it loads as an empty name.
    EXPECT_EQ(data.GetUnitLoadMember(2, 6, 0), "");
    EXPECT_EQ(data.GetUnitLoadItem(2), kItem);
    // The tip text is checked only for the formation name and the item label, not for its exact
    // layout.
    const std::string tips = data.GetUnitLoadSaveTips(2, 0);
    EXPECT_NE(tips.find(kFormation), std::string::npos);
    EXPECT_NE(tips.find(std::string("アイテム:") + kItem), std::string::npos);
    // An unsaved slot loads an empty formation and an empty item, not an error.
    EXPECT_EQ(data.GetUnitLoadLineName(1), "");
    EXPECT_EQ(data.GetUnitLoadItem(1), "");
}

// Each case makes kNames[2], at position 3, unable to join in a different way. The strength the
// case returns is passed to both GetUnitLoadMember and GetEnableUnitMember.
TEST(FacadeUnitSlots, AMemberWhoMayNoLongerJoinLoadsEmptyAndTheOthersStay) {
    struct Case {
        const char* name;
        std::function<std::int16_t(Roster&)> stage; // answers the needed strength
    };
    const Case cases[] = {
        {.name = "injured",
         .stage =
             [](Roster& g) {
                 g.student(Roster::kNames[2]).Injury(3);
                 return std::int16_t{0};
             }},
        {.name = "too weak",
         .stage =
             [](Roster& g) {
                 // Everyone else is stronger than the needed strength.
                 std::int16_t weakest = g.student(Roster::kNames[0]).Physical();
                 for (const char* n : Roster::kNames)
                     weakest = std::min(weakest, g.student(n).Physical());
                 for (const char* n : Roster::kNames)
                     g.student(n).Physical(static_cast<std::int16_t>(weakest + 10));
                 g.student(Roster::kNames[2]).Physical(weakest);
                 return static_cast<std::int16_t>(weakest + 1);
             }},
        {.name = "in a unit sent out",
         .stage =
             [](Roster& g) {
                 // Sending kNames[2] out on a request is enough to take them off the list of
                 // students who may join.
                 clsUnitData out;
                 out.QuestName(kQuest);
                 out.Lines(1, Roster::kNames[2]);
                 EXPECT_TRUE(g.data.SetQuest(out).ok());
                 return std::int16_t{0};
             }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Roster game;
        clsData& data = game.data;
        // The slot is saved first and the staging runs afterwards, so the test shows the load is
        // judged at load time, not when the slot is saved.
        game.saveSlot(0, "");
        const std::int16_t need = c.stage(game);

        // Only position 3 loads empty; the other four names stay where they were saved.
        for (std::int16_t n = 1; n <= clsUnitData::Positions; ++n)
            EXPECT_EQ(data.GetUnitLoadMember(0, n, need),
                      n == 3 ? "" : Roster::kNames[static_cast<std::size_t>(n - 1)])
                << n;
        EXPECT_EQ(data.GetUnitLoadLineName(0), kFormation);
        // A slot with one emptied position still counts as loadable.
        EXPECT_TRUE(data.GetCheckLoadData(0));
        EXPECT_FALSE(lists(data.GetEnableUnitMember(need), Roster::kNames[2]));
    }
}

// The saved item loads only while held pieces outnumber those sold and carried. Held 2, carried 1
// leaves one free piece and loads; held 2, carried 2 leaves none and loads empty.
TEST(FacadeUnitSlots, TheSavedItemLoadsOnlyWhileAHeldPieceOfItIsFree) {
    struct Case {
        const char* name;
        const char* saved;
        std::int16_t held;
        std::int16_t sold;
        const char* loaded;
        // Pieces given to quest teams already.
        std::int16_t carried = 0;
    };
    const Case cases[] = {
        {.name = "held", .saved = kItem, .held = 1, .sold = 0, .loaded = kItem},
        {.name = "one of two sold", .saved = kItem, .held = 2, .sold = 1, .loaded = kItem},
        {.name = "sold", .saved = kItem, .held = 1, .sold = 1, .loaded = ""},
        {.name = "never held", .saved = kItem, .held = 0, .sold = 0, .loaded = ""},
        {.name = "no item saved", .saved = "", .held = 1, .sold = 0, .loaded = ""},
        {.name = "the one piece carried by a quest team",
         .saved = kItem,
         .held = 1,
         .sold = 0,
         .loaded = "",
         .carried = 1},
        {.name = "one of two carried", .saved = kItem, .held = 2, .sold = 0, .loaded = kItem, .carried = 1},
        {.name = "both carried", .saved = kItem, .held = 2, .sold = 0, .loaded = "", .carried = 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Roster game;
        clsData& data = game.data;
        if (c.held > 0) managers(data).items().ItemAdd(kItem, c.held);
        game.saveSlot(3, c.saved);
        std::int16_t sold = c.sold;
        if (sold > 0) managers(data).items().sellByCount(kItem, sold);
        // The first piece goes to kQuest and the second to another request, because a second team
        // on a request that already has one is refused.
        for (std::int16_t k = 0; k < c.carried; ++k)
            game.sendOut(k == 0 ? kQuest : kOtherQuests[0], kItem);

        // However the item case ends, the formation and the members still load.
        EXPECT_EQ(data.GetUnitLoadItem(3), c.loaded);
        EXPECT_EQ(data.GetUnitLoadLineName(3), kFormation);
        EXPECT_EQ(data.GetUnitLoadMember(3, 1, 0), Roster::kNames[0]);
    }
}

// Slots -1 and 5 lie just outside 0 to 4. Reads answer empty, the tip throws, and afterwards no
// valid slot has data, so the writes landed nowhere.
TEST(FacadeUnitSlots, ASlotOutsideTheFiveStoresNothingAndItsTipIsAnError) {
    Roster game;
    clsData& data = game.data;
    managers(data).items().ItemAdd(kItem, 1);
    for (std::int16_t slot : {std::int16_t{-1}, std::int16_t{5}}) {
        SCOPED_TRACE(slot);
        game.saveSlot(slot, kItem);
        EXPECT_FALSE(data.GetCheckLoadData(slot));
        EXPECT_EQ(data.GetUnitLoadLineName(slot), "");
        EXPECT_EQ(data.GetUnitLoadItem(slot), "");
        EXPECT_EQ(data.GetUnitLoadMember(slot, 1, 0), "");
        EXPECT_THROW(data.GetUnitLoadSaveTips(slot, 0), host::runtime::RuntimeError);
    }
    for (std::int16_t slot = 0; slot <= 4; ++slot)
        EXPECT_FALSE(data.GetCheckLoadData(slot)) << slot;
}

// Free students are the six minus those injured; five or more are needed. With two injured, four
// remain and the check is false.
TEST(FacadeUnitMembers, FiveStudentsWhoMayJoinAreNeededToFormAUnit) {
    struct Case {
        const char* name;
        int injured;
        bool enough;
    };
    const Case cases[] = {
        {.name = "six free", .injured = 0, .enough = true},
        {.name = "five free", .injured = 1, .enough = true},
        {.name = "four free", .injured = 2, .enough = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Roster game;
        for (int i = 0; i < c.injured; ++i)
            game.student(Roster::kNames[static_cast<std::size_t>(i)]).Injury(2);
        EXPECT_EQ(game.data.CheckEnableUnitMember(0), c.enough);
        EXPECT_EQ(game.data.GetEnableUnitMember(0).count(),
                  static_cast<long>(Roster::kNames.size()) - c.injured);
    }
}

TEST(FacadeFormations, TheCataloguesAnswersAndUnknownNamesAreErrors) {
    Roster game;
    clsData& data = game.data;
    // keyAt is 1-based, and the position keys are "Number1" to "Number5".
    const auto positions = data.GetLineData(kFormation);
    ASSERT_EQ(positions.count(), 5);
    for (long n = 1; n <= 5; ++n)
        EXPECT_EQ(positions.keyAt(n), "Number" + std::to_string(n));
    EXPECT_TRUE(lists(data.GetSelectLineData(), kFormation));
    // rfind(prefix, 0) == 0 is a starts-with test on the tip text.
    EXPECT_EQ(data.GetSelectLineDataTips(kFormation).rfind(std::string(kFormation) + "の使用スキル", 0), 0U);
    EXPECT_EQ(data.GetUnitNumberTips(kFormation, 1).rfind("陣形貢献度", 0), 0U);
    // An empty name gives an empty skill tip, while an unknown student name throws (see the error
    // cases below).
    EXPECT_EQ(data.GetBattleSkillTips(""), "");
    EXPECT_FALSE(data.GetBattleSkillTips(Roster::kNames[0]).empty());
    EXPECT_FALSE(data.GetBattleItemDataTips(kItem).empty());

    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // Each call captures by reference and must throw the runtime's RuntimeError, not some other
    // exception.
    const Case errors[] = {
        {.name = "positions of an unknown formation", .call = [&] { data.GetLineData("無い陣形"); }},
        {.name = "tip of an unknown formation", .call = [&] { data.GetSelectLineDataTips("無い陣形"); }},
        {.name = "position tip of an unknown formation",
         .call = [&] { data.GetUnitNumberTips("無い陣形", 1); }},
        {.name = "skills of an unknown student", .call = [&] { data.GetBattleSkillTips("無い生徒"); }},
        {.name = "tip of an unknown item", .call = [&] { data.GetBattleItemDataTips("無いアイテム"); }},
        {.name = "statistics with an unknown item",
         .call = [&] { data.GetUnitCalcData(game.unit(), "無いアイテム"); }},
        {.name = "statistics with an unknown formation",
         .call =
             [&] {
                 clsUnitData u = game.unit();
                 u.LineName("無い陣形");
                 data.GetUnitCalcData(u, "");
             }},
        {.name = "statistics with an unknown member",
         .call =
             [&] {
                 clsUnitData u = game.unit();
                 u.Lines(2, "無い生徒");
                 data.GetUnitCalcData(u, "");
             }},
    };
    for (const Case& c : errors) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.call(), host::runtime::RuntimeError);
    }
}

// However the second team is formed (other members, formation or item), it
// is refused and the first stays out as it went.
TEST(FacadeUnitSlots, ASecondTeamOnARequestThatHasOneOutIsRefusedAndChangesNothing) {
    Roster game;
    clsData& data = game.data;
    managers(data).items().ItemAdd(kItem, 2);
    clsUnitData first = game.unit();
    first.QuestName(kQuest);
    ASSERT_TRUE(data.SetQuest(first).ok());
    // A snapshot of all save parts; the equality check after the refusal proves nothing was
    // written.
    const SaveParts before = getSaveParts(managers(data).saveManagers());

    clsUnitData second;
    second.QuestName(kQuest);
    // The second team uses the one student who is not in the first team, so the refusal comes from
    // the request alone, not from a shared member.
    second.Lines(1, Roster::kNames[5]);
    second.LineName(kFormation);
    second.ItemName(kItem);
    const CommandResult refused = data.SetQuest(second);

    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.reason(), std::string("「") + kQuest + "」にはもうチームが出ています");
    EXPECT_TRUE(getSaveParts(managers(data).saveManagers()) == before);
    ASSERT_EQ(managers(data).students().GetQuestData().count(), 1);
    // The team that is out keeps its empty item, and both held pieces stay listed because the
    // refused team took none.
    EXPECT_EQ(managers(data).students().GetQuestData().item(1).ItemName(), "");
    EXPECT_TRUE(lists(data.GetBattleItemData(), kItem));
}

TEST(FacadeUnitSlots, ATeamIsRefusedAnItemWhosePiecesAreAllOutAndGoesWithoutIt) {
    Roster game;
    managers(game.data).items().ItemAdd(kItem, 1);
    game.sendOut(kQuest, kItem);
    // With the single piece already out, a second carrier throws, and so does an item that was
    // never held; neither adds a team.
    EXPECT_THROW(game.sendOut(kOtherQuests[0], kItem), host::runtime::RuntimeError);
    EXPECT_THROW(game.sendOut(kOtherQuests[0], kOtherItem), host::runtime::RuntimeError) << "never held";
    EXPECT_EQ(managers(game.data).students().GetQuestData().count(), 1);
    // The same request without an item is accepted, which shows the refusal came from the item.
    game.sendOut(kOtherQuests[0], "");
    EXPECT_EQ(managers(game.data).students().GetQuestData().count(), 2);
}

TEST(FacadeUnitStatistics, NoItemGivesTheStatisticsWithoutItemEffectsAndAnItemChangesThem) {
    Roster game;
    clsData& data = game.data;
    const clsUnitData unit = game.unit();

    // With no item, the facade's statistics must equal the lines manager's calculation with a
    // default clsBattleItem, compared through their save text.
    const auto plain = data.GetUnitCalcData(unit, "");
    const auto expected = managers(data).lines().GetUnitLineCalc(
        unit, managers(data).students().GetUnitLineData(unit), clsBattleItem());
    EXPECT_EQ(plain->GetSaveData(), expected->GetSaveData());
    EXPECT_GT(plain->Physical(), 0);

    const auto withItem = data.GetUnitCalcData(unit, kItem);
    // kItem raises physical strength only, so offence is unchanged.
    EXPECT_GT(withItem->Physical(), plain->Physical());
    EXPECT_EQ(withItem->Offensive(), plain->Offensive());
}

// An item is listed only while held pieces outnumber the carried ones. Held 2, carried 1 is
// listed; held 1, carried 1 is not; held 0 is never listed.
TEST(FacadeBattleItems, TheListLeavesOutItemsCarriedByAsManyUnitsAsAreHeld) {
    struct Case {
        const char* name;
        std::int16_t held;
        int carried;
        bool listed;
    };
    const Case cases[] = {
        {.name = "held twice, carried by two", .held = 2, .carried = 2, .listed = false},
        {.name = "held twice, carried by one", .held = 2, .carried = 1, .listed = true},
        {.name = "held once, carried by none", .held = 1, .carried = 0, .listed = true},
        {.name = "held once, carried by one", .held = 1, .carried = 1, .listed = false},
        {.name = "not held", .held = 0, .carried = 0, .listed = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Roster game;
        if (c.held > 0) managers(game.data).items().ItemAdd(kItem, c.held);
        // One piece of kOtherItem is always held and free, as a control row that has to stay
        // listed.
        managers(game.data).items().ItemAdd(kOtherItem, 1);
        for (int i = 0; i < c.carried; ++i)
            game.sendOut(kOtherQuests.at(static_cast<std::size_t>(i)), kItem);

        const auto rows = game.data.GetBattleItemData();
        EXPECT_EQ(lists(rows, kItem), c.listed);
        EXPECT_TRUE(lists(rows, kOtherItem));
    }
}

// An empty quest name gives true whatever the item state. A plain request checks only for a free
// piece. A tournament needs a free piece and, in June, rank 2 or more.
TEST(FacadeBattleItems, AUnitMayCarryAnItemWhenOneIsFreeAndATournamentsRuleAllowsIt) {
    struct Case {
        const char* name;
        const char* quest;
        bool itemFree;
        std::int16_t rank; // in June: items are forbidden at ranks 0 and 1
        bool answer;
    };
    const Case cases[] = {
        {.name = "no request, no item free", .quest = "", .itemFree = false, .rank = 0, .answer = true},
        {.name = "no request, item free", .quest = "", .itemFree = true, .rank = 0, .answer = true},
        {.name = "request, no item free", .quest = kQuest, .itemFree = false, .rank = 2, .answer = false},
        {.name = "request, the rule not asked", .quest = kQuest, .itemFree = true, .rank = 0, .answer = true},
        {.name = "tournament, forbidden at the rank",
         .quest = kTournament,
         .itemFree = true,
         .rank = 0,
         .answer = false},
        {.name = "tournament, allowed at the rank",
         .quest = kTournament,
         .itemFree = true,
         .rank = 2,
         .answer = true},
        {.name = "tournament, no item free",
         .quest = kTournament,
         .itemFree = false,
         .rank = 2,
         .answer = false},
        {.name = "tournament name not at the end",
         .quest = "王国大会の下見",
         .itemFree = true,
         .rank = 0,
         .answer = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Roster game;
        clsData& data = game.data;
        game.raiseRank(c.rank);
        // Set to June so the tournament case's rank rule applies.
        data.SetDate("1:" + std::to_string(kJune) + ":1");
        // One piece held; a unit already out carries it unless it is free.
        managers(data).items().ItemAdd(kItem, 1);
        if (!c.itemFree) game.sendOut(kOtherQuests[0], kItem);
        // Guards the case: if raiseRank did not reach the rank, the answer would test the wrong
        // rule.
        ASSERT_EQ(data.GetRankAsNumber(), c.rank);

        EXPECT_EQ(data.CheckBattleItem(c.quest), c.answer);
    }
}

} // namespace

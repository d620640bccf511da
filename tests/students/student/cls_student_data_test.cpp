/*
 * Checks the four ability blocks of clsStudentData, one value per ability: level, experience,
 * nature and nature experience. GetExperience turns points into levels, bounded by the nature and
 * by a cap, and reports level-ups with a sound. The tests also cover progress percentages, battle
 * values derived from levels, zero answers for bad ability numbers, and the save text as four
 * ';'-separated blocks of ':'-separated numbers. Bad save text fails with a runtime error and
 * leaves the stored blocks as they were.
 */
#include "students/abilities.h"
#include "students/student/cls_student_data.h"

#include "platform/sound/sound_names.h"
#include "students/students_support.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

using host::runtime::ErrorNumber;
using studentstest::abilityText;
using studentstest::Reports;
using testsupport::errorOf;

namespace {

class AbilityBlocks : public ::testing::Test {
  protected:
    ScopedSilentServices silent;
    clsStudentData data;
};

// One block of zeros: kCount values joined by ':'. Four of them joined by ';' make the save text
// of a fresh object.
std::string zeros17() {
    std::string text = "0";
    for (int i = 1; i < ability::kCount; ++i)
        text += ":0";
    return text;
}

} // namespace

// The cases give the points needed per level: 200 up to 14, 400 at 15, 2000 at 94, 4000 at 95 and
// at 100, and for formation abilities 300 at 2, 10000 at 20 and 30000 at 23. For example, 14 with
// 150 + 300 points reaches 15 with 250 left.
TEST_F(AbilityBlocks, ExperienceRaisesLevelsUpToPotentialAndCap) {
    constexpr std::int16_t kCap = ability::kFormationMaxLevel;
    struct Case {
        const char* what;
        int ability;
        int dataType;
        // count is the number of points given. dataType 1 feeds level and experience, and 3 feeds
        // nature and nature experience, which rises without a report or a sound.
        std::int16_t level, exp, nature, natureExp, count;
        std::int16_t wantLevel, wantExp, wantNature, wantNatureExp;
        std::vector<std::string> reports;
        std::vector<std::string> sounds;
    } cases[] = {
        {"one level, rest kept",
         2,
         1,
         14,
         150,
         50,
         0,
         300,
         15,
         250,
         50,
         0,
         {"筋力レベルがあがり、15になった"},
         {sound_name::kPowerUp}},
        {"several levels in one call",
         4,
         1,
         0,
         0,
         5,
         0,
         650,
         3,
         50,
         5,
         0,
         {"技術レベルがあがり、1になった", "技術レベルがあがり、2になった", "技術レベルがあがり、3になった"},
         {sound_name::kSkillUp, sound_name::kSkillUp, sound_name::kSkillUp}},
        {"remainder 0 ends the call",
         7,
         1,
         0,
         100,
         5,
         0,
         100,
         1,
         0,
         5,
         0,
         {"魅力レベルがあがり、1になった"},
         {sound_name::kChime}},
        {"at the potential the bar stays full", 5, 1, 10, 150, 10, 0, 100, 10, 200, 10, 0, {}, {}},
        {"stops at the potential on the way",
         9,
         1,
         3,
         0,
         4,
         0,
         1000,
         4,
         200,
         4,
         0,
         {"礼儀レベルがあがり、4になった"},
         {sound_name::kChime}},
        {"band edge 94 -> 95",
         1,
         1,
         94,
         1999,
         100,
         0,
         1,
         95,
         0,
         100,
         0,
         {"最大体力レベルがあがり、95になった"},
         {sound_name::kPowerUp}},
        {"at the cap points still gather", 11, 1, 100, 3000, 100, 0, 999, 100, 3999, 100, 0, {}, {}},
        {"at the cap a full bar is lost", 11, 1, 100, 3999, 100, 0, 1, 100, 3999, 100, 0, {}, {}},
        {"formation skill at the cap", 15, 1, kCap, 100, kCap, 0, 29900, kCap, 100, kCap, 0, {}, {}},
        {"formation level 20 needs 10000", 16, 1, 20, 0, kCap, 0, 9999, 20, 9999, kCap, 0, {}, {}},
        {"formation level 2 needs 300",
         16,
         1,
         2,
         0,
         5,
         0,
         300,
         3,
         0,
         5,
         0,
         {"防御陣形レベルがあがり、3になった"},
         {sound_name::kChime}},
        {"30000 needed at 23: sum beyond 16 bits",
         17,
         1,
         23,
         29000,
         kCap,
         0,
         5000,
         24,
         4000,
         kCap,
         0,
         {"奇襲陣形レベルがあがり、24になった"},
         {sound_name::kChime}},
        {"nature rises silently", 1, 3, 0, 0, 0, 0, 450, 0, 0, 2, 50, {}, {}},
        {"nature above level 94", 6, 3, 0, 0, 95, 3999, 1, 0, 0, 96, 0, {}, {}},
        {"nature capped", 15, 3, 0, 0, kCap, 0, 30000, 0, 0, kCap, 0, {}, {}},
    };
    // A ScopedSilentServices per case gives each case its own list of played sounds.
    for (const auto& c : cases) {
        ScopedSilentServices sounds;
        data.SetData(abilityText({{1, c.ability, c.level},
                                  {2, c.ability, c.exp},
                                  {3, c.ability, c.nature},
                                  {4, c.ability, c.natureExp}}));
        Reports reports(data);
        data.GetExperience(c.dataType, c.ability, c.count);
        EXPECT_EQ(data.GetStudentData(1, c.ability), c.wantLevel) << c.what;
        EXPECT_EQ(data.GetStudentData(2, c.ability), c.wantExp) << c.what;
        EXPECT_EQ(data.GetStudentData(3, c.ability), c.wantNature) << c.what;
        EXPECT_EQ(data.GetStudentData(4, c.ability), c.wantNatureExp) << c.what;
        EXPECT_EQ(reports.texts, c.reports) << c.what;
        EXPECT_EQ(sounds->played(), c.sounds) << c.what;
        // Drops the handlers added by this case's Reports, which goes out of scope at the end of
        // the iteration, so the next case reports only to its own Reports.
        data.Report.clear();
    }
}

// Data(i) holds ability i + 1 as a percent of the points needed, rounded half to even. For
// example, 250 of 400 is 62.5, which gives 62, and 50 of 10000 is 0.5, which gives 0.
TEST_F(AbilityBlocks, ProgressPercentRoundsHalfToEven) {
    data.SetData(abilityText({{2, 1, 1},   // 0.5 -> 0
                              {2, 2, 3},   // 1.5 -> 2
                              {1, 3, 15},  // need 400
                              {2, 3, 250}, // 62.5 -> 62
                              {1, 4, 10},  // full bar at the potential
                              {2, 4, 200},
                              {1, 11, 100},  // need 4000
                              {2, 11, 3999}, // 99.975 -> 100
                              {1, 15, 20},   // need 10000
                              {2, 15, 50}}));
    auto row = data.GetExperienceAsNumber();
    EXPECT_EQ(row.Cols(), 16);
    EXPECT_EQ(row.Data(0), "0");
    EXPECT_EQ(row.Data(1), "2");
    EXPECT_EQ(row.Data(2), "62");
    EXPECT_EQ(row.Data(3), "100");
    EXPECT_EQ(row.Data(10), "100");
    EXPECT_EQ(row.Data(14), "0"); // 0.5 -> 0
    EXPECT_EQ(row.Data(16), "0");
}

TEST_F(AbilityBlocks, BattleValuesByUnitAndFormationType) {
    // Only block 1 is set, so the battle values depend on levels alone.
    data.SetData(abilityText({{1, 1, 60},
                              {1, 2, 10},
                              {1, 3, 11},
                              {1, 4, 20},
                              {1, 5, 31},
                              {1, 6, 40},
                              {1, 11, 10},
                              {1, 12, 50},
                              {1, 13, 60},
                              {1, 14, 70},
                              {1, 15, 7},
                              {1, 16, 3},
                              {1, 17, 4}}));
    struct {
        const char* unit;
        std::int16_t offense, defense;
    } units[] = {{"剣士", 10, 30}, {"槍兵", 30, 23}, {"弓兵", 30, 27},
                 {"騎兵", 40, 20}, {"魔法", 0, 0},   {"", 0, 0}};
    // Unit names that match no case, including 魔法 and the empty string, answer 0 for both values.
    for (const auto& u : units) {
        EXPECT_EQ(data.GetOffense(u.unit), u.offense) << u.unit;
        EXPECT_EQ(data.GetDefense(u.unit), u.defense) << u.unit;
    }
    struct {
        const char* main;
        const char* sub;
        std::int16_t expected;
    } lines[] = {{"攻撃", "奇襲", 5}, {"防御", "防御", 3}, {"攻撃", "", 3}, {"突撃", "包囲", 0}};
    for (const auto& l : lines)
        EXPECT_EQ(data.GetLineUnderStanding(l.main, l.sub), l.expected) << l.main << "+" << l.sub;
    // With ability 1 at level 60, MaxPhysical answers 300 and FixPhysical answers 60.
    EXPECT_EQ(data.MaxPhysical(), 300);
    EXPECT_EQ(data.FixPhysical(), 60);
    EXPECT_EQ(data.GetAbilityDetail().Data(16), "4");
}

TEST_F(AbilityBlocks, BadAbilityNumbersAnswerZeroWithAMessage) {
    // Abilities run from 1 to 17; 0 and 18 are out of range.
    data.SetData(abilityText({{1, 1, 9}, {3, 17, 8}}));
    EXPECT_EQ(data.GetAbility(0), 0);
    EXPECT_EQ(data.GetNatureAbility(18), 0);
    EXPECT_EQ(data.GetAbility(1), 9);
    EXPECT_EQ(data.GetNatureAbility(17), 8);
    EXPECT_EQ(data.GetStudentData(5, 1), 0);
    EXPECT_EQ(data.GetStudentData(1, 18), 0);
    // A failed GetExperience must leave every block as it was, so the save text is compared as a
    // whole.
    const std::string before = data.GetData();
    data.GetExperience(1, 18, 500);
    EXPECT_EQ(data.GetData(), before);

    std::vector<std::string> shown;
    for (const auto& m : silent->messages())
        shown.push_back(m.text);
    // There are five bad calls but four messages: block 5 in GetStudentData answers 0 without a
    // message, and ability 18 shows "error:18" in both places that use it.
    EXPECT_EQ(shown, (std::vector<std::string>{"Err:GetAbility:Number=0", "Err:GetNatureAbility:Number=18",
                                               "error:18", "error:18"}));
}

TEST_F(AbilityBlocks, SaveTextRoundTrip) {
    const std::string fresh = zeros17() + ";" + zeros17() + ";" + zeros17() + ";" + zeros17();
    EXPECT_EQ(data.GetData(), fresh);
    data.SetData(fresh);
    EXPECT_EQ(data.GetData(), fresh);

    // -3 and 32767 survive the round trip, so the text keeps signed 16-bit values.
    const std::string text = abilityText({{1, 1, 100}, {2, 17, -3}, {3, 9, 32767}, {4, 5, 12}});
    data.SetData(text);
    EXPECT_EQ(data.GetData(), text);
    EXPECT_EQ(data.GetNatureAbility(9), 32767);
}

TEST_F(AbilityBlocks, BadSaveTextFailsAndChangesNothing) {
    const std::string good = abilityText({{1, 2, 7}});
    const std::string z = zeros17();
    // Fewer than four blocks, or too few values, give SubscriptOutOfRange. Anything extra stays in
    // the last element and fails as TypeMismatch, and 40000 does not fit in 16 bits and gives
    // Overflow. The "x" case has a valid first block, which is still not kept.
    struct {
        std::string text;
        ErrorNumber error;
    } cases[] = {
        {z + ";" + z + ";" + z, ErrorNumber::SubscriptOutOfRange},
        {z + ";" + z + ";" + z + ";0:0", ErrorNumber::SubscriptOutOfRange},
        {"", ErrorNumber::SubscriptOutOfRange},
        {z + ";" + z + ";" + z + ";" + z + ":5", ErrorNumber::TypeMismatch},    // the 17th keeps the rest
        {z + ";" + z + ";" + z + ";" + z + ";" + z, ErrorNumber::TypeMismatch}, // the 4th keeps the rest
        {std::string("1").append(z, 1) + ";x" + z.substr(1) + ";" + z + ";" + z, ErrorNumber::TypeMismatch},
        {z + ";" + z + ";40000" + z.substr(1) + ";" + z, ErrorNumber::Overflow},
    };
    for (const auto& c : cases) {
        data.SetData(good);
        // Resetting to good before each case shows that a failed SetData replaces nothing, not
        // even the blocks it read before the error.
        EXPECT_EQ(errorOf([&] { data.SetData(c.text); }), c.error) << c.text;
        EXPECT_EQ(data.GetData(), good) << c.text;
    }
}

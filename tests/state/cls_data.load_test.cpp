/*
 * Checks that clsData::SetGameData sends each of the 32 master-data sections to its own loader.
 * realSections decodes the packed data from UTF-16LE and splits it on ";", so each index matches a
 * GameDataSection value. Each probe asks a manager something only its section's first row can
 * answer. answeredAfterLoading loads a set of sections into a fresh facade and runs one probe,
 * counting any exception as no answer. The tests expect a yes with every section loaded and a no
 * once the probed section is emptied. Other tests check that text is narrowed, that half-width
 * student names come out full width, and that rows with out-of-range numbers are refused by name.
 */
#include "state/cls_data.h"

#include "host/runtime/strings.h"
#include "host/text/utf.h"
#include "host/text/width.h"
#include "platform/masterdata/game_data_sections.h"
#include "state/state_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using host::text::toWide;
using statetest::masterBytes;
using statetest::packedMasterData;
using testsupport::FakeGameHost;

// The real master data's sections as the archive holds them (not narrowed).
std::vector<std::string> realSections() {
    // The sections stay as the archive holds them; tests join them again with ";" before loading,
    // so the indexes keep matching.
    return host::runtime::Split(host::text::utf16leToUtf8(packedMasterData()), ";");
}

// The fields of the first row of a section, narrowed as the loaders see them.
std::vector<std::string> firstRow(const std::vector<std::string>& sections, int section) {
    // Narrowed first, as the loaders narrow, so the fields compare equal to what the loaders
    // stored.
    const auto rows = host::runtime::Split(host::text::toNarrow(sections.at(section)), "\r\n");
    return host::runtime::Split(rows.front(), ",");
}

// A question only the loader of the section can answer for that section's first row.
using Row = std::vector<std::string>;

// section is the GameDataSection index to empty; answers gets the loaded facade and that section's
// first row from the real data.
struct SectionProbe {
    int section;
    std::function<bool(clsData&, const std::vector<std::string>&)> answers;
};

// Turns a throwing lookup into false, so a probe can ask managers that throw on an unknown key.
bool found(const std::function<void()>& lookup) {
    try {
        lookup();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Lesson type 1 is a whole-class lesson, 2 an individual one.
clsGetTeacherEffect firstKey(std::int32_t classType = 1) {
    // Every character and policy is 1; only the lesson type varies, which picks the individual or
    // the class policy table.
    clsGetTeacherEffect key;
    key.ClassType(classType);
    key.StudentChara(1);
    key.TeacherChara(1);
    key.TeacherPolicy(1);
    return key;
}

const std::vector<SectionProbe>& probes() {
    namespace S = GameDataSection;
    // Built once and shared by both tests that run probes.
    static const std::vector<SectionProbe> table = {
        {.section = S::StudentNames,
         .answers = [](clsData& d, const Row&) { return found([&] { managers(d).system().GetName(); }); }},
        {.section = S::TeacherCharacter,
         .answers =
             [](clsData& d, const Row& row) {
                 // The character part of the first student character against the first teacher character.
                 const auto& tables = managers(d).fixTeacherData();
                 // The effect adds the character part and the policy part, so subtracting the
                 // policy leaves the part from this section, which must equal field 1 of its first
                 // row.
                 return tables.GetTeacherEffect(firstKey()) - tables.GetTeacherPolicy(firstKey()) ==
                        std::stoi(row[1]);
             }},
        {.section = S::IndividualPolicy,
         .answers =
             [](clsData& d, const Row& row) {
                 return managers(d).fixTeacherData().GetTeacherPolicy(firstKey(2)) == std::stoi(row[1]);
             }},
        {.section = S::ClassPolicy,
         .answers =
             [](clsData& d, const Row& row) {
                 return managers(d).fixTeacherData().GetTeacherPolicy(firstKey(1)) == std::stoi(row[1]);
             }},
        {.section = S::Growth,
         .answers =
             [](clsData& d, const Row& row) {
                 // The answer for the row's type must differ from the answer for an unknown type.
                 // That holds only when the growth rows loaded.
                 const auto age = static_cast<std::int16_t>(std::stoi(row[1]));
                 return managers(d).students().GetGrowthDetails(row[0], age, 4) !=
                        managers(d).students().GetGrowthDetails("no such type", age, 4);
             }},
        {.section = S::Skills,
         .answers =
             [](clsData& d, const Row&) {
                 // A Skills row gives no name to ask for, so the probe takes the first field of
                 // the FormationSkills section and expects that formation's skill list to fail
                 // when Skills is empty.
                 const auto formation =
                     host::runtime::Split(host::text::toNarrow(realSections()[S::FormationSkills]), ",")[0];
                 return found([&] { managers(d).lines().GetLineSkillList(formation); });
             }},
        {.section = S::Formations,
         .answers =
             [](clsData& d, const Row& row) {
                 return found([&] { managers(d).lines().GetSelectLineTips(row[0]); });
             }},
        {.section = S::FormationSkills,
         .answers = [](clsData& d,
                       const Row& row) { return managers(d).lines().GetLineSkillList(row[0]).count() > 0; }},
        {.section = S::FormationPositions,
         .answers = [](clsData& d,
                       const Row& row) { return managers(d).lines().GetLineData(row[0]).count() == 5; }},
        {.section = S::Teachers,
         .answers =
             [](clsData& d, const Row& row) {
                 return found([&] { managers(d).teachers().GetTeacher(toWide(row[0])); });
             }},
        {.section = S::Lessons,
         .answers =
             [](clsData& d, const Row& row) {
                 return found([&] { managers(d).classes().GetClass(toWide(row[0])); });
             }},
        {.section = S::PartTimeJobs,
         .answers =
             [](clsData& d, const Row& row) {
                 return found([&] { managers(d).arbeits().GetArbeit(toWide(row[0])); });
             }},
        {.section = S::TrainingCamps,
         .answers =
             [](clsData& d, const Row& row) {
                 return found([&] { managers(d).countries().GetCountryTips(toWide(row[0])); });
             }},
        {.section = S::Scouts,
         .answers =
             [](clsData& d, const Row& row) {
                 return found([&] { managers(d).scouts().GetScoutTips(toWide(row[0]), 0); });
             }},
        {.section = S::Items,
         .answers =
             [](clsData& d, const Row& row) {
                 return found([&] { managers(d).items().GetItemTips(toWide(row[0])); });
             }},
        {.section = S::Recipes,
         .answers =
             [](clsData& d, const Row& row) {
                 return found([&] { managers(d).items().GetProcessItemTips(toWide(row[0])); });
             }},
        {.section = S::Companies,
         .answers =
             [](clsData& d, const Row& row) {
                 return found([&] { managers(d).companies().GetCompanyTooltip(toWide(row[0])); });
             }},
        {.section = S::Sponsors,
         .answers =
             [](clsData& d, const Row& row) {
                 // The sponsor tip must end with field 5 of the row.
                 return managers(d).companies().GetSponsorTips(toWide(row[0])).ends_with(toWide(row[5]));
             }},
        {.section = S::RivalSchools,
         .answers =
             [](clsData& d, const Row& row) {
                 // The units are filled for the rank in field 1. The probe needs both no throw and
                 // at least one unit.
                 host::runtime::Collection<std::shared_ptr<clsUnit>> units;
                 return found([&] {
                            managers(d).lines().SetSchoolUnit(static_cast<std::int16_t>(std::stoi(row[1])),
                                                              units, 6);
                        }) &&
                        units.count() > 0;
             }},
        {.section = S::Constructions,
         .answers =
             [](clsData& d, const Row& row) {
                 return found([&] { managers(d).system().GetBuildTips(toWide(row[0])); });
             }},
        {.section = S::Classrooms,
         .answers =
             [](clsData& d, const Row& row) {
                 return found([&] { managers(d).system().GetBuildTips(toWide(row[0])); });
             }},
        {.section = S::Facilities,
         .answers =
             [](clsData& d, const Row& row) {
                 return found([&] { managers(d).system().GetBuildTips(toWide(row[0])); });
             }},
        {.section = S::SchoolBuildings,
         .answers =
             [](clsData& d, const Row& row) {
                 return managers(d).system().GetSchoolConstructTips().find(toWide(row[0])) !=
                        std::string::npos;
             }},
        {.section = S::Monsters,
         .answers =
             [](clsData& d, const Row& row) {
                 return found([&] { managers(d).lines().GetMonsterTips(toWide(row[0])); });
             }},
        {.section = S::Quests,
         .answers =
             [](clsData& d, const Row& row) {
                 return found([&] { managers(d).system().GetQuestTips(toWide(row[2])); });
             }},
        {.section = S::MonsterSkills,
         .answers =
             [](clsData& d, const Row& row) {
                 return managers(d).lines().GetMonsterSkillList(toWide(row[0])).count() > 0;
             }},
        {.section = S::ItemShop,
         .answers =
             [](clsData& d, const Row& row) {
                 // Field 0 is a shift count, so a row with 2 asks with the mask 1<<2=4.
                 return managers(d).items().GetItemShopData(1 << std::stoi(row[0])).count() > 0;
             }},
        {.section = S::Permits,
         .answers =
             [](clsData& d, const Row& row) {
                 return found([&] { managers(d).system().GetPermitTips(toWide(row[0])); });
             }},
        {.section = S::TicketPrizes,
         .answers =
             [](clsData& d, const Row& row) {
                 const std::string ticket = toWide(row[0]);
                 // A ticket must be held before it can be drawn, so one is added first.
                 managers(d).items().ItemAdd(ticket, 1);
                 std::int16_t count = 1;
                 return found([&] { managers(d).items().DrawTicket(ticket, count); });
             }},
        {.section = S::TournamentRules,
         .answers =
             [](clsData& d, const Row&) {
                 std::int16_t recover = 0;
                 // The recovery value starts at 0, so only a loaded rule can make it positive.
                 return found([&] { managers(d).lines().GetBattleRegulation(6, 0, recover); }) && recover > 0;
             }},
        {.section = S::BattleEffects,
         .answers =
             [](clsData& d, const Row& row) {
                 // The whole row, joined again with ",", must appear in the effect data.
                 return d.GetBattleEffectData().find(host::runtime::Join(row, ",")) != std::string::npos;
             }},
        {.section = S::TournamentPrizes,
         .answers = [](clsData& d,
                       const Row& row) { return managers(d).lines().GetBattleVictory(0).Data(0) == row[2]; }},
    };
    return table;
}

// Whether the probe is answered after loading these sections; a refused load answers no.
bool answeredAfterLoading(const std::vector<std::string>& sections, const SectionProbe& probe) {
    // A new host and facade each call, so no load leaves state for the next.
    FakeGameHost host;
    clsData data(host);
    try {
        data.SetGameData(masterBytes(host::runtime::Join(sections, ";")));
        // The probe always gets the real first row, even when its section was emptied, so an
        // emptied section has nothing to match.
        return probe.answers(data, firstRow(realSections(), probe.section));
    } catch (const std::exception&) {
        return false;
    }
}

TEST(FacadeMasterData, EachSectionReachesItsOwnLoader) {
    const ScopedSilentServices services;
    const auto sections = realSections();
    // There must be 32 sections, matching the GameDataSection indexes the probes use.
    ASSERT_EQ(sections.size(), 32u);
    for (const SectionProbe& probe : probes()) {
        EXPECT_TRUE(answeredAfterLoading(sections, probe)) << "section " << probe.section;
        auto without = sections;
        // Only the text is cleared and the section stays in place, so the sections after it keep
        // their indexes.
        without[static_cast<std::size_t>(probe.section)].clear();
        EXPECT_FALSE(answeredAfterLoading(without, probe)) << "section " << probe.section << " emptied";
    }
}

} // namespace

namespace {

TEST(FacadeMasterData, TextArrivesNarrowAndStudentNamesWide) {
    const ScopedSilentServices services;
    auto sections = realSections();
    // Full-width digits, letters and commas become the loaders' half-width fields.
    sections[GameDataSection::Growth] = toWide(sections[GameDataSection::Growth]);
    sections[GameDataSection::Lessons] = toWide(sections[GameDataSection::Lessons]);
    // Names stored half width reach the name list full width.
    const std::string names = "ﾀﾛｳ\r\nｼﾞﾛｳ\r\nﾊﾟｳﾛ";
    sections[GameDataSection::StudentNames] = names;
    FakeGameHost host;
    clsData data(host);
    // No try here: a refused load fails the test.
    data.SetGameData(masterBytes(host::runtime::Join(sections, ";")));

    // Reuses the Growth probe from the table, so the widened data is judged by the same question.
    const auto& growth = *std::find_if(probes().begin(), probes().end(), [](const SectionProbe& p) {
        return p.section == GameDataSection::Growth;
    });
    EXPECT_TRUE(growth.answers(data, firstRow(realSections(), GameDataSection::Growth)));
    EXPECT_NO_THROW(
        managers(data).classes().GetClass(toWide(firstRow(realSections(), GameDataSection::Lessons)[0])));
    // Each of ten calls must give one of the three names in full width.
    for (int draw = 0; draw < 10; ++draw) {
        const std::string name = managers(data).system().GetName();
        EXPECT_TRUE(name == "タロウ" || name == "ジロウ" || name == "パウロ") << name;
    }
}

} // namespace

namespace {

// A row whose number picks no entry of the table it indexes is refused while
// the data loads, naming the row and the column, instead of failing in play.
TEST(FacadeMasterData, RowsWhoseNumbersPickNoTableEntryAreRefusedByName) {
    namespace S = GameDataSection;
    const ScopedSilentServices services;
    // Trailing fields shared by every teacher case, so the only bad value in a row is the one
    // being tested.
    const std::string levels = ",30,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30,0";
    struct Case {
        int section;
        std::string row;
        const char* column;
    };
    const Case cases[] = {
        {S::Teachers, "ゾーエ,5,1,30,2" + levels, "character 5 is outside 1 to 4"},
        {S::Teachers, "ゾーエ,0,1,30,2" + levels, "character 0 is outside 1 to 4"},
        {S::Teachers, "ゾーエ,1,99,30,2" + levels, "policy 99 is outside 1 to 6"},
        {S::Teachers, "ゾーエ,1,-1,30,2" + levels, "policy -1 is outside 1 to 6"},
        {S::TrainingCamps, "ゾーエ村,8,20000,4,5,32,説明", "rank 8 is outside 0 to 7"},
        {S::Quests, "99,-1,ゾーエ探し,2000,3,公園,1,12,5,平原,False,True,0,0,説明", "rank -1"},
        {S::RivalSchools, "ゾーエ塾,8,突破陣,1", "rank 8"},
        {S::TournamentRules, "8,1,1,False,True,True,30", "rank 8"},
        {S::TournamentPrizes, "-1,10,12000", "rank -1"},
        {S::FormationPositions, "ゾーエ陣,6,5,3,剣士,1,1,1", "position 6 is outside 1 to 5"},
        {S::FormationPositions, "ゾーエ陣,1,0,3,剣士,1,1,1", "column 0"},
        {S::FormationPositions, "ゾーエ陣,1,5,6,剣士,1,1,1", "row 6"},
        {S::TicketPrizes, "銅チケット,51,薬草", "draw number 51 is outside 1 to 50"},
    };
    for (const Case& c : cases) {
        auto sections = realSections();
        auto& section = sections[static_cast<std::size_t>(c.section)];
        // Putting the bad row first makes it the first row the loader reads, with the real rows
        // kept after it.
        section = c.row + "\r\n" + section;
        FakeGameHost host;
        clsData data(host);
        try {
            data.SetGameData(masterBytes(host::runtime::Join(sections, ";")));
            // Reaching this line means the load accepted the bad row.
            ADD_FAILURE() << c.row << " was accepted";
        } catch (const std::exception& refused) {
            const std::string message = refused.what();
            // The row is narrowed before the search because the loader names it as it read it.
            EXPECT_NE(message.find(host::text::toNarrow(c.row)), std::string::npos) << message;
            EXPECT_NE(message.find(c.column), std::string::npos) << message;
        }
    }
}

} // namespace

/*
 * Exercises the unit screen's presets and its two modes. Presets are saved with GLUnitLoadSave
 * buttons 5 to 9 and loaded with buttons 0 to 4: save 7 pairs with load 2, save 8 with load 3 and
 * save 5 with load 0. The status message tells what was saved, what was refused, or what a load
 * left out. The quest tests check that command 1 registers the team through the data facade and
 * gives the school screen back, and that the export mode registers nothing. They also check that a
 * repeated command during the list refill sends only one team.
 */
#include "unit_game.h"

#include "host/runtime/strings.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace {

using unittest::kFirstLine;
using unittest::kItem;
using unittest::kQuest;
using unittest::UnitGame;

class UnitPresetTest : public UnitGame {
  protected:
    // Linear search of the registered quest teams by quest name; the pointer refers into the
    // manager's collection, and nullptr means that quest has no team.
    const clsUnitData* questTeam(const std::string& quest) {
        for (const clsUnitData& team : managers(data()).students().GetQuestData())
            if (team.QuestName() == quest) return &team;
        return nullptr;
    }
    std::vector<std::string> members(const clsUnitData& unit) {
        std::vector<std::string> names;
        // Lines is indexed 1 to 5, unlike the screen's 0-based slots.
        for (std::int16_t n = 1; n <= 5; ++n)
            names.push_back(unit.Lines(n));
        return names;
    }
    // What the tests expect in slots 0 to 4, in order, after placeFive or after loading a preset
    // of it.
    std::vector<std::string> firstFive() { return {kNames[0], kNames[1], kNames[2], kNames[3], kNames[4]}; }
    // Five members on another line with the item, saved into preset 3.
    void saveThird() {
        // The line and the item are chosen from their pickers before save button 7 stores the unit
        // as preset 3, which load button 2 reads back.
        placeFive();
        click("GLUnitLine");
        pick(otherLine());
        click("GLUnitItem");
        pick(kItem);
        click("GLUnitLoadSave", 7);
    }
};

TEST_F(UnitPresetTest, SavingAndLoadingAPresetGivesBackTheUnitAcrossOpenings) {
    // A single piece of the item, so that it can be picked.
    managers(data()).items().ItemAdd(kItem, 1);
    openExport();
    for (int k = 0; k < 5; ++k)
        EXPECT_FALSE(button("GLUnitLoadSave", k).Enable()) << "no preset yet";
    saveThird();
    EXPECT_TRUE(button("GLUnitLoadSave", 2).Enable()) << "L3 at once";
    EXPECT_NE(message().find(kNames[0]), std::string::npos) << "the saved preset told at once: " << message();
    const std::string line = formation();
    moveAway();
    // Hovering load 2 and then save 7 must give the same tip, because both buttons describe preset
    // 3.
    hover("GLUnitLoadSave", 2);
    const std::string tip = message();
    moveAway();
    hover("GLUnitLoadSave", 7);
    EXPECT_EQ(message(), tip) << "L3 and S3 tell the same preset";
    EXPECT_NE(tip.find(kNames[0]), std::string::npos);
    click("GLUnitCommand", 0);
    // Closing an export opening registers no team.
    EXPECT_EQ(managers(data()).students().GetQuestData().count(), 0);

    openExport();
    // A fresh opening shows the first formation and empty slots; only a load brings the preset
    // back.
    EXPECT_EQ(formation(), kFirstLine) << "each opening starts afresh";
    EXPECT_EQ(slots(), (std::vector<std::string>(5, "")));
    click("GLUnitLoadSave", 2);
    EXPECT_EQ(formation(), line);
    EXPECT_EQ(slots(), firstFive());
    EXPECT_EQ(button("GLUnitItemData").Text(), kItem);
    EXPECT_TRUE(button("GLUnitCommand", 1).Enable());
    // A complete load writes no left-out list.
    EXPECT_EQ(message().find("外したもの"), std::string::npos) << "nothing was left out";

    // A unit with empty slots saves them empty.
    rightClick("GLUnitNumber", 1);
    // With slot 1 emptied, the unit is saved as preset 1 and loaded back. The slot stays empty,
    // and since the unit is no longer full, command 1 is disabled.
    click("GLUnitLoadSave", 5);
    click("GLUnitLoadSave", 0);
    EXPECT_EQ(slot(1), "");
    EXPECT_FALSE(button("GLUnitCommand", 1).Enable());
}

TEST_F(UnitPresetTest, AFormationOrAnItemTheCataloguesLackIsNotSavedAndTheBoxSaysWhy) {
    openExport();
    placeFive();
    // An unknown formation written straight into the field makes save button 8 refuse the whole
    // preset, so load button 3 stays disabled.
    button("GLUnitLineData").Text("幻の陣");
    click("GLUnitLoadSave", 8);
    EXPECT_EQ(message(), "陣形「幻の陣」はありません");
    EXPECT_FALSE(button("GLUnitLoadSave", 3).Enable()) << "no preset 4";

    click("GLUnitLine");
    pick(otherLine());
    // An unknown item instead lets the unit save without it; the refusal is the message's last
    // line, and preset 4's stored item is empty.
    button("GLUnitItemData").Text("幻の首飾り");
    click("GLUnitLoadSave", 8);
    EXPECT_TRUE(button("GLUnitLoadSave", 3).Enable()) << "the unit is saved without the item";
    EXPECT_EQ(host::runtime::Split(message(), "\r\n").back(), "アイテム「幻の首飾り」はありません");
    EXPECT_EQ(data().GetUnitLoadItem(3), "");
}

TEST_F(UnitPresetTest, LoadingLeavesOutWhatCannotComeAndSaysWhat) {
    managers(data()).items().ItemAdd(kItem, 1);
    openExport();
    saveThird();
    click("GLUnitCommand", 0);

    // Preset 3 holds the first five. Then the second is injured, and another team takes the fourth
    // and the item's only piece. Loading must therefore drop slots 1 and 3 and the item, and give
    // a reason for each.
    student(kNames[1]).Injury(2);
    clsUnitData other;
    other.QuestName(kQuest);
    other.Lines(1, kNames[3]);
    other.ItemName(kItem);
    ASSERT_TRUE(data().SetQuest(other).ok()); // the item's one piece and kNames[3] go with it
    openExport();
    click("GLUnitLoadSave", 2);

    EXPECT_EQ(slots(), (std::vector<std::string>{kNames[0], "", kNames[2], "", kNames[4]}));
    EXPECT_EQ(button("GLUnitItemData").Text(), "") << "the item's only piece is on a quest";
    const std::vector<std::string> lines = host::runtime::Split(message(), "\r\n");
    // True only when some whole line of the message equals text.
    const auto shows = [&](const std::string& text) {
        for (const std::string& line : lines)
            if (line == text) return true;
        return false;
    };
    EXPECT_TRUE(shows("外したもの:"));
    EXPECT_TRUE(shows("2番の" + std::string(kNames[1]) + "は怪我です"));
    EXPECT_TRUE(shows("4番の" + std::string(kNames[3]) + "は別の依頼メンバーになっています"));
    EXPECT_TRUE(shows(std::string(kItem) + "は持って行けません"));
    // With two slots empty the unit is not full, so command 1 is disabled.
    EXPECT_FALSE(button("GLUnitCommand", 1).Enable());
}

TEST_F(UnitPresetTest, AQuestLoadLeavesOutTheTooWeakWhomAnExportLoadTakes) {
    openExport();
    placeFive();
    click("GLUnitLoadSave", 5);
    click("GLUnitCommand", 0);
    // need is one more than every student's Physical, and only the first student is raised to it,
    // so only that student meets the quest's need.
    std::int16_t strongest = 0;
    for (const char* name : kNames)
        strongest = std::max(strongest, student(name).Physical());
    const std::int16_t need = static_cast<std::int16_t>(strongest + 1);
    student(kNames[0]).Physical(need);

    // Rows() 0 means one listed row, which is the first student.
    openQuest(kQuest, need);
    EXPECT_EQ(grid().Rows(), 0) << "only the strong enough are listed";
    EXPECT_EQ(grid().GetData(0, 1), kNames[0]);
    // Preset 1 in quest mode keeps only the student who qualifies; the same preset in export mode
    // gives all five back.
    click("GLUnitLoadSave", 0);
    EXPECT_EQ(slots(), (std::vector<std::string>{kNames[0], "", "", "", ""}));
    click("GLUnitCommand", 0);

    openExport();
    click("GLUnitLoadSave", 0);
    EXPECT_EQ(slots(), firstFive());
}

TEST_F(UnitPresetTest, TheQuestModeRegistersTheTeamAndTheExportModeNever) {
    managers(data()).items().ItemAdd(kItem, 1);
    setDate("25:5:7");
    openExport();
    placeFive();
    // In export mode command 1 shows the output picture instead of registering a team.
    click("GLUnitCommand", 1);
    EXPECT_EQ(managers(data()).students().GetQuestData().count(), 0);
    EXPECT_TRUE(control("picOutput").Visible());
    click("GLOutputCancel");
    click("GLUnitCommand", 0);

    // School button 7 must lead to the menu the quest screen opens from.
    click("GLSchool", 7);
    ASSERT_EQ(data().GetMenu().name(), "依頼");
    openQuest(kQuest, 0);
    ASSERT_TRUE(button("GLUnitItem").Enable());
    placeFive();
    click("GLUnitItem");
    pick(kItem);
    click("GLUnitCommand", 1);

    // After registering, the team holds the five, the first formation and the item. The school
    // screen is enabled again, the unit screen disabled and emptied, and the quest is gone from
    // the school list.
    const clsUnitData* team = questTeam(kQuest);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(members(*team), firstFive());
    EXPECT_EQ(team->LineName(), kFirstLine);
    EXPECT_EQ(team->ItemName(), kItem);
    EXPECT_TRUE(picSchool().Enabled());
    EXPECT_FALSE(control("picUnit").Enabled());
    EXPECT_EQ(slots(), (std::vector<std::string>(5, "")));
    auto& list = control<ctrGraphicalGridVer2>("GGSchool");
    // Rows() is the last index, so the loop reads every row including it.
    for (std::int16_t r = 0; r <= list.Rows(); ++r)
        EXPECT_NE(list.GetData(r, 1), kQuest) << "the quest has its team";
    EXPECT_FALSE(button("GLContract").Enable());

    // Until the quest's day its members and its item are taken.
    click("GLReturnSchool");
    openExport();
    // Back in export mode, only kNames[5] is listed, and the item picker offers nothing because
    // the item's only piece is on the quest.
    EXPECT_EQ(grid().Rows(), 0);
    EXPECT_EQ(grid().GetData(0, 1), kNames[5]);
    click("GLUnitItem");
    EXPECT_TRUE(offered().empty()) << "the item's only piece goes on the quest";
    click("GLMSGCancel");
}

// The facade refuses a team on a request that has one out: the screen stays,
// usable, and says why.
TEST_F(UnitPresetTest, ATeamTheFacadeRefusesStaysOnTheScreenWithTheReason) {
    setDate("25:5:7");
    click("GLSchool", 7);
    clsUnitData out;
    out.QuestName(kQuest);
    // A team already out on the quest makes the facade refuse the second one.
    ASSERT_TRUE(data().SetQuest(out).ok());
    openQuest(kQuest, 0);
    placeFive();

    click("GLUnitCommand", 1);

    EXPECT_EQ(message(), std::string("「") + kQuest + "」にはもうチームが出ています");
    EXPECT_EQ(managers(data()).students().GetQuestData().count(), 1);
    EXPECT_TRUE(control("picUnit").Enabled());
    EXPECT_EQ(frontScreen(), &control("picUnit"));
    EXPECT_EQ(slots(), firstFive());
    // No message box appears; the refusal shows only in the screen's status message.
    EXPECT_TRUE(boxes.shown().empty());
}

// A double click on "決定", or a click and Enter: the second arrives while
// the request list refills, and finds the screen closed to input. One team
// goes, and nothing is refused or fails.
TEST_F(UnitPresetTest, ASecondClickOrEnterOnTheCommandWhileTheListRefillsSendsNoSecondTeam) {
    struct Case {
        const char* name;
        std::function<void(int x, int y)> second;
    };
    // Two ways the second input can arrive at the same point: another click, or Enter as key code
    // 13.
    const Case cases[] = {
        {"a second click", [this](int x, int y) { driver.click(x, y); }},
        {"Enter", [this](int, int) { driver.push(host::ui::InputEvent::keyChar(13)); }},
    };
    setDate("25:5:7");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the registered teams so each case starts with none.
        managers(data()).students().SetQuestClear();
        click("GLSchool", 7);
        openQuest(kQuest, 0);
        placeFive();
        // Both clicks land on one point inside command 1, offset 5,5 from its corner.
        const auto [x, y] = onForm(control("GLUnitCommand", 1), 5, 5);
        moveTo(x, y);
        driver.click(x, y);
        c.second(x, y);
        // DoEvents processes the queued inputs. Exactly one team must result, with no box and no
        // refusal text.
        main->DoEvents();

        EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text;
        EXPECT_EQ(managers(data()).students().GetQuestData().count(), 1);
        EXPECT_EQ(message().find("もうチームが出ています"), std::string::npos) << message();
        EXPECT_FALSE(control("picUnit").Enabled());
        EXPECT_TRUE(picSchool().Enabled());
        EXPECT_EQ(frontScreen(), &picSchool());
        click("GLReturnSchool");
    }
}

} // namespace

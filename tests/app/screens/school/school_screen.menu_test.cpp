/*
 * Checks the school screen's main menu and each of its sub-menus by clicking their buttons and
 * reading back captions, visibility, enable states and the grid. The kMenuItems table drives one
 * loop. Each item is opened from its GLSchool button, compared with its row of the table, then
 * closed with GLReturnSchool, after which expectMainMenu checks that the main-menu buttons and
 * message are back and the sub-menu controls hidden. Two further tests check the ability gauges:
 * how they start in the person lists, and their captions, scales and positions.
 */
#include "school_game.h"
#include "students/abilities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using schooltest::SchoolGame;

// A Saturday in April: every main-menu item is open once a student is enrolled.
constexpr const char* kSaturday = "25:4:7";

// One row per main-menu item. index is its GLSchool button, menu is the expected menu name and
// caption, the contract fields give the GLContract button's state, expectRows says whether the
// grid shows the facade's rows, and look is the image to write.
struct MenuItemCase {
    int index;
    std::string menu;
    std::vector<std::string> commands; // the shown sub-commands, in order
    bool contractShown;
    std::string contractCaption;
    bool expectRows;
    std::string look;
};

// Items 1 to 7 of the nine GLSchool buttons. Button 0 is checked only by
// ANewGameOpensOnTheMainMenu, which expects it disabled while no student is enrolled.
const std::vector<MenuItemCase> kMenuItems = {
    {1, "生徒を見る", {"アイテムを使う", "進路指導"}, false, "", true, "school_students.png"},
    {2, "教師を見る", {"契約解除", "ボーナス"}, false, "", true, "school_teachers.png"},
    {3,
     "学園データ",
     {"アイテム", "スポンサー", "スカウト", "モンスター", "卒業生"},
     false,
     "",
     false,
     "school_school_data.png"},
    {4, "建物データ", {"学園", "校舎", "寮"}, false, "アイテムを設置", false, "school_building_data.png"},
    {5, "契約", {"スカウト", "教師"}, true, "契約する", false, "school_contract.png"},
    {6, "アルバイト", {}, true, "アルバイトをする", true, "school_arbeit.png"},
    {7, "依頼", {}, true, "依頼を受ける", true, "school_quest.png"},
};

class SchoolMenuTest : public SchoolGame {
  protected:
    // Collects the captions of the visible buttons among the first five GLCommand buttons, keeping
    // their order, so that they compare directly with a table row.
    std::vector<std::string> shownCommands() {
        std::vector<std::string> shown;
        for (int i = 0; i < 5; ++i)
            if (button("GLCommand", i).Visible()) shown.push_back(button("GLCommand", i).Text());
        return shown;
    }
    // after names the step being checked, and each failure message carries it.
    void expectMainMenu(const std::string& after) {
        EXPECT_EQ(data().GetMenu(), menu_key::kAcademy) << after;
        EXPECT_EQ(button("GLSchoolMenu").Text(), "ミルトナ騎士団") << after;
        for (int i = 0; i < 9; ++i)
            EXPECT_TRUE(button("GLSchool", i).Visible()) << after << " GLSchool " << i;
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(button("GLDate", i).Visible()) << after << " GLDate " << i;
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(button("GLSystem", i).Visible()) << after << " GLSystem " << i;
        EXPECT_TRUE(shownCommands().empty()) << after;
        EXPECT_FALSE(button("GLContract").Visible()) << after;
        EXPECT_FALSE(button("GLReturnSchool").Visible()) << after;
        EXPECT_FALSE(control("GGSchool").Visible()) << after;
        EXPECT_EQ(control<ctrGraphicalMSG>("GMSGSchool").Text(), "何をしますか") << after;
    }
};

TEST_F(SchoolMenuTest, ANewGameOpensOnTheMainMenu) {
    expectMainMenu("new game");
    EXPECT_TRUE(picSchool().Enabled());
    EXPECT_EQ(frontScreen(), &picSchool()) << "the school screen is in front";
    EXPECT_FALSE(button("GLSchool", 0).Enable()) << "no student to teach yet";
    writeLook("school_main_menu.png");
}

TEST_F(SchoolMenuTest, EveryMenuItemOpensWithItsCaptionsCommandsAndRowsAndBackReturns) {
    // Two students are enrolled so that the person lists have rows to show.
    enrol("アリス");
    enrol("ボブ");
    setDate(kSaturday);
    for (const MenuItemCase& item : kMenuItems) {
        ASSERT_TRUE(button("GLSchool", item.index).Enable()) << item.menu;
        click("GLSchool", item.index);

        EXPECT_EQ(data().GetMenu().name(), item.menu);
        EXPECT_EQ(button("GLSchoolMenu").Text(), item.menu);
        for (int i = 0; i < 9; ++i)
            EXPECT_FALSE(button("GLSchool", i).Visible()) << item.menu;
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(button("GLDate", i).Visible()) << item.menu;
        EXPECT_EQ(shownCommands(), item.commands) << item.menu;
        EXPECT_EQ(button("GLContract").Visible(), item.contractShown) << item.menu;
        // A hidden button without a caption of its own keeps the last one.
        if (!item.contractCaption.empty()) {
            EXPECT_EQ(button("GLContract").Text(), item.contractCaption) << item.menu;
        }
        if (item.contractShown) {
            // A contract button that is shown starts disabled when its item opens.
            EXPECT_FALSE(button("GLContract").Enable()) << item.menu;
        }
        EXPECT_TRUE(button("GLReturnSchool").Visible()) << item.menu;

        // The grid holds the facade's rows, cell for cell, in their order.
        auto& grid = control<ctrGraphicalGridVer2>("GGSchool");
        const auto rows = data().GetGridData("");
        // Zero when no rows are expected or the facade returned none, so the ASSERT_GT below fails
        // such an item instead of reading a null collection.
        const long count = item.expectRows && rows ? rows->count() : 0;
        EXPECT_EQ(grid.Visible(), item.expectRows) << item.menu;
        if (item.expectRows) {
            ASSERT_GT(count, 0) << item.menu;
            // Rows() is the last row index and the facade's items start at 1, so grid row r holds
            // item r + 1. Cols() is likewise the last column index, hence the <= in the cell loop.
            ASSERT_EQ(grid.Rows(), count - 1) << item.menu;
            for (long r = 0; r < count; ++r) {
                const clsGetGridData& row = rows->item(r + 1);
                for (std::int16_t c = 0; c <= row.Cols(); ++c)
                    EXPECT_EQ(grid.GetData(static_cast<std::int16_t>(r), c), row.Data(c))
                        << item.menu << " row " << r << " cell " << c;
            }
        }
        writeLook(item.look);

        click("GLReturnSchool");
        expectMainMenu("back from " + item.menu);
    }
}

// Items 1, 2 and 5 are the student, teacher and contract lists of kMenuItems. In each list every
// ability gauge starts hidden, and gauge 0 is the only one selected.
TEST_F(SchoolMenuTest, PersonListsStartWithTheFirstAbilityChosenAndAllGaugesHidden) {
    enrol("アリス");
    setDate(kSaturday);
    for (int item : {1, 2, 5}) {
        click("GLSchool", item);
        for (int i = 0; i < ability::kCount; ++i) {
            const auto& gauge = control<GraphicalGraph>("GParam", i);
            EXPECT_FALSE(gauge.Visible()) << item << " gauge " << i;
            EXPECT_EQ(gauge.Selected(), i == 0) << item << " gauge " << i;
        }
        click("GLReturnSchool");
    }
}

// Runs on a new game without students, so the captions and scales come from the abilities alone.
// Gauges stand six to a column, columns 150 apart from x 50 and rows 30 apart from y 360: gauge 14
// is in column 2, row 2, at (350, 420). The formation gauges, 14 and 16 here, use the formation
// maximum.
TEST_F(SchoolMenuTest, GaugeCaptionsAndScalesFollowTheAbilities) {
    struct GaugeCase {
        int index;
        std::string caption;
        std::int16_t max;
    };
    const std::vector<GaugeCase> cases = {{0, "体力", ability::kMaxLevel},
                                          {4, "意思", ability::kMaxLevel},
                                          {13, "馬術", ability::kMaxLevel},
                                          {14, "攻撃陣形", ability::kFormationMaxLevel},
                                          {16, "奇襲陣形", ability::kFormationMaxLevel}};
    for (const GaugeCase& c : cases) {
        const auto& gauge = control<GraphicalGraph>("GParam", c.index);
        EXPECT_EQ(gauge.Text(), c.caption);
        EXPECT_EQ(gauge.Max(), c.max) << c.caption;
        EXPECT_EQ(gauge.Left(), (c.index / 6) * 150 + 50) << c.caption;
        EXPECT_EQ(gauge.Top(), (c.index % 6) * 30 + 360) << c.caption;
    }
}

} // namespace

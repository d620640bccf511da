/*
 * Drives the school screen's list commands on the real game the way a player would, by clicking
 * rows and buttons, then checks what the game did. The main test walks a table of command cases.
 * Each case marks a list row, presses a command, reads the question the dialog asks, optionally
 * marks a row of the dialog's grid, answers, and checks the purse and game state. All cases in one
 * test share a single game, so each resets the date, tops up the purse and goes back to the main
 * menu, and joins enrols a student only once. The other tests cover placing items in buildings, an
 * answer given twice, toggling a row's mark, hover tips and gauges, how each sub-list looks,
 * quests and the turn log.
 */
#include "school_list_game.h"

#include "app/screens/school/school_layout.h"
#include "app/shell/dialog/message_types.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using schooltest::SchoolListGame;

// A Saturday in April: every main-menu item is open once students are enrolled.
constexpr const char* kSaturday = "25:4:7";
// The first day of the camp month.
constexpr const char* kCampDay = "25:8:1";
// A purse large enough for every contract and bonus the cases pay; it is restored after each table
// case.
constexpr std::int32_t kRich = 1000000;
// GLSchool's "依頼".
constexpr int kQuestItem = 7;

// Adds a table of command cases, and helpers for the roster, items and menus, to the mouse-driven
// list game.
class SchoolCommandTest : public SchoolListGame {
  public:
    // What the case saw before it answered the dialog.
    struct Seen {
        std::string row;    // column 1 of the clicked row
        std::int32_t money; // before the answer
        std::string body;   // the dialog's text
        std::string choice; // the marked row of the dialog's grid, columns 1 and 2
        std::string choiceDetail;
    };
    // One row of the command table, run in field order: arrange, open the list, mark row,
    // beforeCommand, press command(commandIndex), mark choice, answer, check.
    struct CommandCase {
        std::string name;
        std::function<void(SchoolCommandTest&)> arrange;
        std::function<void(SchoolCommandTest&)> open; // shows the list
        // Index of the list row to mark; the test asserts that the list's last row index is at
        // least this.
        std::int16_t row;
        std::function<void(SchoolCommandTest&)> beforeCommand;
        std::string command; // "GLContract" or "GLCommand"
        int commandIndex;
        // The special value "first" marks the dialog grid's row 0 and records its column 1 in
        // Seen::choice. Any other non-empty value is looked up by name in column 1.
        std::string choice; // the dialog grid's row to mark ("" none)
        std::string answer; // "GLMSGExcute" or "GLMSGCancel"
        // Builds a prefix of the question from what was seen, since the full text ends in a price
        // that varies. The body only has to start with it.
        std::function<std::string(const Seen&)> expectedBody;
        std::function<void(SchoolCommandTest&, const Seen&)> check;
    };

    // Cases of one game share the roster: each student joins once.
    void joins(const std::string& name) {
        // Cols() is the last index of the names, not their count, so the loop runs up to and
        // including it.
        const clsGetGridData names = data().GetStudentName();
        for (std::int16_t i = 0; i <= names.Cols(); ++i)
            if (names.Data(i) == name) return;
        enrol(name);
    }
    // Five students, which is enough for the whole school to take a part-time job or field a quest
    // team.
    void enrolFive() {
        for (const char* name : {"アリス", "ボブ", "キャロル", "デイブ", "エレン"})
            joins(name);
    }
    std::int16_t held(const std::string& item) { return managers(data()).items().ItemStorage(item); }
    void menuItem(int index) { click("GLSchool", index); }
    // Sub-list buttons are GLCommand entries that only mean a sub-list once their main-menu item
    // has been clicked, so the two clicks must come in this order.
    void subList(int menu, int sub) {
        click("GLSchool", menu);
        click("GLCommand", sub);
    }
    // The number in a dialog text between two words.
    static std::int32_t numberIn(const std::string& text, const std::string& before,
                                 const std::string& after) {
        // Takes the text after before up to the next after. For example, "契約金は500エニスです" with
        // "契約金は" and "エニスです" gives 500. stoi throws if that span does not start with a number.
        const std::size_t start = text.find(before) + before.size();
        return std::stoi(text.substr(start, text.find(after, start) - start));
    }
    static const std::vector<CommandCase>& commandCases();
    // Each item building with the item set in it, as "building:item".
    std::vector<std::string> placedItems() {
        std::vector<std::string> placed;
        // Each row is one item building: column 0 holds its name and column 1 the item set in it,
        // which is empty when the building holds none (giving "図書館:").
        for (const clsGetGridData& row : managers(data()).system().GetAfterSchool())
            placed.push_back(row.Data(0) + ":" + row.Data(1));
        return placed;
    }
};

const std::vector<SchoolCommandTest::CommandCase>& SchoolCommandTest::commandCases() {
    using T = SchoolCommandTest;
    using Seen = T::Seen;
    // Built once and kept for the whole run. The lambdas capture nothing and take the fixture as
    // an argument, so the table does not depend on any one test object.
    static const std::vector<T::CommandCase> cases = {
        {"a teacher on offer hired",
         [](T& t) { t.setMoney(kRich); },
         [](T& t) { t.subList(5, 1); },
         0,
         {},
         "GLContract",
         0,
         "",
         "GLMSGExcute",
         [](const Seen& s) { return s.row + "と契約をします\r\n契約金は"; },
         [](T& t, const Seen& s) {
             // The price is read back from the question, so the check holds whatever the offer
             // costs.
             const std::int32_t price = T::numberIn(s.body, "契約金は", "エニスです");
             EXPECT_EQ(t.data().GetMoney(), s.money - price);
             EXPECT_TRUE(t.data().CheckContractTeacher(s.row));
             // Once the hired teacher leaves the list, nothing is marked, so the contract button
             // stays off.
             EXPECT_FALSE(t.button("GLContract").Enable());
             for (std::int16_t r = 0; r <= t.list().Rows(); ++r)
                 EXPECT_NE(t.list().GetData(r, 1), s.row) << "the hired teacher is no longer on offer";
         }},
        {"a teacher on offer declined",
         [](T& t) { t.setMoney(kRich); },
         [](T& t) { t.subList(5, 1); },
         0,
         {},
         "GLContract",
         0,
         "",
         "GLMSGCancel",
         [](const Seen& s) { return s.row + "と契約をします\r\n契約金は"; },
         [](T& t, const Seen& s) {
             EXPECT_EQ(t.data().GetMoney(), s.money);
             EXPECT_FALSE(t.data().CheckContractTeacher(s.row));
         }},
        {"a contract the purse no longer covers is refused", [](T& t) { t.setMoney(kRich); },
         [](T& t) { t.subList(5, 1); }, 0, [](T& t) { t.setMoney(0); }, "GLContract", 0, "", "GLMSGExcute",
         [](const Seen& s) { return s.row + "と契約をします\r\n契約金は"; },
         [](T& t, const Seen& s) {
             EXPECT_EQ(t.data().GetMoney(), 0);
             EXPECT_FALSE(t.data().CheckContractTeacher(s.row));
             // A refused contract leaves the offer where it was, still the first row.
             EXPECT_EQ(t.rowOf(t.list(), s.row), 0) << "still on offer";
             EXPECT_EQ(t.tip(), "資金が足りません");
         }},
        {"a scout hired",
         [](T& t) { t.setMoney(kRich); },
         [](T& t) { t.subList(5, 0); },
         0,
         {},
         "GLContract",
         0,
         "",
         "GLMSGExcute",
         [](const Seen& s) { return s.row + "と契約をします\r\n契約金は"; },
         [](T& t, const Seen& s) {
             EXPECT_EQ(t.data().GetMoney(), s.money - T::numberIn(s.body, "契約金は", "エニスです"));
         }},
        {"a teacher's contract ended",
         {},
         [](T& t) { t.menuItem(2); },
         0,
         {},
         "GLCommand",
         0,
         "",
         "GLMSGExcute",
         [](const Seen& s) { return s.row + "との契約を解除します"; },
         [](T& t, const Seen& s) {
             EXPECT_FALSE(t.data().CheckContractTeacher(s.row));
             EXPECT_FALSE(t.button("GLCommand", 0).Enable());
             // Ending the contract clears the mark, so the second command (the bonus) turns off
             // too.
             EXPECT_FALSE(t.button("GLCommand", 1).Enable()) << "no teacher is marked for a bonus";
         }},
        {"a teacher's bonus paid",
         [](T& t) { t.setMoney(kRich); },
         [](T& t) { t.menuItem(2); },
         0,
         {},
         "GLCommand",
         1,
         "first",
         "GLMSGExcute",
         [](const Seen& s) { return s.row + "にいくらボーナスを出しますか"; },
         [](T& t, const Seen& s) {
             // The bonus paid is the amount in column 1 of the dialog grid's first row.
             EXPECT_EQ(t.data().GetMoney(), s.money - std::stoi(s.choice));
             EXPECT_FALSE(t.list().Checked(0));
         }},
        {"an item used on a student",
         [](T& t) {
             t.joins("アリス");
             // Two are added so that one is left after the use, which the check counts.
             managers(t.data()).items().ItemAdd("回復薬", 2);
         },
         [](T& t) { t.menuItem(1); },
         0,
         {},
         "GLCommand",
         0,
         "回復薬",
         "GLMSGExcute",
         [](const Seen&) { return std::string("生徒にアイテムを一個使用します"); },
         [](T& t, const Seen&) {
             EXPECT_EQ(t.held("回復薬"), 1);
             EXPECT_FALSE(t.list().Checked(0));
             EXPECT_FALSE(t.button("GLCommand", 0).Enable());
         }},
        {"a part-time job taken",
         [](T& t) { t.enrolFive(); },
         [](T& t) { t.menuItem(6); },
         0,
         {},
         "GLContract",
         0,
         "",
         "GLMSGExcute",
         [](const Seen& s) {
             return "生徒全員で" + s.row +
                    "のアルバイトをします\r\nアルバイトをすると依頼を受けることはできません";
         },
         [](T& t, const Seen&) {
             // With all five students enrolled, the job is taken and the screen returns to its
             // main menu.
             EXPECT_TRUE(t.data().CheckArbeit());
             EXPECT_TRUE(t.atSchoolMainMenu());
             // Item 7 is the quest list (kQuestItem), which is closed for as long as a job is
             // held.
             EXPECT_FALSE(t.button("GLSchool", 7).Enable()) << "no quest beside a job";
         }},
        {"a camp gone to",
         [](T& t) {
             t.joins("アリス");
             t.setMoney(kRich);
             // This overrides the Saturday the loop set, because camps are offered from GLDate(3)
             // in the camp month.
             t.setDate(kCampDay);
         },
         [](T& t) { t.click("GLDate", 3); },
         0,
         {},
         "GLContract",
         0,
         "",
         "GLMSGExcute",
         [](const Seen& s) {
             return "これから" + s.row +
                    "に合宿に行きます\r\nその間、街へ行ったり、契約などの手続きをすることはできません";
         },
         [](T& t, const Seen& s) {
             EXPECT_LT(t.data().GetMoney(), s.money);
             // The answer runs the whole camp month before returning, so the date has reached at
             // least day 28 and the camp flag is off again.
             EXPECT_GE(t.data().GetDate().Day, 28) << "the camp month ran";
             EXPECT_FALSE(t.data().CheckCamp());
             EXPECT_FALSE(t.context().ProcessingFlag);
         }},
    };
    return cases;
}

// Cases run in table order on one game. Later cases depend on earlier ones (the contract ended is
// the teacher hired first), so reordering the table can break them.
TEST_F(SchoolCommandTest, EachListCommandAsksItsQuestionAndTheAnswerIsWhatTheGameDoes) {
    for (const CommandCase& c : commandCases()) {
        SCOPED_TRACE(c.name);
        setDate(kSaturday);
        if (c.arrange) c.arrange(*this);
        c.open(*this);
        Seen seen;
        // Rows() is the last row index, so an empty list falls below 0 and fails here.
        ASSERT_GE(list().Rows(), c.row) << "nothing listed";
        seen.row = list().GetData(c.row, 1);
        // A click toggles the mark, so the row must be unmarked beforehand; the ShowSchoolMenu at
        // the end of each case sees to that.
        clickRow(c.row);
        if (c.beforeCommand) c.beforeCommand(*this);
        ASSERT_TRUE(button(c.command, c.commandIndex).Enable());
        click(c.command, c.commandIndex);
        ASSERT_TRUE(picMSG().Visible());
        EXPECT_FALSE(picSchool().Enabled());
        seen.body = body();
        // rfind(prefix, 0) == 0 is a starts-with test.
        EXPECT_EQ(seen.body.rfind(c.expectedBody(seen), 0), 0u) << seen.body;
        if (c.choice == "first") {
            seen.choice = choices().GetData(0, 1);
            clickRow(choices(), 0);
        } else if (!c.choice.empty()) {
            clickRow(choices(), rowOf(choices(), c.choice));
        }
        if (c.name == "a teacher on offer hired") writeLook("school_contract_dialog.png");
        // The purse is read after any earlier steps, just before the answer, so the checks measure
        // only what the answer paid. In the refused case this is the emptied purse of 0.
        seen.money = data().GetMoney();
        click(c.answer);
        // An item's reports stay until the box is clicked.
        if (reportBox().Visible()) click("GMSGReport");
        EXPECT_FALSE(picMSG().Visible());
        EXPECT_FALSE(reportBox().Visible());
        EXPECT_TRUE(picSchool().Enabled());
        c.check(*this, seen);
        // Reset for the next case: a full purse and the main menu with no mark.
        setMoney(kRich);
        main->ShowSchoolMenu(false);
    }
}

TEST_F(SchoolCommandTest, TheBuildingItemChoiceHoldsTheSchoolScreenAndARightClickTakesTheItemOut) {
    setMoney(kRich);
    // Days pass inside one month while they are built.
    setDate("25:5:2");
    for (const char* building : {"美術館", "図書館"}) {
        ASSERT_TRUE(data().SetBuild(building)) << building;
        while (data().GetConstruct() != "建設:なし")
            managers(data()).system().DateCount();
    }
    managers(data()).items().ItemAdd("風景画", 1);
    managers(data()).items().ItemAdd("百科事典", 1);
    // The completion reports.
    main->hideReport();
    setDate(kSaturday);
    subList(4, 0);
    const std::int16_t museum = rowOf(list(), "美術館");
    const std::int16_t library = rowOf(list(), "図書館");
    clickRow(museum);
    click("GLContract");
    ASSERT_TRUE(picMSG().Visible());
    EXPECT_EQ(body(), "美術館に設置するアイテムを選択してください");
    EXPECT_FALSE(picSchool().Enabled());

    // The rows and buttons left of the dialog do nothing while it shows.
    clickRow(library);
    click("GLReturnSchool");
    EXPECT_TRUE(list().Checked(museum));
    EXPECT_FALSE(list().Checked(library));
    EXPECT_EQ(data().GetMenu(), menu_key::kBuildingData);
    clickRow(choices(), rowOf(choices(), "風景画"));
    click("GLMSGExcute");
    EXPECT_FALSE(picMSG().Visible());
    EXPECT_TRUE(picSchool().Enabled());
    // The library is listed first and holds nothing; only the museum got the painting.
    EXPECT_EQ(placedItems(), (std::vector<std::string>{"図書館:", "美術館:風景画"}));

    // A right click on the action button takes the marked building's item out.
    clickRow(museum);
    // A right click, unlike a left click, skips the dialog and empties the marked building.
    rightClick("GLContract");
    EXPECT_EQ(placedItems(), (std::vector<std::string>{"図書館:", "美術館:"}));
}

TEST_F(SchoolCommandTest, UsingAnItemNamesItsSubMenu) {
    enrol("アリス");
    managers(data()).items().ItemAdd("回復薬", 1);
    setDate(kSaturday);
    menuItem(1);
    clickRow(0);
    ASSERT_TRUE(button("GLCommand", 0).Enable());
    click("GLCommand", 0);
    EXPECT_EQ(data().GetSubMenu(), menu_key::kUseItem);
    click("GLMSGCancel");
}

// With an empty purse the row still takes the mark, but the contract button stays disabled, so
// clicking it opens no dialog and hires no one.
TEST_F(SchoolCommandTest, AnOfferThePurseCannotPayKeepsItsConfirmationDisabled) {
    setMoney(0);
    subList(5, 1);
    ASSERT_GE(list().Rows(), 0);
    clickRow(0);
    EXPECT_TRUE(list().Checked(0));
    EXPECT_FALSE(button("GLContract").Enable());
    const std::string offer = list().GetData(0, 1);
    click("GLContract");
    EXPECT_FALSE(picMSG().Visible());
    EXPECT_FALSE(data().CheckContractTeacher(offer));
}

// Carrying an answer out lets input through: a second はい or Enter queued
// behind the first finds the dialog answered.
TEST_F(SchoolCommandTest, AnAnswerGivenTwiceIsCarriedOutOnce) {
    // Character code of the Enter key.
    constexpr int kEnter = 13;
    using Check = std::function<void(const std::string& row, const std::string& question, std::int32_t paid)>;
    struct Case {
        const char* name;
        int menu;
        int sub; // the sub-list's button, or -1 for none
        const char* command;
        bool byKey;
        Check check;
    };
    // Each case starts from kRich, so paid is kRich minus the purse afterwards, and it must match
    // the price in the question exactly once.
    const Check hired = [this](const std::string& row, const std::string& question, std::int32_t paid) {
        EXPECT_TRUE(data().CheckContractTeacher(row));
        EXPECT_EQ(paid, numberIn(question, "契約金は", "エニスです"));
    };
    const Check dismissed = [this](const std::string& row, const std::string&, std::int32_t) {
        EXPECT_FALSE(data().CheckContractTeacher(row));
    };
    const std::vector<Case> cases = {
        {"a teacher on offer hired, clicked", 5, 1, "GLContract", false, hired},
        {"a teacher on offer hired, Enter", 5, 1, "GLContract", true, hired},
        {"a teacher's contract ended, clicked", 2, -1, "GLCommand", false, dismissed},
        {"a teacher's contract ended, Enter", 2, -1, "GLCommand", true, dismissed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setDate(kSaturday);
        setMoney(kRich);
        if (c.sub < 0)
            menuItem(c.menu);
        else
            subList(c.menu, c.sub);
        ASSERT_GE(list().Rows(), 0) << "nothing listed";
        const std::string row = list().GetData(0, 1);
        clickRow(0);
        click(c.command);
        ASSERT_TRUE(picMSG().Visible());
        const std::string question = body();
        // Both inputs are queued before DoEvents, so the second one arrives while the first answer
        // is being carried out.
        if (c.byKey) {
            driver.push(host::ui::InputEvent::keyChar(kEnter));
            driver.push(host::ui::InputEvent::keyChar(kEnter));
            main->DoEvents();
        } else {
            clickTwice("GLMSGExcute");
        }
        EXPECT_FALSE(picMSG().Visible());
        EXPECT_TRUE(picSchool().Enabled());
        // A second answer reaching an already answered dialog must not raise a message box either.
        EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text;
        c.check(row, question, kRich - data().GetMoney());
        main->ShowSchoolMenu(false);
    }
    // The next dialog's buttons answer again.
    menuItem(2);
    clickRow(0);
    click("GLCommand", 1);
    ASSERT_TRUE(picMSG().Visible());
    EXPECT_EQ(button("GLMSGCancel").Text(), "キャンセル");
    click("GLMSGCancel");
    EXPECT_FALSE(picMSG().Visible());
}

TEST_F(SchoolCommandTest, ASecondClickOnTheMarkedRowDisablesTheSubCommands) {
    enrol("アリス");
    managers(data()).items().ItemAdd("回復薬", 1);
    setDate(kSaturday);
    for (int item : {1, 2}) {
        menuItem(item);
        clickRow(0);
        EXPECT_TRUE(button("GLCommand", 0).Enable()) << item;
        // The first click marks row 0, and the scratch data records it as the checked row.
        EXPECT_EQ(CTMP().GetDataSingle(scratch_key::kCheckedRow), 0) << item;
        clickRow(0);
        EXPECT_FALSE(button("GLCommand", 0).Enable()) << item;
        EXPECT_FALSE(button("GLCommand", 1).Enable()) << item;
        // Goes back to the main menu before trying the next list (1 is items, 2 is teachers).
        click("GLReturnSchool");
    }
}

TEST_F(SchoolCommandTest, TheHoveredPersonShowsTheirTipAndGaugesAndLeavingPutsTheMenuTipBack) {
    enrol("アリス");
    setDate(kSaturday);
    menuItem(1);
    hoverRow(list(), 0);
    EXPECT_EQ(tip(), data().GetSchoolTips("アリス"));
    const auto detail = data().GetSchoolDetailData("アリス");
    ASSERT_TRUE(detail);
    // Hovering shows all 17 parameter gauges with their experience bars, each holding the value
    // from the student's detail data at the same index.
    for (int i = 0; i < 17; ++i) {
        const auto& gauge = control<GraphicalGraph>("GParam", i);
        EXPECT_TRUE(gauge.Visible()) << i;
        EXPECT_EQ(std::to_string(gauge.Value()), detail->Data(static_cast<std::int16_t>(i))) << i;
        EXPECT_TRUE(control("GExp", i).Visible()) << i;
    }
    // Moving the pointer off the hovered row is expected to bring back the main-menu tip.
    driver.push(host::ui::InputEvent::move(700, 590));
    main->DoEvents();
    EXPECT_EQ(tip(), data().GetSchoolMenuTips());
}

TEST_F(SchoolCommandTest, SubListsSwitchTheListAndItsGauges) {
    struct SubListCase {
        int menu;
        int sub;
        std::string subMenu;
        bool contractShown;
        bool gaugesShown;
    };
    // Contract shown means the action button is visible but starts disabled until a row is marked.
    // None of these sub-lists shows the gauges.
    const std::vector<SubListCase> cases = {
        {3, 0, "アイテム", false, false}, {4, 0, "学園", true, false}, {4, 1, "校舎", false, false},
        {5, 0, "スカウト", true, false},  {5, 1, "教師", true, false},
    };
    managers(data()).items().ItemAdd("回復薬", 1);
    setDate(kSaturday);
    for (const SubListCase& c : cases) {
        ASSERT_TRUE(button("GLSchool", c.menu).Visible());
        subList(c.menu, c.sub);
        EXPECT_EQ(data().GetSubMenu().name(), c.subMenu);
        EXPECT_EQ(button("GLContract").Visible(), c.contractShown) << c.subMenu;
        if (c.contractShown) {
            EXPECT_FALSE(button("GLContract").Enable()) << c.subMenu;
        }
        EXPECT_TRUE(picSchool().Enabled()) << c.subMenu;
        for (int i = 0; i < 17; ++i)
            EXPECT_EQ(control("GParam", i).Visible(), c.gaugesShown) << c.subMenu << " " << i;
        if (c.subMenu == "スカウト") {
            EXPECT_EQ(tip(), data().GetContractScoutTips());
        }
        click("GLReturnSchool");
    }
}

// Taking a quest skips the dialog and brings the team formation screen to the front, storing the
// quest's name in scratch data. Its first command returns to the school screen on the quest list.
TEST_F(SchoolCommandTest, AQuestChosenOpensTheFormationScreenForItsTeam) {
    enrolFive();
    setDate(kSaturday);
    menuItem(7);
    ASSERT_GE(list().Rows(), 0);
    const std::string quest = list().GetData(0, 1);
    clickRow(0);
    ASSERT_TRUE(button("GLContract").Enable());
    click("GLContract");
    EXPECT_FALSE(picMSG().Visible());
    EXPECT_FALSE(picSchool().Enabled());
    EXPECT_EQ(frontScreen(), &control("picUnit"));
    EXPECT_EQ(button("GLUnitMenu").Text(), "チーム編成");
    EXPECT_EQ(CTMP().GetDataSingle(scratch_key::kQuestName), quest);
    click("GLUnitCommand", 0);
    EXPECT_EQ(frontScreen(), &picSchool());
    EXPECT_TRUE(picSchool().Enabled());
    EXPECT_EQ(data().GetMenu().name(), "依頼") << "back on the quest list";
}

// Uses fixed window coordinates from the school layout instead of looking controls up, so moving a
// control out of its laid-out place makes this test fail.
TEST_F(SchoolCommandTest, AQuestIsTakenByClicksAtFixedPointsOfTheWindow) {
    const auto clickAt = [this](screen_layout::Point at) {
        driver.push(host::ui::InputEvent::move(at.x, at.y));
        driver.click(at.x, at.y);
        main->DoEvents();
    };
    enrolFive();
    setDate(kSaturday);
    clickAt(school_layout::GLSchool.centre(kQuestItem));
    EXPECT_EQ(data().GetMenu().name(), "依頼");
    clickAt(screen_layout::gridRow(school_layout::GGSchool, 0, screen_layout::kFirstTextX));
    EXPECT_TRUE(list().Checked(0));
    clickAt(school_layout::GLContract.centre()); // 依頼を受ける
    EXPECT_EQ(frontScreen(), &control("picUnit"));
    EXPECT_EQ(CTMP().GetDataSingle(scratch_key::kQuestName), list().GetData(0, 1));
}

TEST_F(SchoolCommandTest, TheLogShowsTheTurnsLinesUntilItIsClicked) {
    // Each call adds a line to the turn log; the report box shows the lines in order with a prompt
    // to click.
    CTMP().SetDataSingle(scratch_key::kTurnEndLog, "一行目");
    CTMP().SetDataSingle(scratch_key::kTurnEndLog, "二行目");
    // Set beforehand to show that opening the log clears the processing flag.
    context().ProcessingFlag = true;
    click("GLSystem", 3);
    EXPECT_TRUE(reportBox().Visible());
    EXPECT_EQ(reportBox().Text(), "一行目\r\n二行目\r\nここをクリックしてください");
    EXPECT_FALSE(picSchool().Enabled());
    EXPECT_FALSE(context().ProcessingFlag);
    writeLook("school_log.png");
    // The report stays up, with the screen disabled, until the box itself is clicked.
    click("GMSGReport");
    EXPECT_FALSE(reportBox().Visible());
    EXPECT_TRUE(picSchool().Enabled());
}

} // namespace

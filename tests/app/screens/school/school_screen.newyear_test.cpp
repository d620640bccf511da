/*
 * Plays the April lists of new students and new sponsors as a player would, through clicks made
 * while the game waits for an answer. ShowNewStudentSelection and ShowNewSponsorSelection open the
 * lists, and their waits reach the fixture's services->onWait hook; atWaits fills that hook with a
 * test's steps, one per wait, after which answerNewYearList takes over. A test sets its steps
 * before calling the Show method and clears the hook afterwards, because the steps capture its
 * locals by reference. The checks read the list's marks, the scratch counts in CTMP, the question
 * in the message box, and the enrolments, contracts and money that follow.
 */
#include "school_list_game.h"

#include "app/shell/dialog/message_types.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using schooltest::SchoolListGame;

class NewYearListTest : public SchoolListGame {
  protected:
    // Plays the steps one at a time, each at one of the list's waits, and
    // then answers whatever is still open as it stands.
    void atWaits(std::vector<std::function<void()>> steps) {
        std::size_t next = 0;
        // The steps and next are held by the lambda, so every atWaits call starts again from the
        // first step. next is advanced before a step runs, so a wait reached while that step is
        // still running gets the following step and not the same step again.
        services->onWait = [this, steps = std::move(steps), next](double) mutable {
            if (next < steps.size()) {
                steps[next++]();
                return;
            }
            answerNewYearList();
        };
    }
    // The list screen hides the main-menu, date and system buttons and the way back. Only the
    // newcomer list shows the select-all command. The confirming button is enabled with the list's
    // action caption, and the school screen stays enabled and in front.
    void expectListMode(const std::string& list, const std::string& action) {
        EXPECT_EQ(button("GLSchoolMenu").Text(), list);
        EXPECT_EQ(data().GetMenu().name(), list);
        for (int i = 0; i < 9; ++i)
            EXPECT_FALSE(button("GLSchool", i).Visible()) << list << " GLSchool " << i;
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(button("GLDate", i).Visible()) << list << " GLDate " << i;
        for (int i = 0; i < 5; ++i)
            EXPECT_FALSE(button("GLSystem", i).Visible()) << list << " GLSystem " << i;
        EXPECT_FALSE(button("GLReturnSchool").Visible()) << list;
        EXPECT_EQ(button("GLCommand", 0).Visible(), list == "新入生") << list;
        EXPECT_TRUE(button("GLContract").Visible()) << list;
        EXPECT_TRUE(button("GLContract").Enable()) << list;
        EXPECT_EQ(button("GLContract").Text(), action) << list;
        EXPECT_TRUE(picSchool().Enabled()) << list;
        EXPECT_EQ(frontScreen(), &picSchool()) << list;
    }
    // Rows() is the last row index, so <= visits every row, and column 1 holds the name.
    std::vector<std::string> markedNames() {
        std::vector<std::string> names;
        for (std::int16_t r = 0; r <= list().Rows(); ++r)
            if (list().Checked(r)) names.push_back(list().GetData(r, 1));
        return names;
    }
    std::int16_t students() { return managers(data()).students().GetMemberNum(); }
    // GetStudentName gives one row whose cells 0 to Cols() are the enrolled names.
    bool enrolled(const std::string& name) {
        const clsGetGridData names = data().GetStudentName();
        for (std::int16_t i = 0; i <= names.Cols(); ++i)
            if (names.Data(i) == name) return true;
        return false;
    }
};

// The fixture's new game is expected to have declined the opening and answered each list once,
// first with its button and then with the question's yes, newcomer list first.
TEST_F(NewYearListTest, ANewGameRunsFromTheTitleThroughBothListsToTheMainMenu) {
    EXPECT_TRUE(openingDeclined);
    EXPECT_EQ(listAnswers,
              (std::vector<std::string>{"新入生 GLContract", "新入生 GLMSGExcute",
                                        "新規スポンサー GLContract", "新規スポンサー GLMSGExcute"}));
    EXPECT_TRUE(atSchoolMainMenu());
    EXPECT_FALSE(control("picStart").Visible());
    EXPECT_FALSE(picMSG().Visible());
    EXPECT_FALSE(context().ClickWaitFlag);
    EXPECT_EQ(students(), 0) << "nothing was marked";
}

TEST_F(NewYearListTest, TheDayThatReachesAprilFirstOpensBothListsAndGoesOnOnceTheyAreAnswered) {
    // 3/28 is the last day of a month, so one day reaches 4/1 and opens the lists. Every wait is
    // answered as it stands.
    setDate("25:3:28");
    listAnswers.clear();
    services->onWait = [this](double) { answerNewYearList(); };
    click("GLDate", 1);
    services->onWait = nullptr;
    EXPECT_EQ(listAnswers,
              (std::vector<std::string>{"新入生 GLContract", "新入生 GLMSGExcute",
                                        "新規スポンサー GLContract", "新規スポンサー GLMSGExcute"}));
    EXPECT_EQ(data().GetDate().Month, 4);
    EXPECT_EQ(data().GetDate().Day, 1);
    EXPECT_TRUE(atSchoolMainMenu());
    EXPECT_FALSE(context().ProcessingFlag);
}

TEST_F(NewYearListTest, TheNewcomerListAdmitsExactlyTheMarkedRows) {
    struct MarkCase {
        std::string name;
        std::vector<std::int16_t> rows; // clicked in this order
        bool selectAll;
    };
    // chosen is read back from the list's checks and not from the clicked rows, so each case
    // expects what the list actually marked.
    const std::vector<MarkCase> cases = {
        {"none", {}, false},
        {"two", {0, 2}, false},
        {"one, after a second click took another's mark", {1, 3, 1}, false},
        {"all", {}, true},
    };
    for (const MarkCase& c : cases) {
        // The cases run one after another on the same game, so before carries the admissions of
        // earlier cases.
        const std::int16_t before = students();
        std::vector<std::string> chosen;
        std::string question;
        int offered = 0;
        atWaits(
            {[&] {
                 expectListMode("新入生", "入学");
                 ASSERT_GE(list().Rows(), 3) << c.name;
                 // Rows() is the last index, so offered is the number of rows.
                 offered = list().Rows() + 1;
                 for (std::int16_t r : c.rows)
                     clickRow(r);
                 if (c.selectAll) click("GLCommand", 0);
                 chosen = markedNames();
                 // The scratch newcomer count follows the marks before anything is confirmed.
                 EXPECT_EQ(CTMP().GetDataSingle(scratch_key::kNewcomerCount), static_cast<int>(chosen.size()))
                     << c.name;
                 click("GLContract");
             },
             [&] {
                 // While the question is open, the school screen is disabled.
                 EXPECT_FALSE(picSchool().Enabled()) << c.name;
                 question = body();
                 click("GLMSGExcute");
             }});
        main->ShowNewStudentSelection();
        services->onWait = nullptr;

        if (c.selectAll) {
            EXPECT_EQ(static_cast<int>(chosen.size()), offered) << c.name;
        }
        const std::string first = std::to_string(chosen.size()) + "人の新入生を入学させます";
        const std::string warning = "5人以上生徒がいないと大会に出場できませんがいいですか";
        // The warning line is added when the school would still have fewer than five students:
        // from 0 students with two chosen, 2 < 5, so the question gets the second line.
        EXPECT_EQ(question, before + static_cast<int>(chosen.size()) >= 5 ? first : first + "\r\n" + warning)
            << c.name;
        EXPECT_EQ(students(), before + static_cast<int>(chosen.size())) << c.name;
        for (const std::string& name : chosen)
            EXPECT_TRUE(enrolled(name)) << c.name << " " << name;
        EXPECT_TRUE(picSchool().Enabled()) << c.name;
        EXPECT_FALSE(picMSG().Visible()) << c.name;
        EXPECT_FALSE(context().ClickWaitFlag) << c.name;
    }
}

// The school stays live until the wait for the answer ends: a pointer
// moving over the list then meets no row naming an admitted newcomer.
TEST_F(NewYearListTest, TheAdmittedLeaveTheListAtOnce) {
    std::vector<std::string> chosen;
    std::pair<int, int> firstRow;
    atWaits({[&] {
                 ASSERT_GE(list().Rows(), 2);
                 clickRow(0);
                 clickRow(2);
                 chosen = markedNames();
                 firstRow = rowPoint(list(), 0);
                 click("GLContract");
             },
             [&] {
                 click("GLMSGExcute");
                 // Answering yes empties the list at once (a Rows() of -1 means no rows) and hides
                 // it. The move over row 0's old point is then pumped, and no box may appear.
                 EXPECT_EQ(list().Rows(), -1);
                 EXPECT_FALSE(list().Visible());
                 driver.push(host::ui::InputEvent::move(firstRow.first, firstRow.second));
                 main->DoEvents();
             }});
    main->ShowNewStudentSelection();
    services->onWait = nullptr;
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text;
    for (const std::string& name : chosen)
        EXPECT_TRUE(enrolled(name)) << name;
}

TEST_F(NewYearListTest, NoSaysToTheQuestionKeepTheListOpenWithItsMarks) {
    std::vector<std::string> chosen;
    // Counts the waits that come after the no. Exactly one is expected: the wait in which the list
    // is checked and confirmed again.
    int waitsAfterNo = 0;
    atWaits({[&] {
                 clickRow(1);
                 chosen = markedNames();
                 click("GLContract");
             },
             [&] { click("GLMSGCancel"); },
             [&] {
                 ++waitsAfterNo;
                 expectListMode("新入生", "入学");
                 EXPECT_FALSE(picMSG().Visible());
                 // After a no, the list is still waiting for a click.
                 EXPECT_TRUE(context().ClickWaitFlag);
                 EXPECT_EQ(markedNames(), chosen);
                 writeLook("school_newcomer_list.png");
                 click("GLContract");
             },
             [&] {
                 // Only the first line of the question is compared, because the rest holds the
                 // under-five warning.
                 EXPECT_EQ(body().substr(0, body().find("\r\n")), "1人の新入生を入学させます");
                 click("GLMSGExcute");
             }});
    main->ShowNewStudentSelection();
    services->onWait = nullptr;
    EXPECT_EQ(waitsAfterNo, 1);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_TRUE(enrolled(chosen.front()));
}

TEST_F(NewYearListTest, TheSponsorListContractsTheMarkedOffersAndPaysTheirMoney) {
    std::vector<std::string> offered;
    std::vector<std::string> chosen;
    std::string question;
    // The running contracts and their money are read before the list opens, to build the expected
    // question.
    const std::int16_t running = data().GetSponsorCurrentContract();
    const std::int32_t runningMoney = data().GetSponsorCurrentMoney();
    const std::int32_t money = data().GetMoney();
    std::int32_t chosenMoney = 0;
    atWaits({[&] {
                 expectListMode("新規スポンサー", "契約");
                 for (std::int16_t r = 0; r <= list().Rows(); ++r)
                     offered.push_back(list().GetData(r, 1));
                 ASSERT_FALSE(offered.empty()) << "no sponsor on offer";
                 clickRow(0);
                 chosen = markedNames();
                 // Column 3 of a row is read as that offer's money.
                 chosenMoney = std::stoi(list().GetData(0, 3));
                 writeLook("school_sponsor_list.png");
                 click("GLContract");
             },
             [&] {
                 question = body();
                 click("GLMSGExcute");
             }});
    main->ShowNewSponsorSelection();
    services->onWait = nullptr;
    ASSERT_EQ(chosen.size(), 1u);
    std::string expected = "1件のスポンサーと新規に契約します\r\n新規契約と既存の契約をあわせて、" +
                           std::to_string(chosenMoney + runningMoney) + "エニスになります";
    // A note is added when slots would still be free after this one contract: with 1 running and a
    // maximum of 3, 2 < 3, so the note appears.
    if (running + 1 < data().GetSponsorMaxContract())
        expected += "\r\nスポンサー枠が余っていますがいいですか?";
    EXPECT_EQ(question, expected);
    EXPECT_EQ(data().GetSponsorCurrentContract(), running + 1);
    // The money rises by the sponsor money of all contracts running after the signing, not just by
    // the new offer's.
    EXPECT_EQ(data().GetMoney(), money + data().GetSponsorCurrentMoney());
}

// The wait for the answer pumps on for a moment after "はい": a click on a
// row and on the list's button queued behind it ask nothing again, so no
// question is left open behind the school's next screens (where Enter would
// answer it for whatever list they show).
TEST_F(NewYearListTest, AClickQueuedBehindTheAnswerAsksNothingAgain) {
    struct Case {
        const char* list;
        std::function<void()> show;
    };
    const Case cases[] = {
        {"新入生", [this] { main->ShowNewStudentSelection(); }},
        {"新規スポンサー", [this] { main->ShowNewSponsorSelection(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // The first step confirms with nothing marked. The second step answers yes and then, in
        // the same step, clicks row 0 and the list's button before the wait ends.
        atWaits({[&] { click("GLContract"); },
                 [&] {
                     const std::pair<int, int> row = rowPoint(list(), 0);
                     click("GLMSGExcute");
                     driver.click(row.first, row.second);
                     main->DoEvents();
                     click("GLContract");
                 }});
        c.show();
        services->onWait = nullptr;

        // Nothing has reopened: no question is shown, the list's button is disabled, no click is
        // awaited and no box has appeared.
        EXPECT_FALSE(picMSG().Visible());
        EXPECT_FALSE(button("GLContract").Enable());
        EXPECT_FALSE(context().ClickWaitFlag);
        EXPECT_TRUE(boxes.shown().empty());
    }
}

TEST_F(NewYearListTest, MarkingMoreSponsorsThanTheFreeSlotsHoldDisablesTheConfirmation) {
    atWaits({[&] {
        // free is the number of slots left. The offers must outnumber it so that one mark can go
        // past the limit.
        const int free = data().GetSponsorMaxContract() - data().GetSponsorCurrentContract();
        ASSERT_GT(list().Rows() + 1, free) << "too few offers to pass the slots";
        for (std::int16_t r = 0; r < free; ++r)
            clickRow(r);
        EXPECT_TRUE(button("GLContract").Enable());
        EXPECT_EQ(CTMP().GetDataSingle(scratch_key::kSponsorCount), free);
        const std::int32_t money = CTMP().GetDataSingle(scratch_key::kSponsorMoney);
        // One mark too many disables the confirmation, while the scratch count and money keep the
        // values of the last choice that could be confirmed.
        clickRow(static_cast<std::int16_t>(free));
        EXPECT_FALSE(button("GLContract").Enable());
        EXPECT_EQ(CTMP().GetDataSingle(scratch_key::kSponsorCount), free)
            << "the last choice that could be confirmed";
        EXPECT_EQ(CTMP().GetDataSingle(scratch_key::kSponsorMoney), money);
        // Clicking rows 0 to free again clears every mark. An empty choice can be confirmed, and
        // both scratch values drop to zero. The remaining waits are then answered by
        // answerNewYearList.
        for (std::int16_t r = 0; r <= free; ++r)
            clickRow(r);
        EXPECT_TRUE(button("GLContract").Enable());
        EXPECT_EQ(CTMP().GetDataSingle(scratch_key::kSponsorCount), 0);
        EXPECT_EQ(CTMP().GetDataSingle(scratch_key::kSponsorMoney), 0);
    }});
    main->ShowNewSponsorSelection();
    services->onWait = nullptr;
}

} // namespace

namespace {

// The window's points a player (or a script driving the window) clicks.
TEST_F(NewYearListTest, TheNewcomerListIsPlayedByClicksAtFixedPointsOfTheWindow) {
    // Each click is preceded by a move to the same point and followed by a pump of the window's
    // events.
    const auto clickAt = [this](int x, int y) {
        driver.push(host::ui::InputEvent::move(x, y));
        driver.click(x, y);
        main->DoEvents();
    };
    std::string question;
    std::int16_t offered = 0;
    atWaits({[&] {
        offered = static_cast<std::int16_t>(list().Rows() + 1);
        ASSERT_GE(offered, 3);
        // Row marks sit at x 33, with rows 22 pixels apart from y 133, so row 2 is at 133 + 2 × 22
        // = 177.
        clickAt(33, 133); // row 0's mark
        clickAt(33, 177); // row 2's mark
        EXPECT_EQ(markedNames(), (std::vector<std::string>{list().GetData(0, 1), list().GetData(2, 1)}));
        clickAt(660, 312); // 入学
        EXPECT_TRUE(picMSG().Visible());
        EXPECT_EQ(body().substr(0, body().find("\r\n")), "2人の新入生を入学させます");
        clickAt(545, 432); // いいえ
        EXPECT_FALSE(picMSG().Visible());
        clickAt(660, 192); // 全選択
        EXPECT_EQ(static_cast<std::int16_t>(markedNames().size()), offered);
        clickAt(660, 312); // 入学
        question = body();
        clickAt(457, 432); // はい
    }});
    main->ShowNewStudentSelection();
    services->onWait = nullptr;
    EXPECT_EQ(question.substr(0, question.find("\r\n")),
              std::to_string(offered) + "人の新入生を入学させます");
    // The fixture's new game admitted nobody, so once every offer is admitted the count equals the
    // number offered.
    EXPECT_EQ(students(), offered);
}

} // namespace

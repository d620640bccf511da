/*
 * Tests the message dialog that opens over the school screen: its layouts, its picture, its slider
 * and choice grid, its key handling and the opening question. open() does what an opener does: it
 * disables the school picture, sets the message type and stores scratch values, then calls
 * ShowDialog with a layout kind. Because the type and the kind are passed separately, tests can
 * mix them. The layout tests compare tables of what each kind shows, and the other tests drive the
 * slider, the grid and keys, then check the scratch values, buttons and screens.
 */
#include "app/screens/school/school_game.h"
#include "app/shell/main_form_inside.h"

#include "app/shell/dialog/dialog_layouts.h"
#include "app/shell/dialog/message_types.h"

#include "host/ui/input_event.h"
#include "host/ui/label.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using schooltest::SchoolGame;
// A scratch value an opener leaves for the dialog.
struct Key {
    // The templated constructor captures the typed key and its value in a closure, so one Keys
    // vector can hold values for keys of different types.
    template <class T>
    Key(ScratchKey<T> key, const host::runtime::Variant& value)
        : store([key, value](clsTMPData& CTMP) { CTMP.SetDataSingle(key, value); }) {}
    std::function<void(clsTMPData&)> store;
};
using Keys = std::vector<Key>;

constexpr int kEnter = 13;
constexpr int kEscape = 27;

class MessageDialogTest : public SchoolGame {
  protected:
    clsTMPData& CTMP() { return MainFormInside(*main).context().CTMP; }
    FormContext& context() { return MainFormInside(*main).context(); }
    host::ui::PictureBox& picMSG() { return control<host::ui::PictureBox>("picMSG"); }
    ctrGraphicalLabelLite& ok() { return button("GLMSGExcute"); }
    ctrGraphicalLabelLite& cancel() { return button("GLMSGCancel"); }
    ctrGraphicalSlider& slider() { return control<ctrGraphicalSlider>("GSMSG"); }
    ctrGraphicalGridVer2& grid() { return control<ctrGraphicalGridVer2>("GGMSG"); }
    std::string body() { return control<host::ui::Label>("lblBody").Caption(); }
    std::string secondLine() { return control<host::ui::Label>("lblBody2").Caption(); }

    // Opens the dialog over the school screen as an opener does.
    void open(std::int32_t type, std::int32_t kind, const std::string& text, const std::string& caption,
              const Keys& keys = {}) {
        // Disabled first, as an opener does, so tests can check it is enabled again when the
        // dialog closes.
        picSchool().setEnabled(false);
        CTMP().SetMSGType(type);
        for (const Key& k : keys)
            k.store(CTMP());
        main->ShowDialog(kind, picSchool(), "picSchool", text, caption, {});
    }
    // AddMoney takes a difference, so the current money is subtracted to reach the target amount.
    void setMoney(std::int32_t money) { managers(data()).system().AddMoney(money - data().GetMoney()); }
    void press(int code) {
        driver.push(host::ui::InputEvent::keyChar(code));
        // DoEvents delivers the pushed key before the test reads the result.
        main->DoEvents();
    }
    // Marks or unmarks a row of the choice grid as a click on it does.
    void clickRow(std::int16_t row) {
        // Toggles the row's mark first, then raises RowSelect with that row and column 0, so the
        // handler sees the new mark.
        auto& choices = grid();
        choices.Checked(row, !choices.Checked(row));
        std::int16_t selected = row;
        std::int16_t cols = 0;
        choices.RowSelect.raise(selected, cols);
    }
    // The effects played from now on.
    std::vector<std::int32_t> effectsPlayed() {
        std::vector<std::int32_t> ids;
        // Only PlayOnce calls count, taken from the calls the backend has logged since its last
        // clearCalls.
        for (const auto& call : audioBackend().calls())
            if (call.action == host::sound::NullBackend::Action::PlayOnce) ids.push_back(call.id);
        return ids;
    }
    host::sound::NullBackend& audioBackend() { return *audio->opened(); }
};

// What a layout shows; an empty caption stands for a hidden button.
struct Shown {
    std::string ok;
    bool okEnabled;
    std::string cancel;
    // Both stay empty when the slider or the grid is hidden; a gridRows of -1 is a shown but empty
    // grid, since Rows() is the last row index.
    std::optional<std::int32_t> sliderMax;
    std::optional<std::int16_t> gridRows;
};

struct LayoutCase {
    const char* name;
    std::int32_t type;
    std::int32_t kind;
    std::string caption;
    Keys keys;
    Shown shown;
};

class MessageDialogLayoutTest : public MessageDialogTest {
  protected:
    // 350 money and 1000 kingdom points fix the limits the share and exchange cases expect.
    MessageDialogLayoutTest() {
        setMoney(350);
        managers(data()).system().AddKingdomPoint(1000);
    }
    std::vector<LayoutCase> layouts() {
        // Share maxima take the smaller of what the money pays and the room up to 100 held. At
        // price 100 with 350 money, 95 held gives min(3, 5) = 3, and 99 held gives min(3, 1) = 1.
        // Selling allows the 40 held.
        return {
            {"notice", 18, 1, "OK", {}, {"", false, "OK", {}, {}}},
            {"question", 28, 3, "OK", {}, {"はい", true, "いいえ", {}, {}}},
            {"buying shares: what the money pays",
             2,
             2,
             "購入",
             {{scratch_key::kSharePrice, 100}, {scratch_key::kSharesHeld, 95}},
             {"購入", false, "キャンセル", 3, {}}},
            {"buying shares: up to 100 held",
             2,
             2,
             "購入",
             {{scratch_key::kSharePrice, 100}, {scratch_key::kSharesHeld, 99}},
             {"購入", false, "キャンセル", 1, {}}},
            {"selling shares: those held",
             2,
             2,
             "売却",
             {{scratch_key::kSharePrice, 100}, {scratch_key::kSharesHeld, 40}},
             {"売却", false, "キャンセル", 40, {}}},
            {"shares without a price",
             2,
             2,
             "購入",
             {{scratch_key::kSharePrice, 0}, {scratch_key::kSharesHeld, 0}},
             {"購入", false, "キャンセル", 0, {}}},
            {"tickets: those held",
             5,
             5,
             "引換",
             {{scratch_key::kTicketsHeld, 7}},
             {"引換", false, "キャンセル", 7, {}}},
            {"point exchange of a ticket",
             6,
             6,
             "交換",
             {{scratch_key::kExchangeLine, "銅チケット"}},
             {"交換", false, "キャンセル", data().GetMaxTicket("銅チケット"), {}}},
            {"point exchange of a rule",
             6,
             6,
             "交換",
             {{scratch_key::kExchangeLine, "学園拡張"}},
             {"交換", true, "キャンセル", {}, {}}},
            {"item shop: buying",
             8,
             8,
             "購入",
             {{scratch_key::kItem, "薬草"}},
             {"購入", false, "キャンセル", data().GetMaxItem("薬草"), {}}},
            {"processing",
             4,
             4,
             "購入",
             {{scratch_key::kRecipe, "回復薬"}},
             {"購入", false, "キャンセル", data().GetMaxItemMixture("回復薬"), {}}},
            {"use item: nothing held", 12, 12, "使用する", {}, {"使用する", false, "キャンセル", {}, -1}},
            {"career guidance", 13, 13, "指導する", {}, {"指導する", false, "キャンセル", {}, 13}},
            {"bonus", 25, 25, "OK", {}, {"OK", false, "キャンセル", {}, 4}},
            {"a kind without a layout", 18, 99, "OK", {}, {"", false, "", {}, {}}},
        };
    }
    // The dialog always takes the 400 by 300 rectangle from (200,150). Hidden buttons are not
    // examined further, and a shown slider must start at 0 with the second line empty.
    void expectLayout(const LayoutCase& c) {
        open(c.type, c.kind, "本文", c.caption, c.keys);
        EXPECT_TRUE(picMSG().Visible()) << c.name;
        EXPECT_EQ(picMSG().bounds(), (host::gdi::Rect{200, 150, 600, 450})) << c.name;
        EXPECT_EQ(ok().Visible(), !c.shown.ok.empty()) << c.name;
        if (ok().Visible()) {
            EXPECT_EQ(ok().Text(), c.shown.ok) << c.name;
            EXPECT_EQ(ok().Enable(), c.shown.okEnabled) << c.name;
        }
        EXPECT_EQ(cancel().Visible(), !c.shown.cancel.empty()) << c.name;
        if (cancel().Visible()) {
            EXPECT_EQ(cancel().Text(), c.shown.cancel) << c.name;
            EXPECT_TRUE(cancel().Enable()) << c.name;
        }
        EXPECT_EQ(slider().Visible(), c.shown.sliderMax.has_value()) << c.name;
        if (c.shown.sliderMax) {
            EXPECT_EQ(slider().Max(), *c.shown.sliderMax) << c.name;
            EXPECT_EQ(slider().Value(), 0) << c.name;
        }
        EXPECT_EQ(grid().Visible(), c.shown.gridRows.has_value()) << c.name;
        if (c.shown.gridRows) {
            EXPECT_EQ(grid().Rows(), *c.shown.gridRows) << c.name;
        }
        EXPECT_EQ(secondLine(), "") << c.name;
    }
};

TEST_F(MessageDialogLayoutTest, EachLayoutShowsItsButtonsSliderOrGridOverADarkenedCopyOfTheScreen) {
    ASSERT_GT(data().GetMaxTicket("銅チケット"), 0);
    ASSERT_GT(data().GetMaxItem("薬草"), 0);
    for (const LayoutCase& c : layouts()) {
        expectLayout(c);
        // Closing between cases lets each layout open fresh.
        main->CloseDialog();
    }
}

TEST_F(MessageDialogLayoutTest, AfterATimetableCopyEachLayoutOpensWithTheCancelItsTypeAsksFor) {
    for (const LayoutCase& c : layouts()) {
        // A timetable copy question answered with OK runs first, so each layout must still open
        // with its own cancel after that answer.
        open(message_type::kClassCopyQuestion, dialog_layout::kQuestion, "コピーします", "OK",
             {{scratch_key::kCopyDestination, std::int16_t{1}}, {scratch_key::kCopySource, std::int16_t{0}}});
        click("GLMSGExcute");
        ASSERT_FALSE(picMSG().Visible());
        expectLayout(c);
        if (cancel().Visible()) {
            click("GLMSGCancel");
            EXPECT_FALSE(picMSG().Visible()) << c.name << ": cancel closes the dialog";
        }
        main->CloseDialog();
    }
}

TEST_F(MessageDialogTest, TheDialogPictureIsTheScreenBehindAtHalfBrightnessInAGoldFrame) {
    // A point between the menu buttons.
    const host::gdi::COLORREF behind = picSchool().hDC().bitmap().pixel(275, 240);
    open(message_type::kTimetableNotFinished, dialog_layout::kNotice, "", "OK");
    // The dialog sits at (200,150), so its pixel (75,90) lies over the school pixel (275,240);
    // each channel must be half of the one behind.
    const host::gdi::COLORREF shown = picMSG().hDC().bitmap().pixel(75, 90);
    EXPECT_EQ(host::gdi::GetRValue(shown), host::gdi::GetRValue(behind) / 2);
    EXPECT_EQ(host::gdi::GetGValue(shown), host::gdi::GetGValue(behind) / 2);
    EXPECT_EQ(host::gdi::GetBValue(shown), host::gdi::GetBValue(behind) / 2);
    const host::gdi::COLORREF gold = host::gdi::RGB(255, 215, 0);
    // The midpoints of the picture's four edges must be gold.
    for (auto [x, y] : {std::pair{0, 100}, {399, 100}, {200, 0}, {200, 299}})
        EXPECT_EQ(picMSG().hDC().bitmap().pixel(x, y), gold) << x << "," << y;
}

TEST_F(MessageDialogTest, ThePointExchangeOfARuleWarnsThatItCannotBeUndone) {
    open(message_type::kPointExchange, dialog_layout::kPointExchange, "王国ポイントを学園拡張と交換します",
         "交換", {{scratch_key::kExchangeLine, "学園拡張"}});
    // Only a rule exchange adds the warning as a second body line.
    EXPECT_EQ(body(), "王国ポイントを学園拡張と交換します\r\n制度の変更を申請すると元には戻せなくなります");
    open(message_type::kPointExchange, dialog_layout::kPointExchange, "王国ポイントを銅チケットと交換します",
         "交換", {{scratch_key::kExchangeLine, "銅チケット"}});
    EXPECT_EQ(body(), "王国ポイントを銅チケットと交換します");
}

TEST_F(MessageDialogTest, TheSliderWritesTheSecondLineAndEnablesOKForAQuantityThatCanBeCarriedOut) {
    struct Case {
        const char* name;
        std::int32_t type;
        std::string caption;
        Keys keys;
        std::int32_t money;
        std::int32_t quantity;
        std::string line;
        bool okEnabled;
    };
    const std::vector<Case> cases = {
        {"buying shares", 2, "購入", {{scratch_key::kSharePrice, 150}}, 1000, 3, "購入枚数=3 金額=450", true},
        {"buying shares past the money",
         2,
         "購入",
         {{scratch_key::kSharePrice, 150}},
         1000,
         7,
         "購入枚数=7 金額=1050",
         false},
        {"selling shares", 2, "売却", {{scratch_key::kSharePrice, 150}}, 0, 7, "売却枚数=7 金額=1050", true},
        {"processing", 4, "購入", {{scratch_key::kProcessingPrice, 500}}, 0, 2, "個数=2 加工代金=1000", true},
        {"tickets", 5, "引換", {}, 0, 4, "引換枚数=4枚", true},
        {"point exchange",
         6,
         "交換",
         {{scratch_key::kExchangeLine, "銅チケット"}},
         0,
         2,
         "銅チケット2枚",
         true},
    };
    // Each case opens the ticket layout with 100 held, so the slider reaches any quantity; the
    // second line and OK follow the message type. For shares at 150 with 1000 money, 3 costs 450
    // and enables OK, while 7 costs 1050 and does not.
    for (const Case& c : cases) {
        setMoney(c.money);
        // A slider with room for every quantity; the line follows the message type.
        Keys keys = c.keys;
        keys.emplace_back(scratch_key::kTicketsHeld, std::int16_t{100});
        open(c.type, dialog_layout::kTickets, "", c.caption, keys);
        slider().Value(c.quantity);
        EXPECT_EQ(secondLine(), c.line) << c.name;
        EXPECT_EQ(ok().Enable(), c.okEnabled) << c.name;
        slider().Value(0);
        EXPECT_FALSE(ok().Enable()) << c.name << ": nothing chosen";
        main->CloseDialog();
    }
    // Moving back to 0 must rewrite the line with zeros rather than leave the last quantity's
    // text.
    setMoney(1000);
    open(message_type::kShares, dialog_layout::kTickets, "", "購入",
         {{scratch_key::kSharePrice, 150}, {scratch_key::kTicketsHeld, 100}});
    slider().Value(3);
    slider().Value(0);
    EXPECT_EQ(secondLine(), "購入枚数=0 金額=0");
}

TEST_F(MessageDialogTest, AMarkedRowOfTheChoiceGridEnablesOKAndKeepsItsAnswer) {
    open(message_type::kCourse, dialog_layout::kCourse, "", "指導する");
    clickRow(2);
    EXPECT_TRUE(ok().Enable());
    // The stored course is column 1 of the marked row; unmarking disables OK but keeps the stored
    // answer.
    const std::string course = grid().GetData(2, 1);
    EXPECT_EQ(CTMP().GetDataSingle(scratch_key::kPickedCourse), course);
    clickRow(2);
    EXPECT_FALSE(ok().Enable()) << "the mark removed";
    EXPECT_EQ(CTMP().GetDataSingle(scratch_key::kPickedCourse), course) << "the answer stays";
    main->CloseDialog();

    // A bonus the treasury cannot pay leaves OK disabled and the earlier answer.
    setMoney(0);
    // With no money the bonus row can be marked, but OK stays disabled and the earlier answer
    // stays. After unmarking, raising the money and marking again, column 2 of the row is stored.
    CTMP().SetDataSingle(scratch_key::kBonusEffect, "前の答え");
    open(message_type::kBonus, dialog_layout::kBonus, "", "OK");
    clickRow(0);
    EXPECT_TRUE(grid().Checked(0));
    EXPECT_FALSE(ok().Enable());
    EXPECT_EQ(CTMP().GetDataSingle(scratch_key::kBonusEffect), "前の答え");
    clickRow(0);
    setMoney(1000000);
    clickRow(0);
    EXPECT_TRUE(ok().Enable());
    EXPECT_EQ(CTMP().GetDataSingle(scratch_key::kBonusEffect), grid().GetData(0, 2));
}

TEST_F(MessageDialogTest, LeavingTheChoiceGridAsksForAnItemOnlyInTheItemChoice) {
    auto& tips = control<ctrGraphicalMSG>("GMSGSchool");
    // Only the item-use type rewrites the school tip when the pointer leaves the grid; each type
    // is also passed as its layout kind.
    for (const auto& [type, asked] :
         {std::pair{message_type::kUseItem, true}, std::pair{message_type::kBonus, false},
          std::pair{message_type::kCourse, false}}) {
        tips.Text("前の文");
        open(type, type, "", "OK");
        grid().MouseLeave.raise();
        EXPECT_EQ(tips.Text(), asked ? "どのアイテムを使いますか" : "前の文") << type;
        main->CloseDialog();
    }
}

TEST_F(MessageDialogTest, TheUnfinishedTimetableNoticeKeepsTheDateAndGivesTheSchoolScreenBack) {
    // A student whose lessons have no teacher.
    enrol("テスト生徒");
    // One WholeClass record per slot, keyed by the student's name and the slot number, leaves
    // every lesson unset, so the timetable check fails.
    host::runtime::Collection<std::shared_ptr<clsClassSchedule>> unset;
    for (int slot = 0; slot < clsMngSchedule::SlotCount; ++slot) {
        auto record = std::make_shared<clsClassSchedule>();
        record->ClassType(clsClassSchedule::WholeClass);
        unset.add(record, "テスト生徒:" + std::to_string(slot));
    }
    managers(data()).students().SetStudentSchedule(unset);
    setDate("25:5:1");
    ASSERT_FALSE(data().CheckClassSetting());
    struct Case {
        const char* name;
        int dayButton;
        std::optional<int> key; // else a click on the notice's button
    };
    // Each case advances with a different day button and closes the notice a different way; a
    // disabled day button skips its case.
    for (const Case& c : {Case{"次の日へ, clicked", 1, {}}, Case{"週末へ, Enter", 2, kEnter},
                          Case{"合宿, Escape", 3, kEscape}}) {
        if (!button("GLDate", c.dayButton).Enable()) continue;
        click("GLDate", c.dayButton);
        EXPECT_EQ(CTMP().GetMSGType(), 18) << c.name;
        EXPECT_TRUE(picMSG().Visible()) << c.name;
        EXPECT_FALSE(picSchool().Enabled()) << c.name;
        EXPECT_EQ(body(),
                  "生徒の授業の設定が終わっていません\r\n月曜日1・2・3・4時間目\r\n火曜日1・2・3・4時間目"
                  "\r\n水曜日1・2・3・4時間目\r\n木曜日1・2・3・4時間目\r\n金曜日1・2・3・4時間目")
            << c.name;
        EXPECT_FALSE(ok().Visible()) << c.name;
        EXPECT_EQ(cancel().Text(), "OK") << c.name;
        if (c.dayButton == 1) writeLook("dialog_notice.png");
        if (c.key)
            press(*c.key);
        else
            click("GLMSGCancel");
        EXPECT_FALSE(picMSG().Visible()) << c.name;
        EXPECT_TRUE(picSchool().Enabled()) << c.name;
        // Day 1 and the academy menu show that the notice stopped the advance.
        EXPECT_EQ(data().GetDate().Day, 1) << c.name;
        EXPECT_EQ(data().GetMenu(), menu_key::kAcademy) << c.name;
    }
}

TEST_F(MessageDialogTest, ANewGameAsksForTheOpeningFirstAndDeclinedGoesOnToTheNewYearsLists) {
    EXPECT_TRUE(openingDeclined);
    // The new year's lists followed the opening's question.
    EXPECT_EQ(listAnswers.front(), "新入生 GLContract");
    // A false kWatchOpening records that the opening was declined.
    EXPECT_FALSE(CTMP().GetDataSingle(scratch_key::kWatchOpening));
    EXPECT_FALSE(picMSG().Visible());
    EXPECT_FALSE(control("picStart").Visible());
    EXPECT_TRUE(picSchool().Enabled());
    EXPECT_EQ(frontScreen(), &picSchool());
    EXPECT_EQ(data().GetMenu(), menu_key::kAcademy);
}

TEST_F(MessageDialogTest, TheOpeningQuestionIsAnsweredByEitherButtonOrKey) {
    struct Case {
        const char* name;
        std::optional<int> key;
        const char* button;
        bool watch;
    };
    for (const Case& c : {Case{"はい", {}, "GLMSGExcute", true}, Case{"いいえ", {}, "GLMSGCancel", false},
                          Case{"Enter", kEnter, nullptr, true}, Case{"Escape", kEscape, nullptr, false}}) {
        CTMP().TurnEndMSGClear();
        audioBackend().clearCalls();
        std::vector<std::int32_t> answerSounds;
        // Opening waits through the services hook. On each wait the hook answers the question once
        // it shows, by key or by button. It also clicks the report message away whenever the
        // report shows and no processing is under way, so Opening runs to its end.
        services->onWait = [&](double) {
            if (picMSG().Visible()) {
                ASSERT_EQ(body(), "オープニングを見ますか?");
                if (c.key) {
                    audioBackend().clearCalls();
                    press(*c.key);
                    // The calls are cleared just before the key, so answerSounds holds only the
                    // effects of the answer.
                    answerSounds = effectsPlayed();
                } else {
                    click(c.button);
                }
            } else if (control("GMSGReport").Visible() && !context().ProcessingFlag) {
                click("GMSGReport");
            }
        };
        main->Opening();
        // The hook captures c and answerSounds by reference, so it is cleared before they go out
        // of scope.
        services->onWait = nullptr;
        EXPECT_FALSE(picMSG().Visible()) << c.name;
        EXPECT_FALSE(context().ClickWaitFlag) << c.name;
        EXPECT_FALSE(control("GMSGReport").Visible()) << c.name << ": nothing left over the school screen";
        EXPECT_EQ(CTMP().GetDataSingle(scratch_key::kWatchOpening), c.watch) << c.name;
        // A story log is written only when the opening is watched.
        EXPECT_EQ(CTMP().GetDataSingle(scratch_key::kTurnEndLog).empty(), !c.watch)
            << c.name << ": the story told";
        if (c.key) {
            EXPECT_EQ(answerSounds.size(), 1u) << c.name << ": the click sound";
        }
    }
}

TEST_F(MessageDialogTest, KeysAnswerOnlyWhatTheDialogShowsAndNeverReachTheScreenBehind) {
    const std::int16_t today = data().GetDate().Day;
    // Focus on the next-day button makes any Enter that leaks through show up as a changed day.
    context().form.SetFocus(button("GLDate", 1));
    open(message_type::kTickets, dialog_layout::kTickets, "", "引換", {{scratch_key::kTicketsHeld, 5}});
    ASSERT_FALSE(ok().Enable());
    // Enter while OK is disabled neither closes the dialog nor reaches the focused button.
    press(kEnter);
    EXPECT_TRUE(picMSG().Visible()) << "OK is disabled until a quantity is chosen";
    EXPECT_EQ(data().GetDate().Day, today);
    press(kEscape);
    EXPECT_FALSE(picMSG().Visible());
    // The town gives its own screen back; here it is the school.
    picSchool().setEnabled(true);

    // With no dialog a key goes on to the focused control: Enter on "次の日へ".
    context().form.SetFocus(button("GLDate", 1));
    // With no dialog, Enter reaches the focused button and the day moves on.
    press(kEnter);
    EXPECT_NE(data().GetDate().Day, today);
}

TEST_F(MessageDialogTest, LooksOfEachLayoutOverTheSchoolScreen) {
    // Each open replaces the dialog before its look is written. The slider case has money enough
    // for 12 shares at 150 with 10 held, so OK is enabled.
    open(message_type::kOpeningQuestion, dialog_layout::kQuestion, "オープニングを見ますか?", "OK");
    writeLook("dialog_question.png");
    setMoney(100000);
    open(message_type::kShares, dialog_layout::kShares,
         "ミルトナ商会の株を購入します\r\n一株150エニスです\r\n最大所持株数は100枚です", "購入",
         {{scratch_key::kSharePrice, 150}, {scratch_key::kSharesHeld, 10}});
    slider().Value(12);
    EXPECT_TRUE(ok().Enable());
    writeLook("dialog_slider.png");
    open(message_type::kCourse, dialog_layout::kCourse,
         "どの職業を勧めますか?\r\n指導は期間中に一度だけです。\r\nまた指導に失敗することもあります。",
         "指導する");
    clickRow(1);
    writeLook("dialog_grid.png");
}

} // namespace

/*
 * Drives the real game's town screen by mouse, from the school's menu into each place and back,
 * through the list, the trade dialog and its slider. After each step it checks the school's money,
 * kingdom points and holdings. goToTown opens the place menu and enter picks a place. A row click
 * marks a row and shows only the buttons the trade allows, and those buttons open the dialog,
 * which execute or cancel closes again. Loops that visit several places leave through GLReturnCity
 * and place button 6, so each pass starts from the school screen again.
 */
#include "town_game.h"

#include "platform/sound/mng_sound.h"

#include "host/ui/input_event.h"
#include "host/ui/quit.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using towntest::TownGame;
namespace captions = town_captions;

// Adds a known starting stock for the trade cases; loops call stockUp again each pass so one
// case's results never carry into the next.
class TownScreenTest : public TownGame {
  protected:
    // The school's purse and store before each trade.
    void stockUp() {
        // setMoney and setPoints subtract what is held before adding, so these are exact balances
        // rather than increments.
        setMoney(100000);
        setPoints(1000);
        holdExactly("薬草", 5);
        holdExactly("清らかな水", 5);
        holdExactly("銅チケット", 3);
        holdExactly("木刀", 2);
        // A count of 0 gives the processing case a clean start, since it expects exactly the 2
        // pieces it makes.
        holdExactly("回復薬", 0);
    }
};

TEST_F(TownScreenTest, TheSchoolsTownButtonOpensThePlaceMenuAndItsButtonsLeadBack) {
    goToTown();
    // The city picture is expected as the form's last child, while the school picture stays in the
    // form but disabled.
    EXPECT_EQ(main->form().children().back(), &picCity());
    EXPECT_TRUE(picCity().Enabled());
    EXPECT_FALSE(picSchool().Enabled());
    // The town plays the BGM named 店; going back to the school restores the school's own sound
    // name.
    EXPECT_EQ(MngSound().GetBGMName(), "店");
    // Buttons 0 through 6 carry the seven place captions in table order; button 6 is the one later
    // steps use to go back to the school.
    for (int i = 0; i <= 6; ++i) {
        EXPECT_TRUE(button("GLShop", i).Visible()) << i;
        EXPECT_EQ(button("GLShop", i).Text(), captions::gPlaces[static_cast<std::size_t>(i)]) << i;
    }
    for (const char* hidden : {"GGShop", "GLBuy", "GLSell", "GLMultipurpose", "GLReturnCity"})
        EXPECT_FALSE(shows(hidden)) << hidden;
    EXPECT_EQ(tip(), "どこに行きますか");
    EXPECT_EQ(button("GLCityMenu").Text(), "街");
    writeLook("town_places.png");

    // MouseMove is raised with named variables for no button, no shift key and a point inside the
    // button; button 5 should show the tip for 株屋, and leaving it restores the menu's question.
    int noButton = 0, noShift = 0, x = 1, y = 1;
    button("GLShop", 5).MouseMove.raise(noButton, noShift, x, y);
    EXPECT_EQ(tip(), data().GetMSGTips("株屋"));
    button("GLShop", 5).MouseLeave.raise();
    EXPECT_EQ(tip(), "どこに行きますか");

    // A place, then back to the place menu: its picture, list and buttons gone.
    enter(menu_key::kItemShop);
    EXPECT_TRUE(shows("GGShop"));
    click("GLReturnCity");
    // Going back keeps the item shop as the current menu, so the menu key alone does not tell
    // whether a place is open.
    EXPECT_EQ(data().GetMenu(), menu_key::kItemShop) << "the last place stays the menu";
    for (const char* hidden : {"GGShop", "GLBuy", "GLSell", "GLMultipurpose", "GLReturnCity"})
        EXPECT_FALSE(shows(hidden)) << hidden;
    EXPECT_EQ(button("GLMultipurpose").Text(), "");
    EXPECT_TRUE(button("GLShop", 0).Visible());
    // Once a place has been visited, the idle tip becomes the shop greeting rather than the
    // question shown at first.
    button("GLReturnCity").MouseLeave.raise();
    EXPECT_EQ(tip(), "いらっしゃいませ");

    // Button 6 returns to the school: its picture comes back enabled on top, the menu key becomes
    // the academy and the school's sound plays again.
    click("GLShop", 6);
    EXPECT_EQ(main->form().children().back(), &picSchool());
    EXPECT_TRUE(picSchool().Enabled());
    EXPECT_FALSE(picCity().Enabled());
    EXPECT_EQ(data().GetMenu(), menu_key::kAcademy);
    EXPECT_EQ(MngSound().GetBGMName(), data().GetSoundName());
}

TEST_F(TownScreenTest, EachPlaceShowsItsPictureListAndTheButtonOfItsOwnAction) {
    stockUp();
    // Ten shares are bought first so the stock market list has a held row; the purchase is
    // expected to succeed.
    EXPECT_TRUE(data().ChangeHoldStock("購入", "東風牧場", 10));
    struct Place {
        MenuKey place;
        const char* multipurpose; // GLMultipurpose's caption
        // The caption is set even where the button stays hidden, so caption and visibility are
        // checked separately.
        bool multipurposeShown;
        const char* look;
    };
    const Place places[] = {
        {menu_key::kItemShop, "所持品を表示する", true, "town_item_shop.png"},
        {menu_key::kPermitOffice, "申請する", false, "town_permit_office.png"},
        {menu_key::kTicketExchange, "チケット引換", false, "town_ticket_exchange.png"},
        {menu_key::kPointExchange, "ポイント交換", false, "town_point_exchange.png"},
        {menu_key::kProcessing, "所持アイテムから検索", true, "town_processing.png"},
        {menu_key::kStocks, "", false, "town_stocks.png"},
    };
    goToTown();
    for (const Place& p : places) {
        enter(p.place);
        const std::string name(p.place.name());
        EXPECT_EQ(data().GetMenu(), p.place) << name;
        EXPECT_EQ(button("GLCityMenu").Text(), name) << name;
        EXPECT_TRUE(shows("GGShop")) << name;
        // Rows() is the last row's index and -1 for an empty list, so this requires at least one
        // row.
        EXPECT_GE(shop().Rows(), 0) << name;
        EXPECT_EQ(button("GLMultipurpose").Text(), p.multipurpose) << name;
        EXPECT_EQ(shows("GLMultipurpose"), p.multipurposeShown) << name;
        EXPECT_TRUE(shows("GLReturnCity")) << name;
        EXPECT_FALSE(shows("GLShop")) << name;
        EXPECT_EQ(tip(), "いらっしゃいませ") << name;
        writeLook(p.look);
        // Leaving through GLReturnCity shows the place buttons again for the next enter.
        click("GLReturnCity");
    }
}

TEST_F(TownScreenTest, TradesAtEveryPlaceAreCarriedOutByTheFacadeAndTheListShowsTheNewCounts) {
    struct Trade {
        const char* what = "";
        MenuKey place;
        bool heldList = false; // the item shop's held items, not its goods
        const char* row = "";
        const char* button = "";
        std::int32_t quantity = 0;    // on the slider; 0 where the dialog has none
        std::int16_t unitsTicked = 0; // of the held-units list, for units sold one by one
        std::int32_t money = 0;       // change, besides the row's price
        // rowPrice -1 pays the row's price per piece, +1 receives it, and 0 leaves the price out
        // so that money holds the whole change.
        std::int32_t rowPrice = 0;    // times the row's price column and the quantity
        std::int32_t points = 0;
        std::vector<std::pair<std::string, std::int16_t>> held = {};
        std::int16_t column = 0; // the row's cell that shows the new count
        std::string count = "";
        const char* look = nullptr; // the dialog's picture
    };
    // Worked cases: buying 3 herbs on top of 5 gives 8, and column 3 shows 92, which matches 100
    // less 8. Buying 4 shares on the 10 each pass starts with gives 14, and selling 6 leaves 4.
    // Processing 2 pieces of 回復薬 takes 薬草 and 清らかな水 from 5 to 3. Drawing 2 of 3 tickets leaves 1.
    // The point exchange costs 40 points for 2 tickets, taking 3 to 5, and has column 0 because no
    // count cell is checked.
    const std::vector<Trade> trades = {
        {.what = "buying goods",
         .place = menu_key::kItemShop,
         .row = "薬草",
         .button = "GLBuy",
         .quantity = 3,
         .money = -120,
         .held = {{"薬草", 8}},
         .column = 3,
         .count = "92"},
        {.what = "selling a material by count",
         .place = menu_key::kItemShop,
         .heldList = true,
         .row = "薬草",
         .button = "GLSell",
         .quantity = 2,
         .money = 40,
         .held = {{"薬草", 3}},
         .column = 3,
         .count = "3"},
        {.what = "selling units one by one",
         .place = menu_key::kItemShop,
         .heldList = true,
         .row = "木刀",
         .button = "GLSell",
         .unitsTicked = 2,
         .money = 600,
         .held = {{"木刀", 0}},
         .column = 3,
         .count = "0",
         .look = "town_item_shop_units_dialog.png"},
        {.what = "buying shares",
         .place = menu_key::kStocks,
         .row = "東風牧場",
         .button = "GLBuy",
         .quantity = 4,
         .rowPrice = -1,
         .column = 3,
         .count = "14",
         .look = "town_stocks_dialog.png"},
        {.what = "selling shares",
         .place = menu_key::kStocks,
         .row = "東風牧場",
         .button = "GLSell",
         .quantity = 6,
         .rowPrice = 1,
         .column = 3,
         .count = "4"},
        {.what = "processing",
         .place = menu_key::kProcessing,
         .row = "回復薬",
         .button = "GLBuy",
         .quantity = 2,
         .rowPrice = -1,
         .held = {{"回復薬", 2}, {"薬草", 3}, {"清らかな水", 3}},
         .column = 3,
         .count = "2",
         .look = "town_processing_dialog.png"},
        {.what = "drawing tickets",
         .place = menu_key::kTicketExchange,
         .row = "銅チケット",
         .button = "GLMultipurpose",
         .quantity = 2,
         .held = {{"銅チケット", 1}},
         .column = 2,
         .count = "1",
         .look = "town_ticket_exchange_dialog.png"},
        {.what = "exchanging points for tickets",
         .place = menu_key::kPointExchange,
         .row = "銅チケット",
         .button = "GLMultipurpose",
         .quantity = 2,
         .points = -40,
         .held = {{"銅チケット", 5}},
         .look = "town_point_exchange_dialog.png"},
    };
    for (const Trade& t : trades) {
        stockUp();
        // All shares are sold and 10 bought again so every pass starts at 10 whatever earlier
        // passes traded; the sale's result is discarded.
        std::int16_t shares = data().GetHoldStock("東風牧場");
        static_cast<void>(data().ChangeHoldStock("売却", "東風牧場", shares));
        EXPECT_TRUE(data().ChangeHoldStock("購入", "東風牧場", 10));
        // Money is set after the share purchase so the trade itself starts from 100000.
        setMoney(100000);
        goToTown();
        enter(t.place);
        // The item shop's selling cases first switch the list from its goods to the held items
        // with the multipurpose button.
        if (t.heldList) click("GLMultipurpose");
        // The price and both balances are read before anything changes, so the expected difference
        // rests on the list as shown before the trade.
        const std::int32_t price = std::stoi(cell(t.row, 2));
        const std::int32_t money = data().GetMoney();
        const std::int32_t points = data().GetKingdomPoint();
        clickRow(t.row);
        ASSERT_TRUE(shows(t.button)) << t.what;
        click(t.button);
        ASSERT_TRUE(picMSG().Visible()) << t.what;
        EXPECT_FALSE(picCity().Enabled()) << t.what;
        // Quantity 0 leaves the slider untouched; a dialog selling units one by one takes ticked
        // rows of its choices grid instead.
        if (t.quantity) slider().Value(t.quantity);
        for (std::int16_t u = 0; u < t.unitsTicked; ++u)
            clickRow(choices(), u);
        if (t.look) writeLook(t.look);
        click("GLMSGExcute");
        // A trade that leaves a report shows it over the town; it is clicked away before the
        // closing checks.
        if (report().Visible()) {
            if (t.look) writeLook("town_ticket_report.png");
            click("GMSGReport");
        }

        EXPECT_FALSE(picMSG().Visible()) << t.what;
        EXPECT_TRUE(picCity().Enabled()) << t.what;
        // For buying goods this is -120 + 0 × price × 3 = -120; for buying 4 shares it is 0 + (-1)
        // × price × 4.
        EXPECT_EQ(data().GetMoney() - money, t.money + t.rowPrice * price * t.quantity) << t.what;
        EXPECT_EQ(data().GetKingdomPoint() - points, t.points) << t.what;
        for (const auto& [item, count] : t.held)
            EXPECT_EQ(held(item), count) << t.what << ": " << item;
        // Where a count column is checked, the traded row must also have lost its mark.
        if (t.column) {
            EXPECT_EQ(cell(t.row, t.column), t.count) << t.what;
            EXPECT_FALSE(shop().Checked(rowOf(t.row))) << t.what;
        }
        EXPECT_FALSE(shows("GLBuy")) << t.what;
        EXPECT_FALSE(shows("GLSell")) << t.what;
        // The return to the school lets the next pass's goToTown click the school menu again.
        click("GLReturnCity");
        click("GLShop", 6);
    }
}

TEST_F(TownScreenTest, AButtonShowsOnlyForATradeTheFacadeAllowsAndTheDialogOffersNoMore) {
    struct Limit {
        const char* what;
        MenuKey place;
        const char* row;
        std::int32_t money;
        std::int16_t heldBefore; // of the row's item (shares in the market)
        bool buy;
        bool sell;
        std::int32_t sliderMax; // buying, when the buy button shows
    };
    // 39 cannot pay one 薬草, which costs 40 (3 cost 120 in the dialog test). With 99 held the
    // slider stops at 1, reaching 100. With 60 shares held the slider stops at 40, and 100 shares
    // block buying. A goods list offers no selling, while held shares can be sold.
    const Limit limits[] = {
        {"goods past the money", menu_key::kItemShop, "薬草", 39, 0, false, false, 0},
        {"goods already held 100 times", menu_key::kItemShop, "薬草", 100000, 100, false, false, 0},
        {"goods held 99 times", menu_key::kItemShop, "薬草", 100000, 99, true, false, 1},
        {"shares: 100 held", menu_key::kStocks, "東風牧場", 10000000, 100, false, true, 0},
        {"shares: 60 held", menu_key::kStocks, "東風牧場", 10000000, 60, true, true, 40},
        {"shares: none and no money", menu_key::kStocks, "東風牧場", 0, 0, false, false, 0},
        {"processing without the materials", menu_key::kProcessing, "羽ペン", 100000, 0, false, false, 0},
    };
    for (const Limit& l : limits) {
        // The store is reinitialised and all shares sold, then money raised to 10000000 so the
        // case's shares can be bought; only then is the case's own money set.
        managers(data()).items().SetDataInit();
        std::int16_t shares = data().GetHoldStock("東風牧場");
        static_cast<void>(data().ChangeHoldStock("売却", "東風牧場", shares));
        setMoney(10000000);
        if (l.place == menu_key::kStocks)
            static_cast<void>(data().ChangeHoldStock("購入", "東風牧場", l.heldBefore));
        else
            holdExactly(l.row, l.heldBefore);
        setMoney(l.money);
        goToTown();
        enter(l.place);
        clickRow(l.row);
        EXPECT_EQ(shows("GLBuy"), l.buy) << l.what;
        EXPECT_EQ(shows("GLSell"), l.sell) << l.what;
        if (l.buy) {
            click("GLBuy");
            EXPECT_EQ(slider().Max(), l.sliderMax) << l.what;
            click("GLMSGCancel");
            // Cancel also takes the row's mark off.
            EXPECT_FALSE(shop().Checked(rowOf(l.row))) << l.what << ": cancelled";
        } else {
            // With no buy button the row is clicked again so its mark is gone before the next
            // pass.
            clickRow(l.row);
        }
        click("GLReturnCity");
        click("GLShop", 6);
    }

    // A mark taken off again hides the buttons.
    setMoney(100000);
    goToTown();
    enter(menu_key::kItemShop);
    clickRow("薬草");
    EXPECT_TRUE(shows("GLBuy"));
    clickRow("薬草");
    EXPECT_FALSE(shows("GLBuy"));

    // The money gone while the dialog is open: the facade buys nothing.
    clickRow("薬草");
    click("GLBuy");
    slider().Value(2);
    const std::int16_t before = held("薬草");
    // The money drops behind the open dialog while the slider still asks for 2, so execute must
    // check again; the dialog still closes and the city is enabled again.
    setMoney(10);
    click("GLMSGExcute");
    EXPECT_EQ(data().GetMoney(), 10);
    EXPECT_EQ(held("薬草"), before);
    EXPECT_TRUE(picCity().Enabled());
}

TEST_F(TownScreenTest, AListSwitchWithNothingToShowSaysSoAndLeavesNoRowsToActOn) {
    struct Switch {
        const char* what;
        MenuKey place;
        const char* notice;
        const char* captionAfter;
        const char* look;
    };
    const Switch switches[] = {
        {"nothing makeable", menu_key::kProcessing, "現在お持ちのアイテムから加工できるものはありませんね",
         "加工アイテムリストを表示", "town_processing_nothing.png"},
        {"nothing to sell", menu_key::kItemShop, "売却できるアイテムはありません", "商品を表示する",
         "town_item_shop_nothing.png"},
    };
    for (const Switch& s : switches) {
        // The reset store is expected to leave nothing makeable and nothing held to sell.
        managers(data()).items().SetDataInit();
        setMoney(100000);
        goToTown();
        // A row marked far down an earlier list leaves its index behind.
        enter(menu_key::kItemShop);
        // Rows() as an index names the bottom row, which may be scrolled away, so clickRow may
        // mark it through the grid's own click.
        clickRow(shop().GetData(shop().Rows(), 1));
        click("GLReturnCity");

        enter(s.place);
        click("GLMultipurpose");
        EXPECT_TRUE(picMSG().Visible()) << s.what;
        EXPECT_EQ(body(), s.notice) << s.what;
        // The notice offers only OK: cancel is relabelled and execute hidden.
        EXPECT_EQ(button("GLMSGCancel").Text(), "OK") << s.what;
        EXPECT_FALSE(shows("GLMSGExcute")) << s.what;
        writeLook(s.look);
        click("GLMSGCancel");
        EXPECT_FALSE(picMSG().Visible()) << s.what;
        EXPECT_TRUE(picCity().Enabled()) << s.what;
        // Afterwards the button is enabled with the caption that switches back, while the list is
        // hidden and empty, so the old marked index points at no row.
        EXPECT_TRUE(button("GLMultipurpose").Enable()) << s.what;
        EXPECT_EQ(button("GLMultipurpose").Text(), s.captionAfter) << s.what;
        EXPECT_FALSE(shows("GGShop")) << s.what;
        EXPECT_EQ(shop().Rows(), -1) << s.what << ": no rows of the earlier list";
        click("GLReturnCity");
        click("GLShop", 6);
    }
}

TEST_F(TownScreenTest, TheDialogsTellWhatTheyDoAndTheTradesSecondLine) {
    stockUp();
    goToTown();
    enter(menu_key::kPermitOffice);
    std::string facility;
    // Rows are marked one by one until one shows the permit button; the loop stops at the first
    // facility found, and earlier rows stay marked.
    for (std::int16_t r = 0; r <= shop().Rows() && facility.empty(); ++r) {
        clickRow(shop(), r);
        if (shows("GLMultipurpose")) facility = shop().GetData(r, 1);
    }
    ASSERT_FALSE(facility.empty());
    click("GLMultipurpose");
    EXPECT_EQ(body(), facility + "を設置します\r\n一度設置すると解体することはできません");
    EXPECT_EQ(button("GLMSGExcute").Text(), "はい");
    EXPECT_EQ(button("GLMSGCancel").Text(), "いいえ");
    writeLook("town_permit_dialog.png");
    const std::int32_t price = std::stoi(cell(facility, 2));
    const std::int32_t money = data().GetMoney();
    click("GLMSGExcute");
    // The permit costs exactly the price shown in the row's column 2.
    EXPECT_EQ(data().GetMoney(), money - price);
    EXPECT_THROW(rowOf(facility), std::runtime_error) << "built or being built: no longer offered";
    click("GLReturnCity");

    enter(menu_key::kItemShop);
    clickRow("薬草");
    click("GLBuy");
    EXPECT_EQ(body(), "薬草を購入します\r\n最大所持数は100です");
    slider().Value(3);
    EXPECT_EQ(secondLine(), "個数=3\u3000代金=120");
    writeLook("town_item_shop_dialog.png");
    click("GLMSGCancel");
    click("GLReturnCity");

    enter(menu_key::kPointExchange);
    // Ticket rows are skipped because their dialog has a slider; only the first other row that
    // shows the button is checked, and if none does, nothing is checked.
    for (std::int16_t r = 0; r <= shop().Rows(); ++r) {
        if (shop().GetData(r, 1).ends_with("チケット")) continue;
        clickRow(shop(), r);
        if (!shows("GLMultipurpose")) continue;
        click("GLMultipurpose");
        EXPECT_EQ(body(), "王国ポイントを" + shop().GetData(r, 1) +
                              "と交換します\r\n制度の変更を申請すると元には戻せなくなります");
        EXPECT_FALSE(slider().Visible());
        click("GLMSGCancel");
        break;
    }
}

TEST_F(TownScreenTest, WithOneTicketAClickRightOfTheSliderThumbChoosesItAndTheExchangeUsesIt) {
    stockUp();
    holdExactly("銅チケット", 1);
    goToTown();
    enter(menu_key::kTicketExchange);
    clickRow("銅チケット");
    click("GLMultipurpose");
    ASSERT_EQ(slider().Max(), 1);
    ASSERT_EQ(slider().Value(), 0);
    // A little right of the thumb, far from the track's end.
    const host::gdi::Point origin = slider().originInForm();
    // The point lies 30 pixels right of the thumb's right edge (thumb position plus its width), at
    // half the slider's height; with a maximum of 1 the click should take the value from 0 to 1.
    const int x = origin.x + slider().thumbPosition() + slider().SliderWidth() + 30;
    const int y = origin.y + slider().Height() / 2;
    driver.push(host::ui::InputEvent::move(x, y));
    driver.click(x, y);
    main->DoEvents();
    EXPECT_EQ(slider().Value(), 1);
    EXPECT_EQ(secondLine(), "引換枚数=1枚");
    EXPECT_TRUE(button("GLMSGExcute").Enable());
    click("GLMSGExcute");
    if (report().Visible()) click("GMSGReport");
    // The exchange spends the single ticket.
    EXPECT_EQ(held("銅チケット"), 0);
}

TEST_F(TownScreenTest, ClosingTheWindowDuringATicketDrawKeepsTheDrawsMadeAndTheTicketsTheyUsed) {
    stockUp();
    goToTown();
    enter(menu_key::kTicketExchange);
    clickRow("銅チケット");
    click("GLMultipurpose");
    slider().Value(3);
    int draws = 0;
    // The hook counts waits of exactly 500 ms. On the second one it readies a true answer and
    // queues a close request, which DoEvents handles at once, so QuitRequested escapes the execute
    // click.
    services->onWait = [&](double ms) {
        if (ms != 500 || ++draws != 2) return;
        services->answer(true);
        driver.push(host::ui::InputEvent::closeRequest());
        main->DoEvents();
    };
    EXPECT_THROW(click("GLMSGExcute"), host::ui::QuitRequested);
    // The hook is removed so later waits are neither counted nor answered.
    services->onWait = nullptr;
    // Of the 3 tickets only one is gone: the draw made before the close keeps its ticket spent,
    // and no further draws take any.
    EXPECT_EQ(held("銅チケット"), 2) << "one draw made before the close";
    EXPECT_EQ(draws, 2);
}

} // namespace

/*
 * Tests the item side of the clsData facade: shop tips, buying and selling, selling worn units by
 * id, processing, permits and buildings, building items, consumables and ticket draws. Town builds
 * a new game with one student and records every Report message sent after set-up. Its helpers set
 * money and points to exact values and add or read held items. Unchanged snapshots money, points,
 * the item save data and the number of sounds played, so a failed command can be shown to leave
 * all four as they were. Each table case builds its own Town, so no case sees another's state.
 */
#include "state/cls_data.h"

#include "economy/companies/company_codes.h"
#include "host/runtime/runtime_error.h"
#include "platform/rules/mdl_zrd_func.h"
#include "platform/sound/sound_names.h"
#include "state/state_support.h"
#include "students/newcomers/cls_create_student_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using host::runtime::RuntimeError;
using statetest::LoadedFacade;

// One name is used to create the student, to pick the target of a consumable and to build the
// expected report text.
constexpr const char* kStudent = "試験太郎";

// A new game made by the facade with one student; the reports are kept.
struct Town : LoadedFacade {
    // The report subscription comes last, so messages from setting up the game and the student are
    // not recorded; the tests that expect no reports rely on this.
    Town() {
        data.SetDataInit();
        data.TestPlay();
        clsCreateStudentData student;
        student.StudentName(kStudent);
        managers(data).students().CreateStudent(student);
        managers(data).students().SetNewStudent(kStudent);
        data.Report.subscribe([this](std::string& MSG) { reports.push_back(MSG); });
    }
    // Subtracting the current balance before adding makes the result exact whatever the new game
    // started with; e.g. a balance of 5000 becomes 0, then 400 after AddMoney(400).
    void setMoney(std::int32_t money) {
        managers(data).system().SubMoney(data.GetMoney());
        managers(data).system().AddMoney(money);
    }
    // Works like setMoney, on kingdom points.
    void setPoints(std::int32_t points) {
        managers(data).system().SubKingdomPoint(data.GetKingdomPoint());
        managers(data).system().AddKingdomPoint(points);
    }
    // hold adds to what is already held; it does not set the count.
    void hold(const std::string& item, std::int16_t count) { managers(data).items().ItemAdd(item, count); }
    std::int16_t held(const std::string& item) { return managers(data).items().ItemStorage(item); }
    // Tests take the size of this list before a command and compare it after, so only that
    // command's sounds are counted.
    std::vector<std::string> played() const { return services->played(); }
    std::vector<std::string> reports;
};

// The game the command would have left, and what it would have heard.
struct Unchanged {
    // The snapshot is taken when this is built, so build it after set-up and just before the
    // command under test.
    explicit Unchanged(Town& watched)
        : town(watched), money(watched.data.GetMoney()), points(watched.data.GetKingdomPoint()),
          items(managers(watched.data).items().GetSaveData()), sounds(watched.played().size()) {}
    // The whole item save data is compared, so a change to any item's count or units fails the
    // check.
    void check() const {
        EXPECT_EQ(town.data.GetMoney(), money);
        EXPECT_EQ(town.data.GetKingdomPoint(), points);
        EXPECT_EQ(managers(town.data).items().GetSaveData(), items);
        EXPECT_EQ(town.played().size(), sounds);
    }
    // A reference: the watched Town must outlive this snapshot.
    Town& town;
    std::int32_t money;
    std::int32_t points;
    std::string items;
    std::size_t sounds;
};

// The company whose running sponsor contract discounts building work.
std::string constructionSponsor(clsData& data) {
    for (const clsCompany& c : managers(data).companies().Companies())
        if (c.SponsorMerit() == sponsor_merit::kConstructionDiscount && c.SponsorData() > 0)
            return c.CompanyName();
    return "";
}

// The item shop adds a held-count line to the item tip, with 3 for the held 薬草 and 0 for 回復薬. Each
// other menu uses its own manager's tip; 八時間授業許可 has a fixed text, and 生徒を見る gives an empty tip.
TEST(FacadeShopTips, EachTownPlaceTellsItsOwnTip) {
    Town town;
    clsData& data = town.data;
    town.hold("薬草", 3);
    // Takes the company at key index 1 of the company data, so the stock-shop case has a real
    // company name.
    const std::string company = data.GetCompanyData().keyAt(1);
    struct Case {
        MenuKey menu;
        std::string row;
        std::string tip;
    };
    const Case cases[] = {
        {.menu = "アイテム店",
         .row = "薬草",
         .tip = managers(data).items().GetItemTips("薬草") + "\r\n所持数=3"},
        {.menu = "アイテム店",
         .row = "回復薬",
         .tip = managers(data).items().GetItemTips("回復薬") + "\r\n所持数=0"},
        {.menu = "ポイント交換所",
         .row = "銅チケット",
         .tip = managers(data).items().GetItemTips("銅チケット")},
        {.menu = "ポイント交換所",
         .row = "八時間授業許可",
         .tip = "来月から4時間授業を8時間授業に変更します"},
        {.menu = "株屋", .row = company, .tip = managers(data).companies().GetCompanyTooltip(company)},
        {.menu = "加工屋", .row = "回復薬", .tip = managers(data).items().GetProcessItemTips("回復薬")},
        {.menu = "チケット引換所",
         .row = "銀チケット",
         .tip = managers(data).items().GetItemTips("銀チケット")},
        {.menu = "王国許可局", .row = "図書館", .tip = managers(data).system().GetBuildTips("図書館")},
        {.menu = "生徒を見る", .row = "薬草", .tip = ""},
    };
    // The menu is set before each lookup because GetShopTips answers for the current menu.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.menu.name()) + " " + c.row);
        data.SetMenu(c.menu);
        EXPECT_EQ(data.GetShopTips(c.row), c.tip);
    }
    // An unknown row in a menu with tips throws instead of giving an empty tip.
    data.SetMenu("アイテム店");
    EXPECT_THROW(data.GetShopTips("無い品"), RuntimeError);
}

// Worked cases: buying 5 of 20 costs 5*40=200 and leaves 25. Buying 5 of 98 stops at the 100 cap
// and the 3 surplus are sold back at 20 each. Selling 5 of 20 pays 5*20=100. In these cases a buy
// answers the room left under the cap (100-25=75) and a sell answers the count still held.
TEST(FacadeShop, BuyingAndSellingByCountPayForTheUnitsThatMove) {
    struct Case {
        const char* name;
        const char* excute;
        std::int16_t before;
        std::int16_t count;
        std::int16_t answer;
        std::int16_t after;
        std::int32_t moneyChange;
    };
    // 薬草: shop price 40, sale price 20.
    const Case cases[] = {
        {.name = "buy",
         .excute = "購入",
         .before = 20,
         .count = 5,
         .answer = 75,
         .after = 25,
         .moneyChange = -200},
        {.name = "buy past the cap sells the surplus",
         .excute = "購入",
         .before = 98,
         .count = 5,
         .answer = 0,
         .after = 100,
         .moneyChange = -200 + 3 * 20},
        {.name = "sell",
         .excute = "売却",
         .before = 20,
         .count = 5,
         .answer = 15,
         .after = 15,
         .moneyChange = 100},
        {.name = "any other text sells",
         .excute = "",
         .before = 4,
         .count = 4,
         .answer = 0,
         .after = 0,
         .moneyChange = 80},
        {.name = "selling more than held pays for those held",
         .excute = "売却",
         .before = 3,
         .count = 5,
         .answer = 0,
         .after = 0,
         .moneyChange = 60},
        {.name = "a negative count moves nothing",
         .excute = "購入",
         .before = 3,
         .count = -5,
         .answer = 97,
         .after = 3,
         .moneyChange = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Town town;
        clsData& data = town.data;
        // A balance of 100000 is high enough that price never limits any case.
        town.setMoney(100000);
        town.hold("薬草", c.before);
        // Counted after set-up, so only the trade's sound is measured.
        const auto sounds = town.played().size();

        const CommandResult traded = data.SetItemChange("薬草", c.excute, c.count);
        ASSERT_TRUE(traded.ok()) << traded.reason();
        EXPECT_EQ(traded.answer(), c.answer);

        EXPECT_EQ(town.held("薬草"), c.after);
        EXPECT_EQ(data.GetMoney() - 100000, c.moneyChange);
        // Every case, even the negative count that moves nothing, expects exactly one coin sound.
        ASSERT_EQ(town.played().size(), sounds + 1);
        EXPECT_EQ(town.played().back(), sound_name::kCoin);
    }
}

// Both buying and selling an unknown item throw, and the Unchanged check shows no money, points,
// items or sound moved. The limit and processing queries throw for an unknown item too.
TEST(FacadeShop, AnUnknownItemIsTheManagersErrorAndMovesNoMoney) {
    for (const char* excute : {"購入", "売却"}) {
        SCOPED_TRACE(excute);
        Town town;
        town.setMoney(100000);
        const Unchanged unchanged(town);
        EXPECT_THROW(static_cast<void>(town.data.SetItemChange("無い品", excute, 1)), RuntimeError);
        unchanged.check();
    }
    Town town;
    EXPECT_THROW(town.data.GetMaxItem("無い品"), RuntimeError);
    EXPECT_THROW(town.data.GetMaxItemMixture("無い品"), RuntimeError);
    EXPECT_THROW(static_cast<void>(town.data.SetProcessItem("無い品", 1)), RuntimeError);
}

// Paid 300*(10-2)/10=240 for unit 2 and 300*(10-9)/10=30 for unit 3. The answer 1 is what is left
// of the three units.
TEST(FacadeShop, SellingByUnitIdPaysEachUnitsWornPrice) {
    Town town;
    clsData& data = town.data;
    // 木刀 sells for 300: unworn, worn 2500 (two tenths off) and worn 9000 (nine tenths off).
    managers(data).items().SetSaveData("木刀;1:0:2:2500:3:9000/3");
    town.setMoney(1000);
    const auto sounds = town.played().size();

    clsMngItem::UnitIds ids;
    ids.add("2");
    ids.add("3");
    EXPECT_EQ(data.SetItemSellAsID("木刀", ids).answer(), 1);

    EXPECT_EQ(data.GetMoney(), 1000 + 240 + 30);
    const auto rows = data.GetItemStorageData("木刀");
    // A single storage row is left, and its field 2 reads "1", the id of the unit not sold.
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.item(1).Data(2), "1");
    ASSERT_EQ(town.played().size(), sounds + 1);
    EXPECT_EQ(town.played().back(), sound_name::kCoin);
}

// Unit 1 is held but unit 7 is not. The sale throws, and the Unchanged check shows unit 1's
// payment was not kept and no unit left storage.
TEST(FacadeShop, SellingAUnitNotHeldTakesBackThePayment) {
    Town town;
    managers(town.data).items().SetSaveData("木刀;1:0:2:2500/2");
    const Unchanged unchanged(town);

    clsMngItem::UnitIds ids;
    ids.add("1");
    ids.add("7");
    EXPECT_THROW(static_cast<void>(town.data.SetItemSellAsID("木刀", ids)), RuntimeError);
    unchanged.check();
}

// Each limit is the smaller of what the balance buys and the room under the 100 cap. For example
// 400/40=10 herbs and 100/20=5 tickets; with 98 held only 2 fit. A balance of 39 or 19 buys none,
// and 100 held leaves no room.
TEST(FacadeShop, TheSliderLimitsFollowTheMoneyThePointsAndTheCap) {
    struct Case {
        const char* name;
        std::int32_t money;
        std::int32_t points;
        std::int16_t held;
        std::int32_t maxItem;
        std::int16_t maxTicket;
    };
    // 薬草 costs 40 at the shop; 銅チケット 20 points.
    const Case cases[] = {
        {.name = "money and points bound",
         .money = 400,
         .points = 100,
         .held = 0,
         .maxItem = 10,
         .maxTicket = 5},
        {.name = "the cap bounds",
         .money = 100000,
         .points = 10000,
         .held = 98,
         .maxItem = 2,
         .maxTicket = 2},
        {.name = "too little", .money = 39, .points = 19, .held = 0, .maxItem = 0, .maxTicket = 0},
        {.name = "full", .money = 100000, .points = 10000, .held = 100, .maxItem = 0, .maxTicket = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Town town;
        town.setMoney(c.money);
        town.setPoints(c.points);
        // Both items get the same held count, so the cap applies to both limits at once.
        town.hold("薬草", c.held);
        town.hold("銅チケット", c.held);
        EXPECT_EQ(town.data.GetMaxItem("薬草"), c.maxItem);
        EXPECT_EQ(town.data.GetMaxTicket("銅チケット"), c.maxTicket);
    }
}

// Each product needs one of each material and a fee of 20. With 10 of each and 1000 money the
// materials bound it to 10, while 100 money allows 100/20=5. With 95 products held only 5 fit
// under the cap, and 19 money pays no fee.
TEST(FacadeProcessing, TheLimitFollowsTheMaterialsTheMoneyAndTheCap) {
    struct Case {
        const char* name;
        std::int32_t money;
        std::int16_t materials;
        std::int16_t product;
        std::int16_t most;
    };
    // 回復薬 from 薬草 and 清らかな水 for a fee of 20.
    const Case cases[] = {
        {.name = "materials bound", .money = 1000, .materials = 10, .product = 0, .most = 10},
        {.name = "money bounds", .money = 100, .materials = 10, .product = 0, .most = 5},
        {.name = "the cap bounds", .money = 1000, .materials = 10, .product = 95, .most = 5},
        {.name = "less than one fee", .money = 19, .materials = 10, .product = 0, .most = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Town town;
        town.setMoney(c.money);
        town.hold("薬草", c.materials);
        town.hold("清らかな水", c.materials);
        town.hold("回復薬", c.product);
        EXPECT_EQ(town.data.GetMaxItemMixture("回復薬"), c.most);
    }
}

// Making 4 costs 4*20=80, raises 回復薬 from 2 to 6 and uses one of each material per product,
// 10-4=6.
TEST(FacadeProcessing, ProcessingPaysTheFeesMakesTheProductsAndUsesTheMaterials) {
    Town town;
    clsData& data = town.data;
    town.setMoney(1000);
    town.hold("薬草", 10);
    town.hold("清らかな水", 10);
    town.hold("回復薬", 2);
    const auto sounds = town.played().size();

    EXPECT_EQ(data.SetProcessItem("回復薬", 4).answer(), 6);

    EXPECT_EQ(data.GetMoney(), 1000 - 4 * 20);
    EXPECT_EQ(town.held("回復薬"), 6);
    EXPECT_EQ(town.held("薬草"), 6);
    EXPECT_EQ(town.held("清らかな水"), 6);
    ASSERT_EQ(town.played().size(), sounds + 1);
    EXPECT_EQ(town.played().back(), sound_name::kCoin);
}

// Only 3 薬草 for 4 products: the command throws, and the Unchanged check shows that no fee and no
// material was taken.
TEST(FacadeProcessing, TooFewMaterialsIsAnErrorAndTheFeeIsNotKept) {
    Town town;
    town.setMoney(1000);
    town.hold("薬草", 3);
    town.hold("清らかな水", 10);
    const Unchanged unchanged(town);

    EXPECT_THROW(static_cast<void>(town.data.SetProcessItem("回復薬", 4)), RuntimeError);
    unchanged.check();
}

// A ticket permit charges 20 points per ticket and adds the tickets: 3 tickets cost 60 points.
// 八時間授業許可 charges 40000 and 200 points once, whatever the count, and adds no item. With 59 points
// three tickets cannot be paid, so nothing moves and no sound plays.
TEST(FacadePermits, ATicketPermitAddsItsTicketsAfterThePointsArePaid) {
    struct Case {
        const char* permit;
        std::int16_t count;
        std::int32_t points;
        std::int32_t moneyChange;
        std::int32_t pointsChange;
        std::int16_t tickets;
        bool paid;
    };
    // 銅チケット: 20 points; 八時間授業許可: 40000 and 200 points.
    const Case cases[] = {
        {.permit = "銅チケット",
         .count = 3,
         .points = 1000,
         .moneyChange = 0,
         .pointsChange = -60,
         .tickets = 3,
         .paid = true},
        {.permit = "八時間授業許可",
         .count = 3,
         .points = 1000,
         .moneyChange = -40000,
         .pointsChange = -200,
         .tickets = 0,
         .paid = true},
        {.permit = "銅チケット",
         .count = 3,
         .points = 59,
         .moneyChange = 0,
         .pointsChange = 0,
         .tickets = 0,
         .paid = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.permit) + " with " + std::to_string(c.points) + " points");
        Town town;
        clsData& data = town.data;
        town.setMoney(1000000);
        town.setPoints(c.points);
        const std::string items = managers(data).items().GetSaveData();
        const auto sounds = town.played().size();

        // The result is not checked; the test judges the command by the money, points, items and
        // sounds it leaves.
        static_cast<void>(data.SetPermitChange(c.permit, c.count));

        EXPECT_EQ(data.GetMoney() - 1000000, c.moneyChange);
        EXPECT_EQ(data.GetKingdomPoint() - c.points, c.pointsChange);
        EXPECT_EQ(town.held("銅チケット"), c.tickets);
        // When no tickets are expected, the whole save data is compared, to show that no other
        // item appeared either.
        if (c.tickets == 0) {
            EXPECT_EQ(managers(data).items().GetSaveData(), items);
        }
        EXPECT_EQ(town.played().size(), sounds + (c.paid ? 1 : 0));
        if (c.paid) {
            EXPECT_EQ(town.played().back(), sound_name::kCoin);
        }
    }
}

// The prices come from the same helper and discount the facade uses. Holding one less than a price
// must refuse, and holding exactly the price must allow. After building at the exact price the
// balance is 0, which shows the discounted price was charged.
TEST(FacadePermits, PermitsAndBuildingsAreOfferedAndPaidAtTheSponsorsDiscount) {
    Town town;
    clsData& data = town.data;
    const std::string sponsor = constructionSponsor(data);
    ASSERT_FALSE(sponsor.empty());
    data.SetSponsorContract(sponsor);
    const std::int16_t discount = managers(data).companies().GetConstDiscount();
    ASSERT_GT(discount, 0);
    const std::int32_t permitPrice = mdlZRDFunc::SubPercentLong(300000, discount);
    const std::int32_t buildPrice = mdlZRDFunc::SubPercentLong(35000, discount);
    // 300 points are given so that only money decides these checks.
    town.setPoints(300);

    town.setMoney(permitPrice - 1);
    EXPECT_FALSE(data.GetEnablePermit("学園拡張許可・中"));
    town.setMoney(permitPrice);
    EXPECT_TRUE(data.GetEnablePermit("学園拡張許可・中"));

    town.setMoney(buildPrice - 1);
    EXPECT_FALSE(data.GetEnableBuild("図書館"));
    town.setMoney(buildPrice);
    EXPECT_TRUE(data.GetEnableBuild("図書館"));
    const auto sounds = town.played().size();

    EXPECT_TRUE(data.SetBuild("図書館"));

    EXPECT_EQ(data.GetMoney(), 0);
    EXPECT_NE(data.GetConstruct().find("図書館"), std::string::npos);
    ASSERT_EQ(town.played().size(), sounds + 1);
    EXPECT_EQ(town.played().back(), sound_name::kCoin);
}

// 百科事典 fits only 図書館 and 風景画 fits only 美術館. Holding nothing fits nothing, and 運動場 takes no item.
TEST(FacadeBuildingItems, OnlyTheThreeItemBuildingsTakeAHeldItemThatFits) {
    struct Case {
        const char* building;
        const char* item;
        bool fits;
    };
    // 百科事典 belongs in the library, 風景画 in the museum.
    const Case cases[] = {
        {.building = "図書館", .item = "百科事典", .fits = true},
        {.building = "美術館", .item = "百科事典", .fits = false},
        {.building = "美術館", .item = "風景画", .fits = true},
        {.building = "図書館", .item = "", .fits = false},
        {.building = "運動場", .item = "百科事典", .fits = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.building) + " " + c.item);
        Town town;
        // An empty item name means the case holds nothing.
        if (*c.item) town.hold(c.item, 1);
        EXPECT_EQ(town.data.CheckConstructItem(c.building), c.fits);
    }

    Town town;
    town.hold("百科事典", 1);
    town.hold("失われた写本", 1);
    town.hold("風景画", 1);
    // The library list has 百科事典 and 失われた写本 in that order and leaves out the held 風景画.
    const auto rows = town.data.GetConstructItemData("図書館");
    ASSERT_EQ(rows.count(), 2);
    EXPECT_EQ(rows.item(1).Data(1), "百科事典");
    EXPECT_EQ(rows.item(2).Data(1), "失われた写本");
}

// With nothing held the consumable check is false. After adding 2 herbs it is true and the list
// has one row. Using one leaves 1 and sends the student's report.
TEST(FacadeConsumables, UsingOneTakesAUnitAndTellsTheStudent) {
    Town town;
    clsData& data = town.data;
    EXPECT_FALSE(data.GetIsConsumeItem());
    town.hold("薬草", 2);
    ASSERT_TRUE(data.GetIsConsumeItem());
    EXPECT_TRUE(data.GetIsItemMaterial("薬草"));
    EXPECT_FALSE(data.GetIsItemMaterial("木刀"));
    ASSERT_EQ(data.GetItemConsumeData().count(), 1);
    EXPECT_EQ(data.GetItemConsumeData().item(1).Data(1), "薬草");
    EXPECT_EQ(data.GetConsumeItemTips("薬草"), managers(data).items().GetConsumeItemTips("薬草"));

    data.SetUseConsumeItem(kStudent, "薬草");

    EXPECT_EQ(town.held("薬草"), 1);
    ASSERT_FALSE(town.reports.empty());
    EXPECT_EQ(town.reports.front(), std::string(kStudent) + "に薬草を使った");
}

// An unknown student or an empty name throws. Holding none is not an error but still changes
// nothing. No case sends a report, and an unknown item throws as well.
TEST(FacadeConsumables, NoStudentOrNoUnitTakesNothing) {
    struct Case {
        const char* name;
        const char* student;
        std::int16_t held;
        bool error;
    };
    const Case cases[] = {
        {.name = "unknown student", .student = "居ない人", .held = 2, .error = true},
        {.name = "no student named", .student = "", .held = 2, .error = true},
        {.name = "none held", .student = kStudent, .held = 0, .error = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Town town;
        town.hold("薬草", c.held);
        const Unchanged unchanged(town);
        if (c.error) {
            EXPECT_THROW(town.data.SetUseConsumeItem(c.student, "薬草"), RuntimeError);
        } else {
            town.data.SetUseConsumeItem(c.student, "薬草");
        }
        unchanged.check();
        EXPECT_TRUE(town.reports.empty());
    }
    Town town;
    EXPECT_THROW(town.data.SetUseConsumeItem(kStudent, "無い品"), RuntimeError);
}

// Each draw uses one ticket and gives one prize, with at most as many draws as tickets: 3 of 5
// leaves 2, while asking for 5 of 2 draws only twice. The reports are one opening line plus one
// line per prize, and each draw waits 500.
TEST(FacadeTickets, DrawingGivesAPrizePerTicketAndAnswersTheTicketsLeft) {
    struct Case {
        std::int16_t held;
        std::int16_t count;
        std::int16_t left;
        std::int16_t draws;
    };
    const Case cases[] = {
        {.held = 5, .count = 3, .left = 2, .draws = 3},
        {.held = 2, .count = 5, .left = 0, .draws = 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " of " + std::to_string(c.held));
        Town town;
        town.hold("銅チケット", c.held);
        // Prize 1 of 銅チケット is ポーション.
        town.services->scriptDraws(std::vector<float>(c.draws, 0.0F));
        // Only the waits added by this draw are compared.
        const auto waited = town.services->waits().size();

        EXPECT_EQ(town.data.SetDrawTicket("銅チケット", c.count).answer(), c.left);

        EXPECT_EQ(town.held("銅チケット"), c.left);
        EXPECT_EQ(town.held("ポーション"), c.draws);
        std::vector<std::string> expected{"銅チケットを引換えます"};
        expected.insert(expected.end(), c.draws, "ポーションを貰いました");
        EXPECT_EQ(town.reports, expected);
        const std::vector<double> waits(town.services->waits().begin() + static_cast<long>(waited),
                                        town.services->waits().end());
        EXPECT_EQ(waits, std::vector<double>(c.draws, 500.0));
    }
}

} // namespace

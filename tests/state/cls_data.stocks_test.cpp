/*
 * Checks the facade's share and sponsor commands in a new game with ten million added to its
 * money. Each case covers how holdings and money move, which deals are refused, what the company
 * rows show, and when the coin sound plays. Every case builds its own NewGame so no deal carries
 * over into the next.
 */
#include "state/cls_data.h"

#include "host/runtime/convert.h"
#include "host/runtime/runtime_error.h"
#include "platform/sound/sound_names.h"
#include "state/state_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using statetest::LoadedFacade;

// A new game made by the facade, with money enough for any purchase.
struct NewGame : LoadedFacade {
    // SetDataInit, then TestPlay, starts the game; the 10000000 added means no purchase below is
    // refused for lack of money.
    NewGame() {
        data.SetDataInit();
        data.TestPlay();
        managers(data).system().AddMoney(10000000);
    }
    std::vector<std::string> played() const { return services->played(); }
    // The catalogue's companies that bring sponsor money.
    std::vector<std::string> sponsors() {
        // Lists only companies whose SponsorMoney is above 0.
        std::vector<std::string> names;
        for (const clsCompany& c : managers(data).companies().Companies())
            if (c.SponsorMoney() > 0) names.push_back(c.CompanyName());
        return names;
    }
};

TEST(FacadeShares, BuyingAndSellingMoveTheHoldingAndTheMoneyAtThePrice) {
    struct Case {
        const char* name;
        const char* excute;
        std::int16_t before;
        std::int16_t count;
        std::int16_t after;
        std::int32_t moneySign;
    };
    // An empty deal text sells like 売却: with 4 held and 4 sold, the holding reaches 0.
    const Case cases[] = {
        {.name = "buy", .excute = "購入", .before = 0, .count = 3, .after = 3, .moneySign = -1},
        {.name = "sell", .excute = "売却", .before = 5, .count = 2, .after = 3, .moneySign = 1},
        {.name = "empty text sells", .excute = "", .before = 4, .count = 4, .after = 0, .moneySign = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame game;
        clsData& data = game.data;
        const std::string company = data.GetCompanyData().keyAt(1);
        if (c.before > 0) {
            ASSERT_TRUE(data.ChangeHoldStock("購入", company, c.before));
        }
        // The price is read before the deal. A buy of 3 at price p lowers money by 3p, and a sale
        // of 2 raises it by 2p.
        const std::int32_t price = host::runtime::CLng(data.GetStockPrice(company));
        const std::int32_t money = data.GetMoney();
        const auto sounds = game.played().size();

        EXPECT_TRUE(data.ChangeHoldStock(c.excute, company, c.count));

        EXPECT_EQ(data.GetHoldStock(company), c.after);
        EXPECT_EQ(data.GetMoney() - money, c.moneySign * price * c.count);
        // Each accepted deal plays exactly one coin sound.
        ASSERT_EQ(game.played().size(), sounds + 1);
        EXPECT_EQ(game.played().back(), sound_name::kCoin);
    }
}

TEST(FacadeShares, ADealInWhichNoShareWouldMoveIsRefusedAndMovesNoMoney) {
    struct Case {
        const char* name;
        const char* excute;
        std::int16_t held;
        const char* reason;
    };
    // With 100 held a further buy is refused, and with none held a sale is refused; each refusal
    // carries its reason text.
    const Case cases[] = {
        {.name = "buying at the cap", .excute = "購入", .held = 100, .reason = "これ以上株を購入できません"},
        {.name = "selling none held", .excute = "売却", .held = 0, .reason = "売却できる株はありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame game;
        clsData& data = game.data;
        const std::string company = data.GetCompanyData().keyAt(1);
        if (c.held > 0) {
            ASSERT_TRUE(data.ChangeHoldStock("購入", company, c.held));
        }
        const std::int32_t money = data.GetMoney();
        const auto sounds = game.played().size();

        const CommandResult deal = data.ChangeHoldStock(c.excute, company, 1);

        EXPECT_EQ(deal.reason(), c.reason);
        EXPECT_EQ(data.GetHoldStock(company), c.held);
        EXPECT_EQ(data.GetMoney(), money);
        EXPECT_EQ(game.played().size(), sounds) << "no coin for nothing";
    }
}

TEST(FacadeShares, TheCompanyRowsCarryTheHoldingAndAnUnknownCompanyIsAnError) {
    NewGame game;
    clsData& data = game.data;
    const auto rows = data.GetCompanyData();
    ASSERT_FALSE(rows.empty());
    // Keys start at 1, so keyAt(count) is the last company.
    const std::string company = rows.keyAt(rows.count());
    ASSERT_TRUE(data.ChangeHoldStock("購入", company, 7));

    const auto after = data.GetCompanyData();
    // Columns 1 to 3 hold the company name, its price text and the holding as text.
    const clsGetCompany& row = after.item(company);
    EXPECT_EQ(row.GetData(1), company);
    EXPECT_EQ(row.GetData(2), data.GetStockPrice(company));
    EXPECT_EQ(row.GetData(3), "7");
    EXPECT_THROW(data.GetStockPrice("無い会社"), host::runtime::RuntimeError);
    // The cast discards the CommandResult; only the throw is checked.
    EXPECT_THROW(static_cast<void>(data.ChangeHoldStock("購入", "無い会社", 1)), host::runtime::RuntimeError);
}

TEST(FacadeSponsors, TheRunningContractsMoneyIsToldWithoutMovingAndPaidOnce) {
    NewGame game;
    clsData& data = game.data;
    const auto names = game.sponsors();
    ASSERT_GE(names.size(), 2U);
    EXPECT_GT(data.GetSponsorMaxContract(), 0);

    // Contracts only record the companies: money stays the same and no sound plays until
    // SetSponsorMoney.
    data.SetSponsorContract(names[0]);
    data.SetSponsorContract(names[1]);
    const std::int32_t sum = managers(data).companies().Companies().item(names[0]).SponsorMoney() +
                             managers(data).companies().Companies().item(names[1]).SponsorMoney();
    const std::int32_t money = data.GetMoney();
    const auto sounds = game.played().size();

    EXPECT_EQ(data.GetSponsorCurrentContract(), 2);
    EXPECT_EQ(data.GetSponsorCurrentMoney(), sum);
    EXPECT_EQ(data.GetMoney(), money);
    EXPECT_EQ(game.played().size(), sounds);

    // SetSponsorMoney adds the sum of the running contracts' sponsor money and plays one coin.
    data.SetSponsorMoney();
    EXPECT_EQ(data.GetMoney(), money + sum);
    ASSERT_EQ(game.played().size(), sounds + 1);
    EXPECT_EQ(game.played().back(), sound_name::kCoin);
}

TEST(FacadeSponsors, NoRunningContractPaysNothingAndPlaysNoSound) {
    NewGame game;
    clsData& data = game.data;
    const std::int32_t money = data.GetMoney();
    const auto sounds = game.played().size();

    EXPECT_EQ(data.GetSponsorCurrentContract(), 0);
    EXPECT_EQ(data.GetSponsorCurrentMoney(), 0);
    // With no contract, paying adds 0 and plays no coin.
    data.SetSponsorMoney();

    EXPECT_EQ(data.GetMoney(), money);
    EXPECT_EQ(game.played().size(), sounds);
}

} // namespace

/*
 * Checks how the day's events answer the player: a share trade moves the money and plays the coin
 * sound, a lesson period shows a picture, share prices move on set days with a report, and April 1
 * pays dividends and hands out shareholder items. Each test builds a DayGame, sets and steps the
 * calendar with SetDate and DateForword, and then reads the result through the managers. It also
 * watches the subscribed ClassImage, Report and StatusRefresh events and the sounds that the
 * silent services recorded.
 */
#include "state/day/day_support.h"

#include "host/runtime/convert.h"
#include "platform/graphics/images.h"
#include "platform/sound/sound_names.h"
#include "students/lessons/cls_class_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

using daytest::DayGame;

namespace {

TEST(EventAnswers, AShareTradeMovesTheMoneyWithACoin) {
    DayGame game;
    // The extra money keeps the purchase of two shares from failing for lack of funds.
    managers(game.data()).system().AddMoney(1000000);
    const std::string company = managers(game.data()).companies().Companies().item(1).CompanyName();
    // Field 1 of CompanyData is the price that each share trade below is measured against.
    const std::int32_t price = host::runtime::CLng(managers(game.data()).companies().CompanyData(company, 1));
    const std::int32_t money = game.data().GetMoney();

    // Writing field 4 buys the given count and writing field 3 sells it. So with a price of 300
    // and money of 10000, the money goes to 9400 and then back to 9700.
    managers(game.data()).companies().CompanyData(company, 4, "2");
    EXPECT_EQ(game.data().GetMoney(), money - 2 * price) << "bought";
    managers(game.data()).companies().CompanyData(company, 3, "1");
    EXPECT_EQ(game.data().GetMoney(), money - price) << "sold";
    const auto& sounds = game.services().played();
    // One coin sound for each of the two trades.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), sound_name::kCoin), 2);
}

TEST(EventAnswers, APeriodShowsTheLessonsPlaceOrTheIndividualLessonPicture) {
    DayGame game;
    game.admitNewcomers();
    game.data().SetDate("25:5:1");
    game.data().DateForword(1);
    // Monday's first period individual lessons, the second the school's whole-class lesson.
    const std::string student = managers(game.data()).students().GetALLStudentName().item(1);
    // The second period's class is read before the first period is changed, so the place lookup
    // below uses the untouched lesson.
    const std::string secondLesson = managers(game.data()).students().GetSchedule(student, 1)->ClassName();
    std::vector<host::gdi::DeviceContext*> shown;
    // Each device context that a period shows is kept, so the two ClassForword calls below should
    // leave exactly two entries.
    game.data().ClassImage.subscribe([&](host::gdi::DeviceContext*& HDC) { shown.push_back(HDC); });
    managers(game.data()).students().SetClassTypeAsNumber(0, clsClassSchedule::Individual, "", "", "");
    game.data().ClassForword();
    game.data().ClassForword();
    ASSERT_EQ(shown.size(), 2u);
    // Pictures are compared by address, so both sides must come from the same image set held by
    // Images().
    EXPECT_EQ(shown[0], &Images().GetImageHDC("個別授業"));
    EXPECT_EQ(shown[1], &Images().GetImageHDC(managers(game.data()).classes().GetClassPlace(secondLesson)));
}

TEST(EventAnswers, TheFirstAndFifteenthMoveTheSharePricesWithAReport) {
    DayGame game;
    clsData& data = game.data();
    // Collects each company's field 1 by name, so that two calls can be compared whole as maps.
    const auto prices = [&] {
        std::map<std::string, std::string> byName;
        for (const clsCompany& c : managers(data).companies().Companies())
            byName[c.CompanyName()] = managers(data).companies().CompanyData(c.CompanyName(), 1);
        return byName;
    };
    // From the 13th, the first step lands on the 14th, where no report may appear, and the second
    // lands on the 15th.
    data.SetDate("25:5:13");
    data.DateForword(1);
    const auto before = prices();
    EXPECT_FALSE(game.logged("株価が変動しています")) << "day 14 is no share-price day";

    data.DateForword(1);
    EXPECT_TRUE(game.logged("株価が変動しています"));
    EXPECT_NE(prices(), before);
}

TEST(EventAnswers, AprilFirstPaysTheDividendsAndGivesTheShareholderItems) {
    DayGame game;
    clsData& data = game.data();
    managers(data).system().AddMoney(1000000);
    const clsCompany& company = managers(data).companies().Companies().item(1);
    // Without a dividend and a shareholder item, the checks below would prove nothing, so the test
    // stops here.
    ASSERT_GT(company.Divvy(), 0);
    ASSERT_FALSE(company.StockTreatmentItem().empty());
    const std::string name = company.CompanyName();
    // Twice the needed shares, so the item count is expected to rise by twice the per-holding
    // number.
    const std::int16_t shares = 2 * company.StockTreatmentNeed();
    EXPECT_TRUE(data.ChangeHoldStock("購入", name, shares));
    const std::int16_t itemsHeld = managers(data).items().ItemStorage(company.StockTreatmentItem());

    // The company's dividend line comes before the money; the refresh after it.
    const std::string paidFrom = name + "から配当";
    std::int32_t dividend = -1;
    std::int32_t moneyAtLine = 0;
    std::int32_t moneyAtRefresh = -1;
    // The amount is the text between the company's prefix and the marker after it, and the money
    // is noted before any payment.
    data.Report.subscribe([&](std::string& line) {
        if (!line.starts_with(paidFrom)) return;
        const std::size_t digits = paidFrom.size();
        dividend = host::runtime::CLng(line.substr(digits, line.find("エニス") - digits));
        moneyAtLine = data.GetMoney();
    });
    data.StatusRefresh.subscribe([&] {
        // Only the first refresh after the dividend line counts, so money seen by later refreshes
        // can't move the result.
        if (dividend >= 0 && moneyAtRefresh < 0) moneyAtRefresh = data.GetMoney();
    });
    // One day forward from March 28 reaches April 1, the day that the test expects the payout on.
    data.SetDate("25:3:28");
    data.DateForword(1);

    EXPECT_GT(dividend, 0);
    // The gap between the two readings equals the dividend, which shows that the line is reported
    // before the money is paid and the refresh comes after.
    EXPECT_EQ(moneyAtRefresh - moneyAtLine, dividend);
    EXPECT_EQ(managers(data).items().ItemStorage(company.StockTreatmentItem()),
              itemsHeld + 2 * company.StockTreatmentItemNumber());
}

} // namespace

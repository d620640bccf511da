#include "balance/balance_game.h"
#include "balance/sensible_player.h"
#include "support/facade_managers.h"

#include "economy/companies/company_codes.h"
#include "state/day/day_support.h"
#include "students/abilities.h"
#include "students/student/cls_student.h"
#include "students/student/cls_student_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

// What one purchase of a consumable does to newcomers, against what the
// school's lessons do for them.
namespace {

constexpr std::uint32_t kSeed = 11;
// A school year has three terms.
constexpr double kTermsAYear = 3;
// Uses of one item past which a student whose medicine still works is
// taking it without limit.
constexpr int kMostUses = 40;
// An item lifting more than this share of a term's lessons is strong.
constexpr double kStrongShare = 0.25;
// Every consumable teaches within this factor of the shelves' median
// experience per unit of money, either way.
constexpr double kPriceBand = 2.0;

// A consumable that teaches abilities, on one shelf.
struct Consumable {
    std::string name;
    std::int16_t shelf = 0;
    std::int32_t price = 0;
    std::int32_t load = 0;
    std::int32_t experience = 0;
    double experiencePerMoney() const { return static_cast<double>(experience) / price; }
};

// The shop's rows by code: bit n opens the rows of code n.
std::int32_t shelfBit(std::int16_t shelf) {
    return std::int32_t{1} << (shelf - 1);
}

bool holdsAsConsumable(clsMngItem& items, const std::string& name) {
    for (const clsGetGridData& row : items.GetConsumeItemData())
        if (row.Data(1) == name) return true;
    return false;
}

int abilitiesIn(std::int32_t effect) {
    int n = 0;
    for (std::int16_t a = 1; a <= ability::kCount; ++a)
        n += (effect & ability::bitOf(a)) != 0 ? 1 : 0;
    return n;
}

// Every consumable on a shelf that teaches abilities, as the game's shop and
// item store answer for it.
std::vector<Consumable> shelvedConsumables() {
    BalanceGame game(kSeed);
    clsMngItem& items = managers(game.data()).items();
    std::vector<Consumable> found;
    for (std::int16_t shelf = sponsor_merit::kFirstShopCode; shelf <= sponsor_merit::kLastShopCode; ++shelf)
        for (const clsGetGridData& row : items.GetItemShopData(shelfBit(shelf))) {
            const std::string name = row.Data(1);
            items.ItemAdd(name, 1);
            const bool consumable = holdsAsConsumable(items, name);
            const std::optional<clsUseConsumeItem> item = items.GetConsumeItem(name);
            if (!consumable || !item) continue;
            const int taught = abilitiesIn(item->Effect1());
            if (taught == 0) continue;
            found.push_back(
                {name, shelf, items.GetShopItemPrice(name), item->Category(), taught * item->Effect2()});
        }
    return found;
}

long levelSum(clsData& data, const std::string& name) {
    clsStudent* student = nullptr;
    if (!managers(data).students().GetStudent(name, student)) return 0;
    long sum = 0;
    for (std::int16_t n = 1; n <= ability::kCount; ++n)
        sum += student->GetStudentData(clsStudentData::LevelBlock, n);
    return sum;
}

// Gives the item to the student once; false once its medicine no longer works.
bool use(clsData& data, const std::string& name, const std::string& item) {
    clsStudent* student = nullptr;
    if (!managers(data).students().GetStudent(name, student) ||
        student->MedicTolerance() >= student->MedicUpper())
        return false;
    managers(data).items().ItemAdd(item, 1);
    data.SetUseConsumeItem(name, item);
    return true;
}

struct Lift {
    // The newcomers' mean rise in summed ability levels.
    double once = 0;
    double stacked = 0;
    int mostUses = 0;
};

// The item given to a new game's newcomers, once and then until their
// medicine stops working.
Lift liftOf(const std::string& item) {
    BalanceGame game(kSeed);
    clsData& data = game.data();
    const std::vector<std::string> newcomers = daytest::admitNewcomers(data);
    Lift lift;
    for (const std::string& name : newcomers) {
        const long before = levelSum(data, name);
        use(data, name, item);
        lift.once += static_cast<double>(levelSum(data, name) - before);
        int uses = 1;
        while (uses < kMostUses && use(data, name, item))
            ++uses;
        lift.stacked += static_cast<double>(levelSum(data, name) - before);
        lift.mostUses = std::max(lift.mostUses, uses);
    }
    lift.once /= static_cast<double>(newcomers.size());
    lift.stacked /= static_cast<double>(newcomers.size());
    return lift;
}

// The newcomers' mean rise in summed ability levels over a term of the
// sensible school's lessons.
double termOfLessons() {
    BalanceGame game(kSeed);
    SensiblePlayer player(game);
    const BalanceRun run = player.play(1);
    return (run.levelBeforeGraduation.at(0) - run.levelAtStart) / kTermsAYear;
}

TEST(Consumables, NoPurchaseStandsInForRunningTheSchool) {
    const std::vector<Consumable> consumables = shelvedConsumables();
    ASSERT_FALSE(consumables.empty());
    const double term = termOfLessons();
    ASSERT_GT(term, 0);

    std::vector<double> rates;
    for (const Consumable& c : consumables)
        rates.push_back(c.experiencePerMoney());
    std::nth_element(rates.begin(), rates.begin() + static_cast<long>(rates.size() / 2), rates.end());
    const double median = rates[rates.size() / 2];

    std::printf("a term of lessons lifts a newcomer's level sum by %.1f; median %.4f experience a coin\n",
                term, median);
    std::cout << "shelf  consumable  price  load  experience a coin  lift once / stacked (uses)\n";
    for (const Consumable& c : consumables) {
        const Lift lift = liftOf(c.name);
        std::printf("%2d  %s  %d  %d  %.4f  %.1f / %.1f (%d)\n", c.shelf, c.name.c_str(), c.price, c.load,
                    c.experiencePerMoney(), lift.once, lift.stacked, lift.mostUses);
        SCOPED_TRACE(c.name);
        // One purchase teaches no more than a term of lessons.
        EXPECT_LE(lift.once, term);
        // A strong item carries medicine load, and all a student can take
        // of it teaches no more than a year of lessons.
        if (lift.once > kStrongShare * term) {
            EXPECT_GT(c.load, 0);
            EXPECT_LT(lift.mostUses, kMostUses);
            EXPECT_LE(lift.stacked, kTermsAYear * term);
        }
        // Its price is in line with the others'.
        EXPECT_LE(c.experiencePerMoney(), median * kPriceBand);
        EXPECT_GE(c.experiencePerMoney(), median / kPriceBand);
    }
}

} // namespace

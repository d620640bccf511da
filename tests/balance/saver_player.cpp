/*
 * Shops only on day one: from the strongest student down, it buys and gives each listed book in
 * turn. It enters a tournament on every day.
 */
#include "balance/saver_player.h"
#include "support/facade_managers.h"

#include "state/menu_keys.h"
#include "students/student/cls_student.h"

#include <cstdint>

namespace {

// The books of the shelf open from the first day, and the money kept for
// the starting teachers' salaries.
const std::vector<std::string> kBooks = {"英雄の書", "王佐の書", "女神の四つ葉"};
constexpr std::int32_t kReserve = 10000;

} // namespace

void SaverPlayer::beforeDay() {
    if (day() == 1) shop();
    enterTournament();
}

void SaverPlayer::shop() {
    data().SetMenu(menu_key::kItemShop);
    for (const std::string& name : strongestFirst(studentNames())) {
        for (const std::string& book : kBooks) {
            clsStudent* student = nullptr;
            // A student who cannot be found, or whose tolerance has reached its upper bound, takes
            // no more books; the loop moves on to the next student.
            if (!managers(data()).students().GetStudent(name, student) ||
                student->MedicTolerance() >= student->MedicUpper())
                break;
            const std::int32_t price = managers(data()).items().GetShopItemPrice(book);
            // The whole shop stops, not just this student, once a purchase would leave less than
            // the reserve or the purchase is refused.
            if (data().GetMoney() - price < kReserve ||
                !data().SetItemChange(book, std::string(mode_word::kBuy), 1))
                return;
            data().SetUseConsumeItem(name, book);
            noteBookGiven(book);
        }
    }
}

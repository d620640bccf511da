#include "state/checked_command.h"

#include "state/cls_data.h"
#include "state/owned_managers.h"

#include "host/ui/quit.h"
#include "platform/services/game_services.h"
#include "platform/sound/sound_names.h"

#include <exception>

namespace {

// A price below 0 is no price and never covered (it would pay the school);
// nothing is covered by any purse, even one in debt (a save may hold one).
bool covers(std::int64_t held, std::int64_t price) {
    return price == 0 || (price > 0 && price <= held);
}

// Carries a refusal met midway out through the guard, which puts the game back.
struct RefusedMidway {
    CommandResult result;
};

} // namespace

CommandResult clsData::checkedCommand(const CommandTerms& terms,
                                      const std::function<CommandResult()>& command) {
    if (!covers(cSystem->GetMoney(), terms.money)) return CommandResult::refused(refusal::kMoney);
    if (!covers(cSystem->GetKingdomPoint(), terms.points))
        return CommandResult::refused(refusal::kKingdomPoints);
    CommandResult result = CommandResult::done();
    // A quit asked during the command's waits is no failure: what the command
    // did so far stays (the draws made), then the quit goes on.
    std::exception_ptr quit;
    try {
        guardedCommand([&] {
            // Both are covered, so within the purse's 32 bits.
            if (!terms.managerPays) {
                cSystem->SubMoney(static_cast<std::int32_t>(terms.money));
                cSystem->SubKingdomPoint(static_cast<std::int32_t>(terms.points));
            }
            try {
                result = command();
            } catch (const host::ui::QuitRequested&) {
                quit = std::current_exception();
                return;
            }
            if (!result) throw RefusedMidway{result};
            if (terms.coinSound) Services().SoundPlay(sound_name::kCoin);
        });
    } catch (const RefusedMidway& refused) {
        return refused.result;
    }
    if (quit) std::rethrow_exception(quit);
    return result;
}

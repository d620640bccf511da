#include "balance/balance_calendar.h"
#include "balance/idle_player.h"
#include "balance/reckless_player.h"
#include "balance/saved_runs.h"
#include "balance/sensible_player.h"

#include <gtest/gtest.h>

namespace {

// The first three seeds of the long run. The dedicated player's games on
// them are saved and loaded back where the long run plays them (LongRun).
const std::vector<std::uint32_t> kSeeds = {11, 23, 37};

template <class Player> PlayerMaker maker() {
    return [](BalanceGame& game) { return std::make_unique<Player>(game); };
}

// Every player's long game is saved and loaded back as it goes
// (SaveRoundTrip), which fails the test at the first save refused or changed.
TEST(LongRunSaves, EverySaveOfTheLongGameLoadsBackAsItWasSaved) {
    for (const auto& [name, make] :
         {std::pair{"idle", maker<IdlePlayer>()}, std::pair{"sensible", maker<SensiblePlayer>()},
          std::pair{"reckless", maker<RecklessPlayer>()}})
        playSeedsSavedAndLoaded(name, make, kSeeds, balance_calendar::kLongRunYears);
}

} // namespace

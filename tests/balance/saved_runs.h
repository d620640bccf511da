#pragma once

#include "balance/balance_table.h"

#include <cstdint>
#include <string>
#include <vector>

// Plays the strategy on the seeds with every game saved and loaded back as it
// goes (SaveRoundTrip), which leaves the play as it would be without; prints
// how many saves loaded back and checks that every school year had its
// Saturdays' round trips and its replays.
StrategyRuns playSeedsSavedAndLoaded(const std::string& name, const PlayerMaker& make,
                                     const std::vector<std::uint32_t>& seeds, int years);

/*
 * Builds a balance game over the packed master data, with installed services and lesson pictures
 * and a wall clock held at one moment. It then passes the date hooks on to a save round trip when
 * the game has one. Each SaveRoundTrips switch raises a file-wide counter while it lives, and that
 * counter decides whether a game gets a round trip.
 */
#include "balance/balance_game.h"

#include "platform/graphics/images.h"
#include "platform/masterdata/game_data_sections.h"
#include "state/day/day_support.h"

#include <chrono>

namespace {

int roundTripSwitches = 0;
// Any fixed moment: play time stands still between a save and its load.
constexpr std::chrono::seconds kClockStart{1'796'000'000};

} // namespace

BalanceGame::BalanceGame(std::uint32_t seed)
    : services_(installedServices, std::make_unique<SeededServices>(seed)),
      images_(gImages, daytest::lessonPictures(SplitGameData(statetest::packedMasterData()))),
      clock_(host::sys::installedWallClock, std::make_unique<host::sys::ManualWallClock>(
                                                std::chrono::system_clock::time_point(kClockStart))) {
    host_.attach(data_);
    data_.SetGameData(statetest::packedMasterData());
    data_.TestPlay();
    // The switch is read only while the game is built, so a switch made later leaves this game
    // without round trips.
    if (SaveRoundTrips::on()) roundTrip_.emplace(data_, host_, *services_, seed);
}

void BalanceGame::beforeDayPasses() {
    if (roundTrip_) roundTrip_->beforeDayPasses();
}

void BalanceGame::afterDayPassed() {
    if (roundTrip_) roundTrip_->afterDayPassed();
}

SaveRoundTrips::SaveRoundTrips() {
    ++roundTripSwitches;
}

SaveRoundTrips::~SaveRoundTrips() {
    --roundTripSwitches;
}

bool SaveRoundTrips::on() {
    return roundTripSwitches > 0;
}

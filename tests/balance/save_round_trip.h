#pragma once

#include "balance/seeded_services.h"

#include "host/runtime/global.h"
#include "platform/files/gfile.h"
#include "state/cls_data.h"
#include "state/day/headless_host.h"
#include "state/save/save_parts.h"

#include <cstdint>
#include <filesystem>
#include <string>

// Saves a balance game through the facade and loads the slot back into the
// running game, as the save/load screen does, after the player's actions on
// every Saturday, every tournament day (before the fight), every day a team
// is out on a request, March 28 and April 1, and after each ending; never
// while a camp is booked or running, as the game runs a camp at once. Each
// load must be accepted and give back the nine save strings. On every few
// round trips the game also plays seven days on from before the save, and
// again from the loaded game with the same draws, and the strings are
// compared once more; then the slot is loaded again and the draws and the
// battle records put back, so the game plays on as it would without the
// round trips. A failure is reported once per game.
class SaveRoundTrip {
  public:
    // Every how many round trips one is followed by the seven-day replay
    // (over a hundred and forty for each player's three games).
    static constexpr long kReplayEvery = 16;

    SaveRoundTrip(clsData& data, HeadlessHost& host, SeededServices& services, std::uint32_t seed);
    ~SaveRoundTrip();
    SaveRoundTrip(const SaveRoundTrip&) = delete;
    SaveRoundTrip& operator=(const SaveRoundTrip&) = delete;

    // After the player's actions, before the date command.
    void beforeDayPasses();
    // After the date command.
    void afterDayPassed();

    // Loads accepted and found equal, over every game of the program.
    static long loadedBack();
    static long replayed();

  private:
    void roundTrip();
    // From the game as saved, with these strings.
    void replaySevenDays(const SaveParts& saved);
    // Loads the slot; "" when accepted with the given strings, else what went wrong.
    std::string loadBack(const SaveParts& expected);
    void fail(const std::string& what);
    std::string today() const;

    clsData& data_;
    HeadlessHost& host_;
    SeededServices& services_;
    std::uint32_t seed_;
    std::filesystem::path folder_;
    host::runtime::ScopedInstall<std::filesystem::path> programFolder_;
    host::runtime::ScopedInstall<clsFile> file_;
    long trips_ = 0;
    bool endingRaised_ = false;
    bool failed_ = false;
};

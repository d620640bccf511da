/*
 * Saves a running balance game into one slot and loads it back, comparing the nine save strings
 * before and after. Each trip is triggered on school menu days, battle days, quest days, the turn
 * of the year or after an ending. Every sixteenth trip instead plays seven days, reloads, plays
 * the same seven days with the same draws and compares the results. The random generator and the
 * host are put back after each trip so that play continues unchanged. The counters are shared by
 * every game of the program.
 */
#include "balance/save_round_trip.h"
#include "balance/balance_calendar.h"

#include "support/facade_managers.h"

#include "host/runtime/convert.h"
#include "host/sys/paths.h"
#include "state/muted_events.h"
#include "state/save/save_managers.h"

#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr std::int16_t kSlot = 1;
constexpr int kReplayDays = 7;

// Program-wide totals, never reset; callers take the difference around their own games.
long loadedBackCount = 0;
long replayedCount = 0;

// A folder in memory when the system has one: the slot file is written and
// read for real, without waiting for a disk.
fs::path slotFolder(std::uint32_t seed) {
    const fs::path memory = "/dev/shm";
    const fs::path base = fs::is_directory(memory) ? memory : fs::temp_directory_path();
    // The process id and the seed keep the folders of parallel test processes and of different
    // games apart.
    return base / ("quorvel-balance-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
}

SaveParts partsOf(clsData& data) {
    return getSaveParts(managers(data).saveManagers());
}

// The first part that differs, by name; "" when all nine are equal.
std::string firstDifference(const SaveParts& expected, const SaveParts& actual) {
    for (SavePart part : kSavePartOrder) {
        const std::string& want = partOf(expected, part);
        const std::string& got = partOf(actual, part);
        if (want == got) continue;
        std::size_t at = 0;
        while (at < want.size() && at < got.size() && want[at] == got[at])
            ++at;
        // The excerpt starts up to 40 bytes before the first differing byte and runs 120 bytes; a
        // difference at byte 100 shows bytes 60 to 179 of each string.
        const std::size_t from = at > 40 ? at - 40 : 0;
        return "the 「" + std::string(savePartLabel(part)) + "」 part differs at byte " + std::to_string(at) +
               ": \"" + want.substr(from, 120) + "\" became \"" + got.substr(from, 120) + "\"";
    }
    return "";
}

} // namespace

SaveRoundTrip::SaveRoundTrip(clsData& data, HeadlessHost& host, SeededServices& services, std::uint32_t seed)
    : data_(data), host_(host), services_(services), seed_(seed), folder_(slotFolder(seed)),
      programFolder_(host::sys::installedProgramFolder, std::make_unique<fs::path>(folder_)),
      file_(gFile, std::make_unique<clsFile>()) {
    // Clears anything left from an earlier run with the same process id and seed before the slot
    // is written.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // Either ending only sets the flag; the round trip runs after the day has passed.
    data_.Ending.subscribe([this] { endingRaised_ = true; });
    data_.Ending2.subscribe([this] { endingRaised_ = true; });
}

SaveRoundTrip::~SaveRoundTrip() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

long SaveRoundTrip::loadedBack() {
    return loadedBackCount;
}

long SaveRoundTrip::replayed() {
    return replayedCount;
}

void SaveRoundTrip::beforeDayPasses() {
    const clsSystem& system = managers(data_).system();
    const std::int16_t month = system.GetMonth();
    const std::int16_t day = system.GetDay();
    // The last day of March and the first of April both count, so the save is checked on each side
    // of the turn of the year.
    const bool yearTurn = (month == 3 && day == balance_calendar::kLastDay) || (month == 4 && day == 1);
    const bool teamOut = managers(data_).students().CheckQuest();
    if (system.CheckSchoolMenu() || system.CheckBattleGameDay() || teamOut || yearTurn) roundTrip();
}

void SaveRoundTrip::afterDayPassed() {
    if (!endingRaised_) return;
    // The flag is cleared first, so each ending raised causes one trip.
    endingRaised_ = false;
    roundTrip();
}

void SaveRoundTrip::roundTrip() {
    // A booked camp runs at once in the game, the school locked until it
    // ends: no save can be taken while one is booked or running.
    if (failed_ || data_.CheckCamp()) return;
    ++trips_;
    // The strings are taken before the save, so the loaded game is compared with the game as it
    // was, not with what the save wrote.
    const SaveParts saved = partsOf(data_);
    if (!data_.SaveSaveData(kSlot)) return fail("the game could not be saved");
    // On the 16th, 32nd and later trips the replay does its own loads in place of the plain load
    // below.
    if (trips_ % kReplayEvery == 0) return replaySevenDays(saved);
    const host::runtime::LinearRandom draws = services_.draws();
    const std::string refused = loadBack(saved);
    // The generator is put back to its state from before the load, so the game draws the same
    // numbers afterwards as it would have without the trip.
    services_.draws() = draws;
    if (!refused.empty()) fail(refused);
}

void SaveRoundTrip::replaySevenDays(const SaveParts& saved) {
    const host::runtime::LinearRandom draws = services_.draws();
    const HeadlessHost battles = host_;
    SaveParts original;
    std::string failed;
    {
        // The reference run: seven days played on from the saved state give the strings the replay
        // must match.
        MutedEvents held(data_);
        for (int day = 0; day < kReplayDays; ++day)
            data_.DateForword(1);
        original = partsOf(data_);
        failed = loadBack(saved);
        if (failed.empty()) {
            // The loaded game is given the same draws that the reference days started with, so any
            // difference after seven days comes from the save, not from chance.
            services_.draws() = draws;
            for (int day = 0; day < kReplayDays; ++day)
                data_.DateForword(1);
            const std::string differs = firstDifference(original, partsOf(data_));
            if (!differs.empty()) failed = "seven days after the load, " + differs;
        }
        // Loading once more rewinds to the save point whatever happened; its error is kept only
        // when nothing failed earlier.
        const std::string back = loadBack(saved);
        if (failed.empty()) failed = back;
    }
    services_.draws() = draws;
    // The battle records copied before the replay are restored, so the fourteen replayed days
    // leave no trace in the host.
    host_ = battles;
    if (!failed.empty()) return fail(failed);
    ++replayedCount;
}

std::string SaveRoundTrip::loadBack(const SaveParts& expected) {
    if (!data_.LoadSaveData(kSlot)) {
        const auto& shown = services_.messages();
        // The last message shown gives the reason; it is left empty when no message was shown.
        return "the save was refused: " + (shown.empty() ? std::string() : shown.back().text);
    }
    const std::string differs = firstDifference(expected, partsOf(data_));
    if (!differs.empty()) return "the save loaded back, but " + differs;
    ++loadedBackCount;
    return "";
}

void SaveRoundTrip::fail(const std::string& what) {
    // Once set, roundTrip returns at once for the rest of this game, so a game reports one
    // failure.
    failed_ = true;
    ADD_FAILURE() << "seed " << seed_ << ", " << today() << ": " << what;
}

std::string SaveRoundTrip::today() const {
    const clsDateDetails date = data_.GetDate();
    return host::runtime::CStr(date.Year) + "/" + host::runtime::CStr(date.Month) + "/" +
           host::runtime::CStr(date.Day);
}

#pragma once

#include <cstdint>
#include <string>

// What a command that costs or changes the game answers: carried out, with
// the number the command reports, or refused, with the reason the player
// reads. A refused command changed nothing.
class [[nodiscard]] CommandResult {
  public:
    static CommandResult done(std::int16_t answer = 0) { return CommandResult(answer, ""); }
    static CommandResult refused(std::string reason) { return CommandResult(0, std::move(reason)); }

    bool ok() const { return reason_.empty(); }
    explicit operator bool() const { return ok(); }
    // Why the command was refused; "" when it was carried out.
    const std::string& reason() const { return reason_; }
    // The number a carried-out command reports (units held, room left under
    // the cap, tickets left, a teacher's stage); 0 where it reports none.
    std::int16_t answer() const { return answer_; }

  private:
    CommandResult(std::int16_t answer, std::string reason) : answer_(answer), reason_(std::move(reason)) {}
    std::int16_t answer_;
    std::string reason_;
};

// What a checked command costs and who settles it.
struct CommandTerms {
    // Checked against the purse and the kingdom points before anything changes.
    std::int64_t money = 0;
    std::int64_t points = 0;
    // The check takes the money unless the manager carrying the command out
    // pays it (and any points) itself.
    bool managerPays = false;
    // The coin sound closes the command; off where the manager carrying it
    // out sounds itself or no money moves.
    bool coinSound = true;
};

// The terms of a command that costs nothing: no money moves, so no coin
// sound closes it; what it sounds itself it still sounds.
inline constexpr CommandTerms kNoCharge{.coinSound = false};

namespace refusal {
inline constexpr const char* kMoney = "資金が足りません";
inline constexpr const char* kKingdomPoints = "王国ポイントが足りません";
} // namespace refusal

// Every facade command that changes the running game goes through
// clsData::checkedCommand (those that cost nothing under kNoCharge), so one
// that fails midway leaves the game as it was. These do not, and why:
// - SetGameData, SetDataInit, TestPlay: they lay the catalogues and a new
//   game; there is no running game to put back.
// - LoadSaveData stages the whole save and replaces the running game only
//   once every part has loaded; SaveSaveData writes a file and changes no state.
// - DateForword, ClassForword: the day engine guards each run itself
//   (guardedCommand), then raises its end event outside the guard.
// - GetGridData answers rows; the two lists it makes anew on every showing
//   (this month's newcomers through CreateStudent, the sponsor offers) are
//   offers that the next showing replaces whole.
// - SetMenu, SetSubMenu, SetWinnerUnit: one field set, which cannot fail
//   halfway; the open menu and the last battle result are what a guarded
//   command puts back with the game.
// - TestStudy, TestArbeit, TestLineCalc, WriteErrorLog: the developer
//   routines, which skip the screens' checks on purpose.

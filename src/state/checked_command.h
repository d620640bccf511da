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
// clsData::checkedCommand (those that cost nothing under kNoCharge); the
// members that do not are listed, each with why, in state/outside_the_door.h.

#pragma once

#include "balance/balance_player.h"

#include <string>
#include <vector>

// Runs no school: keeps the starting teachers and timetable, hires no one,
// sends no quest and takes no job. It saves its money and spends it in the
// shop, on the books of the always-open shelf for every student that can
// still take them, and enters every tournament with its strongest team.
class SaverPlayer : public BalancePlayer {
  public:
    using BalancePlayer::BalancePlayer;

  protected:
    void beforeDay() override;

  private:
    void shop();
};

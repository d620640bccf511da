#pragma once

#include "balance/balance_player.h"

// Books the lessons of the school's places that are beyond the class (their
// need above the class's median level), the hardest alone once the class has
// outgrown them all; sends a team on the hardest quest every week and
// enters every tournament.
class RecklessPlayer : public BalancePlayer {
  public:
    using BalancePlayer::BalancePlayer;

  protected:
    void beforeDay() override;

  private:
    void bookLessonsBeyondTheClass();
};

#pragma once

#include <string>

class clsBattle;

namespace monkeytest {

// The battles a run showed and how the academy's ended, as the battle driver
// tells them: the pairing named at a battle's start, the winner once its
// picture is hidden again.
class AcademyBattles {
  public:
    // Follows the program's battle driver (nullptr before it exists and
    // after the program ended).
    void follow(clsBattle* battle);
    // One look at the window: whether the battle's picture shows now.
    void look(bool battleOnScreen);

    int shown = 0;
    int won = 0;
    int lost = 0;

  private:
    void onMessage(const std::string& message);

    clsBattle* battle_ = nullptr;
    bool academyFights_ = false;
    bool onScreen_ = false;
};

} // namespace monkeytest

#pragma once

#include "state/owned_managers.h"
#include "state/save/save_managers.h"

#include <string>
#include <vector>

// The running game taken aside before a command and put back whole should
// it fail. The managers whose save text is long to write are copied as
// state (their catalogues and the objects others point to stay put); the
// short parts (scouts, jobs, teachers, items) are kept as save text. The camp, the open menu and the last
// battle result come along too.
class GameSnapshot {
  public:
    // What a command may change.
    struct Game {
        SaveManagers saved;
        clsMngCountry& country;
        clsMenu& menu;
        std::string& winnerUnit;
    };

    explicit GameSnapshot(const Game& game);
    // Puts the game back as it was taken; the snapshot is used up.
    void restore(Game& game);

  private:
    clsSystem::Snapshot system_;
    std::string scout_;
    clsTrade trade_;
    std::vector<clsCompany::SavedState> companies_;
    std::string arbeit_;
    std::vector<std::int16_t> defeats_;
    std::string teacher_;
    std::string item_;
    clsMngStudent::Snapshot student_;
    std::string camp_;
    clsMenu menu_;
    std::string winnerUnit_;
};

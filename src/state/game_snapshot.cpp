/*
 * Copies what a command may change when it is constructed, and writes all of it back in restore.
 * Managers that offer snapshot() are kept as state, and the rest as their save text. The camp is
 * kept by its name and put back through SetContract, while the menu and the battle result are
 * plain copies.
 */
#include "state/game_snapshot.h"

#include <utility>

GameSnapshot::GameSnapshot(const Game& game)
    : system_(game.saved.system.snapshot()), scout_(game.saved.scout.GetSaveData()), trade_(game.saved.trade),
      companies_(game.saved.company.snapshot()), arbeit_(game.saved.arbeit.GetSaveData()),
      defeats_(game.saved.lines.snapshot()), teacher_(game.saved.teacher.GetSaveData()),
      item_(game.saved.item.GetSaveData()), student_(game.saved.student.snapshot()),
      camp_(game.country.GetCampName()), menu_(game.menu), winnerUnit_(game.winnerUnit) {}

void GameSnapshot::restore(Game& game) {
    game.saved.system.restore(system_);
    game.saved.scout.SetSaveData(scout_);
    game.saved.trade = trade_;
    game.saved.company.restore(companies_);
    game.saved.arbeit.SetSaveData(arbeit_);
    game.saved.lines.restore(defeats_);
    game.saved.teacher.SetSaveData(teacher_);
    game.saved.item.SetSaveData(item_);
    // The student state is moved out, so one snapshot serves a single restore.
    game.saved.student.restore(std::move(student_));
    game.country.SetContract(camp_);
    game.menu = menu_;
    game.winnerUnit = winnerUnit_;
}

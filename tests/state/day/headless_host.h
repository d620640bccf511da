#pragma once

#include "battle/combat/headless_battle.h"
#include "state/cls_data.h"
#include "state/game_host.h"

#include <map>
#include <string>
#include <vector>

// The main form's battles fought by the battle rules without a screen or
// waits. A quest fight is one battle. A tournament runs the knockout's
// matches in order (the academy entrant 1), each after the recovery, a drawn
// match fought again, until the knockout gives the academy's placing.
class HeadlessHost : public GameHost {
  public:
    void attach(clsData& data) { data_ = &data; }
    // From now on the academy's player reserves, at each of its attacks, the
    // skill the computer would choose for it.
    void useSkills() { useSkills_ = true; }

    void SetBattleGame(const clsBattleRegulation& cReg,
                       host::runtime::Collection<std::shared_ptr<clsUnit>>& clUnit,
                       std::int16_t BattleRecover) override;
    void QuestBattle(clsBattleRegulation& cReg, clsUnit& cULeft, clsUnit& cURight,
                     const std::string& ImageName) override;
    bool GetStockPriceReport() const override { return false; }

    // The academy's place in each tournament, and the winner of each quest fight.
    const std::vector<std::string>& places() const { return places_; }
    const std::vector<std::string>& questWinners() const { return questWinners_; }

  private:
    // The winner's name; a draw is fought again.
    std::string fight(const clsBattleRegulation& rules, clsUnit& left, clsUnit& right, std::int16_t recover);
    // One battle, the academy's skills reserved when the player uses them.
    void run(HeadlessBattle& battle, clsUnit& left, clsUnit& right);
    // The computer's choice for the academy's energy and formation, when it may be used now.
    void reserveSkill(clsUnit& academy);

    clsData* data_ = nullptr;
    bool useSkills_ = false;
    // The formations' skills by name, read once.
    std::map<std::string, const clsSkillData*> skillData_;
    std::vector<std::string> places_;
    std::vector<std::string> questWinners_;
};

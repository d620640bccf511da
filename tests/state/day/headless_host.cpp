/*
 * Fights the game's battles headlessly for tests. QuestBattle runs a single HeadlessBattle and
 * records its result. SetBattleGame runs a Knockout bracket over the entrants, each match going
 * through fight, which resets both units with the recovery and fights a draw again up to a limit.
 * run can hook the academy unit's AttackEvent so that reserveSkill picks the computer's skill
 * before each attack. The results go to the data through SetWinnerUnit and to places_ and
 * questWinners_.
 */
#include "state/day/headless_host.h"

#include "battle/combat/cls_com_think.h"
#include "battle/tournament/knockout.h"
#include "host/runtime/runtime_error.h"
#include "support/facade_managers.h"

#include <utility>

namespace {

// A match drawn this often in a row ends the run with an error.
constexpr int kMostReplays = 50;

} // namespace

void HeadlessHost::run(HeadlessBattle& battle, clsUnit& left, clsUnit& right) {
    // The academy is whichever side carries the academy's unit name. With neither side, there is
    // nothing to hook.
    clsUnit* academy = left.GetUnitName() == clsData::AcademyUnitName    ? &left
                       : right.GetUnitName() == clsData::AcademyUnitName ? &right
                                                                         : nullptr;
    if (!useSkills_ || academy == nullptr) return battle.run(left, right);
    // Subscribed before the battle's own handler, the choice is reserved
    // just before the attack it is for.
    const auto token = academy->AttackEvent.subscribe([this, academy] { reserveSkill(*academy); });
    // The handler captures this and the unit, so it is removed on both the normal and the
    // exceptional exit before the error is passed on.
    try {
        battle.run(left, right);
    } catch (...) {
        academy->AttackEvent.unsubscribe(token);
        throw;
    }
    academy->AttackEvent.unsubscribe(token);
}

void HeadlessHost::reserveSkill(clsUnit& academy) {
    // The name-to-skill table is filled on first use. map::at below throws std::out_of_range for a
    // skill name that no line lists.
    if (skillData_.empty()) {
        const clsLines& lines = managers(*data_).lines();
        for (const std::string& line : lines.GetLineName(""))
            for (const clsSkillData* skill : lines.GetLineSkillList(line))
                skillData_.emplace(skill->Name(), skill);
    }
    std::vector<const clsSkillData*> skills;
    for (const std::string& name : academy.GetSkills())
        skills.push_back(skillData_.at(name));
    std::string skill;
    const auto energy = static_cast<std::int16_t>(academy.GetEnergy());
    // A skill is raised only when the choice succeeds, names a skill and the unit may use that
    // skill now.
    if (clsComThink().DesideHumanSkill(skill, energy, academy.GetLineType(), skills) && !skill.empty() &&
        academy.GetUseSkill(skill))
        academy.ComSetSkill.raise(skill);
}

std::string HeadlessHost::fight(const clsBattleRegulation& rules, clsUnit& left, clsUnit& right,
                                std::int16_t recover) {
    for (int replay = 0; replay < kMostReplays; ++replay) {
        // Each replay starts both units from a fresh state with the same recovery.
        left.UnitInit(recover);
        right.UnitInit(recover);
        HeadlessBattle battle(rules);
        run(battle, left, right);
        // After 50 draws in a row, the loop ends and the error below is thrown.
        if (battle.resultUnit() != "draw") return battle.resultUnit();
    }
    throw host::runtime::RuntimeError(host::runtime::ErrorNumber::InvalidCall,
                                      "a match drawn again and again");
}

void HeadlessHost::QuestBattle(clsBattleRegulation& cReg, clsUnit& cULeft, clsUnit& cURight,
                               const std::string&) {
    HeadlessBattle battle(cReg);
    run(battle, cULeft, cURight);
    questWinners_.push_back(battle.resultUnit());
    data_->SetWinnerUnit(battle.resultUnit());
}

void HeadlessHost::SetBattleGame(const clsBattleRegulation& cReg,
                                 host::runtime::Collection<std::shared_ptr<clsUnit>>& clUnit,
                                 std::int16_t BattleRecover) {
    std::vector<std::string> names;
    // The collection's keys are 1-based, and the entrants keep the collection's order.
    for (long k = 1; k <= clUnit.count(); ++k)
        names.push_back(clUnit.keyAt(k));
    Knockout knockout(std::move(names));
    for (std::int16_t match = 1; match <= knockout.finalMatch(); ++match) {
        const Knockout::Pairing sides = knockout.pairing(match);
        const std::string winner =
            fight(cReg, *clUnit.item(sides.firstName), *clUnit.item(sides.secondName), BattleRecover);
        // win takes the winner's index and name first, so the arguments are swapped when the
        // second side wins.
        if (winner == sides.firstName)
            knockout.win(match, sides.first, sides.second, sides.firstName, sides.secondName);
        else
            knockout.win(match, sides.second, sides.first, sides.secondName, sides.firstName);
        const std::string placing =
            knockout.placingAfter(match, clsData::AcademyUnitName, data_->GetRankAsNumber());
        // Once the knockout settles the academy's placing, the tournament stops, and the remaining
        // matches are never fought.
        if (!placing.empty()) {
            places_.push_back(placing);
            data_->SetWinnerUnit(placing);
            return;
        }
    }
}

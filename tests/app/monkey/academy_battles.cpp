/*
 * Counts the battles shown and the academy's wins and losses. Log messages from the followed
 * battle driver mark whether the current battle involves the academy. Each call to look compares
 * the battle picture's visibility with the previous call: a battle is counted when the picture
 * appears, and the winner is read when it is hidden.
 */
#include "academy_battles.h"

#include "battle/combat/battle_judgement.h"
#include "battleview/cls_battle.h"
#include "state/cls_data.h"

namespace monkeytest {

namespace {

bool startsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

void AcademyBattles::follow(clsBattle* battle) {
    // Following the same driver again returns early, so its log is not subscribed to twice.
    if (battle == battle_) return;
    battle_ = battle;
    academyFights_ = false;
    onScreen_ = false;
    if (battle) battle->DebugOutPut.subscribe([this](std::string& message) { onMessage(message); });
}

// A battle opens its log with "<left>と<right>の戦闘".
void AcademyBattles::onMessage(const std::string& message) {
    const std::string academy = clsData::AcademyUnitName;
    if (!endsWith(message, "の戦闘")) return;
    // Only a battle's opening message changes the flag: with academy name A, "Aと…の戦闘" or "…とAの戦闘"
    // sets it, and any other pairing clears it.
    academyFights_ = startsWith(message, academy + "と") || endsWith(message, "と" + academy + "の戦闘");
}

void AcademyBattles::look(bool battleOnScreen) {
    if (battleOnScreen && !onScreen_) ++shown;
    // An empty winner or kDrawResult counts as neither won nor lost; clearing the flag keeps one
    // battle from being counted twice.
    if (!battleOnScreen && onScreen_ && academyFights_ && battle_) {
        const std::string& winner = battle_->GetResultUnit();
        if (winner == clsData::AcademyUnitName)
            ++won;
        else if (!winner.empty() && winner != kDrawResult)
            ++lost;
        academyFights_ = false;
    }
    onScreen_ = battleOnScreen;
}

} // namespace monkeytest

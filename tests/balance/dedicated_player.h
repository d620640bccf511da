#pragma once

#include "balance/sensible_player.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// Plays as a committed person: the best teachers the money affords up to
// the limit, every permit and building it can pay for (the guidance room
// first), a scout, sponsors, career guidance for the leavers and the shop's
// books for those guided and for the team, the dearest camp it can
// spare, the sensible timetable, every tournament in the formation that last won that
// month's field (the next strongest after a loss), battle items, quests
// every week, skills used in battle.
class DedicatedPlayer : public SensiblePlayer {
  public:
    explicit DedicatedPlayer(BalanceGame& game);

  protected:
    void beforeDay() override;
    std::string formation(const std::vector<std::string>& members, const std::string& quest) override;
    std::string battleItem(const std::string& quest) override;

  private:
    void hireBestTeachers();
    void buyPermits();
    void build();
    void contractScout();
    void takeSponsors();
    void guideLeavers();
    void equipLeavers();
    void strengthenTeam();
    // The item shop's shelf: each item's price.
    std::map<std::string, std::int32_t> shelf();
    // Buys the item and gives it to the student, once, when the money allows.
    void give(const std::string& student, const std::string& item, std::int32_t price);
    void bookCamp();
    // The formations by the strength of the team's sheet in them, strongest first.
    std::vector<std::string> formationsByStrength(const std::vector<std::string>& members);
    // Learns from the placing of the tournament entered the day before.
    void notePlacing();

    struct Field {
        std::string winner;
        int losses = 0;
    };
    std::map<int, Field> fields_;
    std::vector<std::string> formations_;
    int strengthMonth_ = 0;
    int tournamentMonth_ = 0;
    std::string tournamentFormation_;
    std::size_t placesSeen_ = 0;
    // "student:item" for every leaver's book given.
    std::set<std::string> given_;
};

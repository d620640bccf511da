#pragma once

#include "balance/sensible_player.h"

#include "students/careers/cls_course.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// Plays as a committed person: the best teachers the money affords up to
// the limit, every permit and building it can pay for (the guidance room
// first), the scout reaching the best families the school draws, sponsors
// by what their tips promise, career guidance of each leaver to the course
// worth most rank-up points that will take it, the shop's books for those
// guided, a pick-me-up for the tournament team,
// the dearest camp it can spare, the sensible timetable with the lessons
// of a tactician's abilities and of the four weapon arts, every tournament
// in the formation that last won that month's field (the next strongest
// after a loss), battle items, quests every week, skills used in battle.
class DedicatedPlayer : public SensiblePlayer {
  public:
    // The share of the class at or below the level the lessons are fitted to.
    static constexpr double kFitShare = 0.65;

    explicit DedicatedPlayer(BalanceGame& game);

  protected:
    void beforeDay() override;
    std::string formation(const std::vector<std::string>& members, const std::string& quest) override;
    std::string battleItem(const std::string& quest) override;
    // The summed abilities, less a share for each step of poorer condition:
    // the team fights in the condition of its worst member.
    double teamWorth(const clsStudent& student) const override;
    // The lessons lean to the older students, who fight.
    double fitShare() const override { return kFitShare; }

  private:
    void hireBestTeachers();
    void buyPermits();
    void build();
    void contractScout();
    // Signs the offers while slots are free: first those whose tip names most
    // battle items, the others in the order offered.
    void takeSponsors();
    void guideLeavers();
    // The course to guide the student to; none when its own course is worth
    // as much, or when a better course may still take it before the last month.
    std::string courseToGuide(const clsStudent& student) const;
    void bookTimetable();
    // The bookable lesson whose main effect covers most of the abilities (at
    // least two), the one of most base points among equals; none without one.
    std::string widestLesson(const std::vector<std::int16_t>& abilities);
    void equipLeavers();
    // Before a tournament, lifts the condition of the team it would take.
    void refreshTeam();
    // The item shop's shelf: each item's price.
    std::map<std::string, std::int32_t> shelf();
    // Buys the item and gives it to the student, once, when the money allows.
    void give(const std::string& student, const std::string& item, std::int32_t price);
    void bookCamp();
    // Buys the shelf's battle item that makes the five strongest strongest in
    // their best formation, when it beats every item held and the money allows.
    void buyBattleItem();
    // The strength of the members' sheet in the formation with the battle item.
    double strength(const std::vector<std::string>& members, const std::string& line,
                    const std::string& item);
    // Of the items, the one that makes the members strongest in the formation; none when none helps.
    std::string strongestItem(const std::vector<std::string>& members, const std::string& line,
                              const std::vector<std::string>& items);
    std::vector<std::string> heldBattleItems();
    bool isTournament(const std::string& quest);
    // The formations by the strength of the team's sheet in them, strongest first.
    std::vector<std::string> formationsByStrength(const std::vector<std::string>& members);
    // Learns from the placing of the tournament entered the day before.
    void notePlacing();
    // The formation type to fight the tournament of the school's rank in.
    std::string tournamentType();
    std::string typeOf(const std::string& line);

    // The tournaments a formation type was fought in at a rank, and the rounds it won there.
    struct Record {
        int entered = 0;
        int rounds = 0;
    };
    std::map<std::pair<std::int16_t, std::string>, Record> records_;
    std::int16_t tournamentRank_ = 0;
    std::string tournamentType_;
    std::vector<std::string> formations_;
    int strengthMonth_ = 0;
    // The team sent out last, and its formation.
    std::vector<std::string> members_;
    std::string sentFormation_;
    std::size_t placesSeen_ = 0;
    // "student:item" for every leaver's book given.
    std::set<std::string> given_;
    clsCourse courses_;
};

#pragma once

#include "balance/balance_game.h"
#include "students/lessons/cls_mng_schedule.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

// The school as one school year left it, on the April 1 that ends it.
struct BalanceYear {
    // The rank the evaluation gave, and the battle points it was given on.
    std::int16_t rank = 0;
    int battlePoints = 0;
    int tournamentsWon = 0;
    int tournamentsEntered = 0;
    // The graduates' rank-up points the evaluation counted.
    int rankUpPoints = 0;
    std::int32_t money = 0;
    int students = 0;
    // The mean ability level of the five students strongest in it.
    double bestFiveLevel = 0;
};

// What one game showed over the years played.
struct BalanceRun {
    int admitted = 0;
    int withdrawn = 0;
    // Withdrawals in the first school year among the students admitted at the start.
    int withdrawnFirstYear = 0;
    int questsFought = 0;
    int questsWon = 0;
    int tournamentsEntered = 0;
    int tournamentsWon = 0;
    // The school year (1 = the first) of the first tournament won; 0 for none.
    int firstTournamentWinYear = 0;
    std::int16_t rankAtStart = 0;
    std::int16_t rankAtEnd = 0;
    // The school year of the first rank up; 0 for none.
    int firstRankUpYear = 0;
    // The quest ranks offered, and the highest school rank held on a day played.
    std::set<std::int16_t> questRanksOffered;
    std::int16_t highestRank = 0;
    long injuredStudentDays = 0;
    long studentDays = 0;
    // The share of student-days spent injured.
    double injuredShare() const {
        return studentDays == 0 ? 0.0
                                : static_cast<double>(injuredStudentDays) / static_cast<double>(studentDays);
    }
    // A first day of a month that the timetable check refused.
    bool stuck = false;
    int daysPlayed = 0;
    std::int32_t moneyAtStart = 0;
    std::int32_t moneyAtEnd = 0;
    // The students' mean summed ability level at the start and at each year's graduation eve.
    double levelAtStart = 0;
    std::vector<double> levelBeforeGraduation;
    std::vector<BalanceYear> years;
    // The shop's books given to students, one entry a unit.
    std::vector<std::string> booksGiven;
    // The school year (1 = the first) whose end raised the ending; 0 for none.
    int endingYear = 0;
    int secondEndingYear = 0;
};

// A player on the facade's commands, playing whole years headless. Each
// strategy says what it does before a day passes.
class BalancePlayer {
  public:
    explicit BalancePlayer(BalanceGame& game);
    virtual ~BalancePlayer() = default;
    BalancePlayer(const BalancePlayer&) = delete;
    BalancePlayer& operator=(const BalancePlayer&) = delete;

    // Plays from April 1 through the given number of school years.
    BalanceRun play(int years);

  protected:
    // The strategy's commands before the day passes.
    virtual void beforeDay() = 0;

    clsData& data() { return data_; }
    std::int16_t month() const;
    std::int16_t day() const;

    // Contracts offered teachers while the school has fewer than wanted
    // and the money allows, keeping reserve.
    void hireTeachers(long wanted, std::int32_t reserve);
    // Enters today's tournament with the strongest fit team; false when there is none today.
    bool enterTournament();
    // The team today's tournament would take; none when there is no tournament today.
    std::vector<std::string> tournamentTeam() const;
    // The formation a team of those members takes into the tournament or quest.
    virtual std::string formation(const std::vector<std::string>& members, const std::string& quest);
    // The battle item the team carries; none by default.
    virtual std::string battleItem(const std::string& quest);
    // The academy's placing in each tournament entered so far.
    const std::vector<std::string>& places() const;
    // Sends the strongest fit team on the offered quest chosen by the given
    // order of level values (the hardest or the easiest first).
    bool sendQuest(bool hardest);
    void takeJob();
    // Books every period of every weekday with the given lessons in turn,
    // each with the contracted teacher best at its ability.
    void bookLessons(const std::vector<std::string>& lessons);
    // The lessons the school's places offer as whole-class lessons, with their need.
    struct Lesson {
        std::string name;
        std::int16_t need = 0;
        std::int16_t ability = 0;
        std::int16_t basePoint = 0;
    };
    std::vector<Lesson> bookableLessons() const;
    // The contracted teacher best at the lesson's ability; no name when none is contracted.
    struct Teacher {
        std::string name;
        std::int16_t level = 0;
    };
    Teacher bestTeacher(const std::string& lesson) const;
    // The class's median level in one ability.
    std::int16_t medianLevel(std::int16_t ability) const;
    // The level in one ability below which the given share of the class stands.
    std::int16_t levelAt(std::int16_t ability, double share) const;
    // The named students by their summed abilities, the strongest first.
    std::vector<std::string> strongestFirst(const std::vector<std::string>& names) const;
    void noteBookGiven(const std::string& item) { run_.booksGiven.push_back(item); }
    // The students on the roster, in its order.
    std::vector<std::string> studentNames() const;

    // What a student is worth to a team sent out: its summed abilities.
    virtual double teamWorth(const clsStudent& student) const;

  private:
    // The fit students of most team worth.
    std::vector<std::string> strongestTeam(std::int16_t needPhysical) const;
    void sendTeam(const std::vector<std::string>& members, const std::string& quest);
    double meanLevel() const;
    double bestFiveLevel() const;
    // The year ending with the April 1 just reached, from the battle points
    // and rank-up points held when the date turned to it.
    void noteYear(int battlePoints, int rankUpPoints);
    int battlePoints() const;
    void countInjured();
    void noteQuestRanks();
    // The periods whose teacher left become no-lesson periods.
    void cancelLessonsWithoutTeacher();
    // The school timetable as the game holds it, and given to every student
    // as the timetable screen's confirmation does.
    void readTimetable();
    void applyTimetable();
    int schoolYear() const { return yearsDone_ + 1; }
    // The strategies act only on the first of the month and on Saturdays:
    // the date command goes to the week's end, and from the month's last
    // Saturday one day into the next month.
    std::int16_t forward() const;

    BalanceGame& game_;
    clsData& data_;
    BalanceRun run_;
    std::vector<std::string> firstStudents_;
    int yearsDone_ = 0;
    // The battle points and graduates' rank-up points as the year ended.
    int yearPoints_ = 0;
    int yearGraduates_ = 0;
    struct Slot {
        std::int32_t type = 0;
        std::string lesson;
        std::string teacher;
    };
    std::array<Slot, clsMngSchedule::SlotCount> timetable_;
};

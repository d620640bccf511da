/*
 * Tests the June tournament through the battle stage: each test sets the school's rank, sends a
 * team on the tournament quest, and moves the date on one day so the facade runs the whole bracket
 * inside that call. Each battle is decided at its first tick by the script in falls. The tests
 * then read what the stage recorded: battles fought, notices shown over the bracket, reports,
 * money, kingdom points and the battle-points field of the system save record, plus fast-speed
 * settings, backgrounds by rank, and the state left after a match throws.
 */
#include "battle_stage.h"

#include "app/shell/dialog/message_types.h"
#include "school/permits/permit_codes.h"

#include "host/runtime/convert.h"
#include "host/runtime/runtime_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using battletest::Fall;
using host::runtime::CLng;

// fought and the notices carry unit names, so the school is recognised by this name.
constexpr const char* kSchool = clsData::AcademyUnitName;
// noticeShown also treats this body as starting a battle, so each rematch is a battle in fought as
// well as a notice here.
constexpr const char* kRematch = "引き分けのため、再試合を行います";

class TournamentTest : public battletest::BattleStage {
  protected:
    // The June tournament's day at that rank, the school's team entered.
    void enterJuneTournament(std::int16_t rank) {
        setRank(rank);
        data().SetDate("25:6:28");
        sendTeam("青葉の王国大会");
    }
    std::string battlePoints() {
        // The battle points are field 5 of the '/'-separated system save record; cases compare it
        // as a number before and after the day.
        return host::runtime::Split(managers(data()).system().GetSaveData(), "/").at(5);
    }
    int rematches() const {
        int count = 0;
        for (const Notice& notice : notices)
            count += notice.body == kRematch;
        return count;
    }
    // The tournament picture under the battle now, by its corners.
    std::string background() {
        // The first picture whose four corner pixels all match the battle display is returned, and
        // "" when none matches.
        for (const char* name : {"大会低", "大会高", "決勝"}) {
            const auto& picture = Images().GetImageHDC(name).bitmap();
            const auto& shown = pictures.BattleDisp.hDC().bitmap();
            bool same = true;
            for (auto [x, y] : {std::pair{3, 3}, std::pair{796, 3}, std::pair{3, 596}, std::pair{796, 596}})
                same = same && shown.pixel(x, y) == picture.pixel(x, y);
            if (same) return name;
        }
        return "";
    }
};

// Worked case "four: a match drawn twice": Both falls, so a rematch; Both again, so a second
// rematch; then the empty script lets the second side fall for the rest. That gives three matches
// plus two rematches, five battles.
TEST_F(TournamentTest, TheSchoolsPlacingEndsTheRunAndOnlyTheWinnerIsPaid) {
    struct Case {
        const char* name;
        std::int16_t rank;
        std::vector<Fall> falls; // one per battle, the second side falling after the list
        std::size_t entrants;
        std::size_t battles;
        int rematches;
        bool won;
        int battlePoints; // the placing as the facade scores it at that rank
    };
    // Worked case "eight: a drawn match between two others": the school wins with Second, the next
    // match draws with Both, and the empty script settles everything else. Seven matches and one
    // rematch make eight battles.
    const Case cases[] = {
        {.name = "four: all won",
         .rank = school_rank::kG,
         .falls = {},
         .entrants = 4,
         .battles = 3,
         .rematches = 0,
         .won = true,
         .battlePoints = 10},
        {.name = "four: the first match lost",
         .rank = school_rank::kG,
         .falls = {Fall::First},
         .entrants = 4,
         .battles = 1,
         .rematches = 0,
         .won = false,
         .battlePoints = 0},
        {.name = "four: the final lost",
         .rank = school_rank::kE,
         .falls = {Fall::Second, Fall::Second, Fall::First},
         .entrants = 4,
         .battles = 3,
         .rematches = 0,
         .won = false,
         .battlePoints = 3},
        {.name = "four: a match drawn twice is fought again",
         .rank = school_rank::kG,
         .falls = {Fall::Both, Fall::Both},
         .entrants = 4,
         .battles = 5,
         .rematches = 2,
         .won = true,
         .battlePoints = 10},
        {.name = "eight: the first match lost",
         .rank = school_rank::kD,
         .falls = {Fall::First},
         .entrants = 8,
         .battles = 1,
         .rematches = 0,
         .won = false,
         .battlePoints = 0},
        {.name = "eight: the semifinal lost is third place",
         .rank = school_rank::kD,
         .falls = {Fall::Second, Fall::Second, Fall::Second, Fall::Second, Fall::First},
         .entrants = 8,
         .battles = 5,
         .rematches = 0,
         .won = false,
         .battlePoints = 5},
        {.name = "eight: the final lost",
         .rank = school_rank::kC,
         .falls = {Fall::Second, Fall::Second, Fall::Second, Fall::Second, Fall::Second, Fall::Second,
                   Fall::First},
         .entrants = 8,
         .battles = 7,
         .rematches = 0,
         .won = false,
         .battlePoints = 10},
        {.name = "eight: a drawn match between two others, all won",
         .rank = school_rank::kD,
         .falls = {Fall::Second, Fall::Both},
         .entrants = 8,
         .battles = 8,
         .rematches = 1,
         .won = true,
         .battlePoints = 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture keeps its recorders across calls of enterJuneTournament, so each case clears
        // them before it runs.
        notices.clear();
        fought.clear();
        reports.clear();
        // Once this list runs out, the second side falls in every remaining battle.
        falls.assign(c.falls.begin(), c.falls.end());
        enterJuneTournament(c.rank);
        // Money, points, prize and battle points are read before the day, so only the tournament's
        // change is compared.
        const std::int32_t money = data().GetMoney();
        const std::int32_t points = data().GetKingdomPoint();
        const clsGetGridData prize = managers(data()).lines().GetBattleVictory(c.rank);
        const std::string before = battlePoints();

        // The notices' click waits are answered in onWait, so this one call runs every match to
        // the end.
        data().DateForword(1);

        ASSERT_EQ(fought.size(), c.battles);
        EXPECT_EQ(fought.front().first, kSchool) << "the school is the first entrant";
        EXPECT_EQ(rematches(), c.rematches);
        EXPECT_EQ(static_cast<std::size_t>(screen.cTournament.GetIntervenor()), c.entrants);
        // The prize row for the rank holds the money in column 0 and the kingdom points in column
        // 1, and both are paid only on a win.
        EXPECT_EQ(data().GetMoney() - money, c.won ? CLng(prize.Data(0)) : 0);
        EXPECT_EQ(data().GetKingdomPoint() - points, c.won ? CLng(prize.Data(1)) : 0);
        EXPECT_EQ(CLng(battlePoints()) - CLng(before), c.battlePoints);
        EXPECT_EQ(reported("おめでとうございます、大会で優勝しました!"), c.won);
        EXPECT_EQ(reported("残念ながら、負けてしまいました"), !c.won);
        EXPECT_FALSE(pictures.picTournament.Visible()) << "the bracket is gone with the run";
        EXPECT_FALSE(pictures.BattleDisp.Visible());
    }
}

TEST_F(TournamentTest, EveryMatchIsAnnouncedAndItsResultShownOverTheBracketAwaitingAClick) {
    enterJuneTournament(school_rank::kG);
    // Script: the school wins match one, match two draws, its rematch falls on its first side, and
    // the final falls on its second side. That gives four battles and seven notices.
    falls = {Fall::Second, Fall::Both, Fall::First, Fall::Second};
    std::vector<std::int32_t> typesShown;
    // The message type is read while each notice is shown, which ties every notice to the
    // tournament type.
    onNotice = [&](const Notice&) { typesShown.push_back(CTMP.GetMSGType()); };
    data().DateForword(1);

    std::vector<std::string> bodies;
    for (const Notice& notice : notices) {
        bodies.push_back(notice.body);
        EXPECT_TRUE(notice.bracketShown) << notice.body;
    }
    // fought[1] is the drawn match, so its sides are the two other schools; fought[2] is its
    // rematch.
    const std::string second = fought[1].first;
    const std::string third = fought[1].second;
    const std::string finalist = fought[2].second;
    ASSERT_EQ(fought.size(), 4u);
    EXPECT_EQ(finalist, third) << "the drawn match's rematch went to its second side";
    const std::vector<std::string> expected = {
        "第1試合を開始します\r\n\r\n" + std::string(kSchool) + "\r\n対\r\n" + fought[0].second,
        fought[0].first + "の勝ち",
        "第2試合を開始します\r\n\r\n" + second + "\r\n対\r\n" + third,
        kRematch,
        third + "の勝ち",
        "決勝戦を開始します\r\n\r\n" + std::string(kSchool) + "\r\n対\r\n" + third,
        std::string(kSchool) + "の勝ち",
    };
    EXPECT_EQ(bodies, expected);
    // Every recorded dialog must use the same kind, picture, caption and region.
    for (const auto& dialog : screens.dialogs) {
        EXPECT_EQ(dialog.kind, 1);
        EXPECT_EQ(dialog.pictureName, "picTournament");
        EXPECT_EQ(dialog.okCaption, "OK");
        EXPECT_EQ(dialog.region.Left, 200);
        EXPECT_EQ(dialog.region.Top, 150);
        EXPECT_EQ(dialog.region.Width, 400);
        EXPECT_EQ(dialog.region.Height, 300);
    }
    EXPECT_EQ(typesShown, std::vector<std::int32_t>(expected.size(), message_type::kTournamentNotice));
    EXPECT_EQ(screen.cTournament.GetWinner(3), kSchool);
    EXPECT_EQ(screen.cTournament.GetLoser(2), second);
}

TEST_F(TournamentTest, OnlyMatchesBetweenTwoOtherSchoolsRunFastAndOnlyWhenSet) {
    for (const char* hiSpeed : {"True", "False"}) {
        SCOPED_TRACE(std::string("BattleHiSpeed ") + hiSpeed);
        fought.clear();
        // BattleMSG is set to 7 over an earlier MSGSpeed of 3, so a slow battle at 7 shows that
        // the setting was applied at the battle.
        setting("BattleHiSpeed", hiSpeed);
        setting("BattleMSG", "7");
        Battle().MSGSpeed(3);
        enterJuneTournament(school_rank::kD);
        data().DateForword(1);
        // At rank D there are eight entrants, so seven matches when none is drawn.
        ASSERT_EQ(fought.size(), 7u);
        for (const Fought& battle : fought) {
            const bool others = battle.first != kSchool && battle.second != kSchool;
            SCOPED_TRACE(battle.first + " / " + battle.second);
            EXPECT_EQ(battle.hiSpeed, others && std::string(hiSpeed) == "True");
            if (!battle.hiSpeed) {
                EXPECT_EQ(battle.msgSpeed, 7);
            }
        }
        // Each match gives an announcement and a result, so the count stays even even when matches
        // run fast.
        EXPECT_EQ(notices.size() % 2, 0u) << "a fast match is still announced and its result shown";
        notices.clear();
    }
}

TEST_F(TournamentTest, TheGroundsFollowTheRankAndTheFinalIsStagedFromRankA) {
    struct Case {
        std::int16_t rank;
        const char* matches;
        const char* final;
    };
    const Case cases[] = {
        {.rank = school_rank::kD, .matches = "大会低", .final = "大会低"},
        {.rank = school_rank::kB, .matches = "大会高", .final = "大会高"},
        {.rank = school_rank::kA, .matches = "大会高", .final = "決勝"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        std::vector<std::string> grounds;
        // The background is recorded at each battle's first tick, once per battle.
        onFirstTick = [&] { grounds.push_back(background()); };
        enterJuneTournament(c.rank);
        data().DateForword(1);
        ASSERT_EQ(grounds.size(), 7u);
        EXPECT_EQ(grounds.front(), c.matches);
        // grounds[5] is the last battle before the final, which still uses the ground of the
        // ordinary matches.
        EXPECT_EQ(grounds[5], c.matches);
        EXPECT_EQ(grounds.back(), c.final);
    }
}

TEST_F(TournamentTest, AnErrorInAMatchLeavesNeitherPictureShownNorTheCombatantsBound) {
    enterJuneTournament(school_rank::kG);
    onFirstTick = [&] {
        // fought gets the battle before onFirstTick runs, so the throw comes at the second
        // battle's first tick.
        if (fought.size() == 2)
            throw host::runtime::RuntimeError(host::runtime::ErrorNumber::InvalidCall, "boom");
    };
    EXPECT_THROW(data().DateForword(1), host::runtime::RuntimeError);
    EXPECT_FALSE(pictures.BattleDisp.Visible());
    EXPECT_FALSE(pictures.picTournament.Visible());
    const std::size_t logged = battleLog.size();
    std::string late = "遅い知らせ";
    // A notification raised on a combatant of the failed battle must not reach the battle log, so
    // the combatants were unbound when the error came through.
    CTMP.GetUnit(fought[1].first).Notification.raise(late);
    EXPECT_EQ(battleLog.size(), logged);
}

} // namespace

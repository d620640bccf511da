/*
 * Runs a tournament on the bracket picture. SetBattleGame stores the units, regulation and
 * recovery in CTMP, enters the units into cTournament, draws the bracket and starts it.
 * cTournament then raises one Battle event per match, handled by cTournament_Battle. That handler
 * recovers both units, chooses the background and speed, shows a notice and waits for its click,
 * and fights the match, rematching on a draw. It then records the winner and asks for the
 * academy's placing. State is shared through context_: CTMP holds the units and recovery, battle
 * is the driver, status gives the rank and units takes the placing.
 */
#include "app/screens/battle/battle_screen.h"

#include "app/shell/dialog/click_wait.h"
#include "app/shell/dialog/message_types.h"
#include "app/shell/dialog/open_dialog.h"
#include "app/shell/settings/settings_file.h"

#include "battle/combat/battle_judgement.h"
#include "school/permits/permit_codes.h"
#include "state/facade/status_facade.h"
#include "state/facade/unit_facade.h"

#include "host/gdi/blit.h"
#include "host/runtime/convert.h"
#include "host/ui/form.h"

namespace {

// The academy's unit name, matched against both names of each match.
constexpr const char* kSchool = UnitFacade::AcademyUnitName;
// From rank C every match is fought on the finer grounds, from rank A the final on the stage.
constexpr std::int16_t kHighGroundsFrom = school_rank::kC;
constexpr std::int16_t kFinalStageFrom = school_rank::kA;
// The bracket is drawn over the full client width with this height.
constexpr std::int32_t kBracketHeight = 480;

} // namespace

void BattleScreen::SetBattleGame(const clsBattleRegulation& cReg,
                                 const host::runtime::Collection<std::shared_ptr<clsUnit>>& clUnit,
                                 std::int16_t BattleRecover) {
    auto& picTournament = context_.pictures.picTournament;
    // However the run ends, the bracket does not stay over the school.
    struct Ending {
        host::ui::PictureBox& bracket;
        ~Ending() { bracket.setVisible(false); }
    } ending{picTournament};

    context_.battle.SetRegulation(cReg);
    host::gdi::BitBlt(picTournament.hDC(), 0, 0, host::ui::Form::kClientWidth, host::ui::Form::kClientHeight,
                      context_.images.GetImageHDC("トーナメント"), 0, 0, host::gdi::SRCCOPY);
    picTournament.Refresh();
    context_.CTMP.SetUnit(clUnit);
    context_.CTMP.SetRegulation(cReg);
    context_.CTMP.BattleRecover(BattleRecover);
    cTournament.SetTournament(cReg.GameName(), static_cast<std::int16_t>(clUnit.count()),
                              host::ui::Form::kClientWidth, kBracketHeight);
    // Entrants are numbered 1 to count in the collection's order, matching its 1-based item().
    for (long k = 1; k <= clUnit.count(); ++k)
        cTournament.SetIntervenor(static_cast<std::int16_t>(k), clUnit.item(k)->GetUnitName());
    // The opening background follows the school's rank, before any match picks its own.
    const bool high = context_.status.GetRankAsNumber() >= kHighGroundsFrom;
    context_.images.SetImage(context_.pictures.BattleDisp, high ? "大会高" : "大会低");
    PlaceBattleLabels();
    cTournament.InitDraw();
    picTournament.Refresh();
    picTournament.setVisible(true);
    picTournament.ZOrder(0);
    // Events are pumped so the bracket shows before Start raises the first Battle event.
    context_.DoEvents();
    cTournament.Start();
}

bool BattleScreen::isFinal(std::int16_t BattleIndex) const {
    // The final is the match whose index plus one equals GetIntervenor(): if that returns 8, match
    // 7 is the final.
    return BattleIndex + 1 == cTournament.GetIntervenor();
}

void BattleScreen::SetTournamentBackground(std::int16_t BattleIndex) {
    const std::int16_t rank = context_.status.GetRankAsNumber();
    const char* picture = "大会低";
    // At rank A or higher the final uses the final-stage picture; at rank C or higher any other
    // match uses the high picture; below C every match, the final too, uses the low one.
    if (isFinal(BattleIndex) && rank >= kFinalStageFrom)
        picture = "決勝";
    else if (rank >= kHighGroundsFrom)
        picture = "大会高";
    context_.images.SetImage(context_.pictures.BattleDisp, picture);
}

void BattleScreen::recover(clsUnit& first, clsUnit& second) const {
    // Both units recover the BattleRecover share stored in CTMP.
    first.UnitInit(context_.CTMP.BattleRecover());
    second.UnitInit(context_.CTMP.BattleRecover());
}

// Between two other schools the match may run fast; the academy's are
// always shown at the message speed.
void BattleScreen::setSpeed(const std::string& Num1Name, const std::string& Num2Name) {
    clsBattle& battle = context_.battle;
    // The match counts as others only when neither name is the academy's.
    const bool others = Num1Name != kSchool && Num2Name != kSchool;
    if (others && host::runtime::CBool(context_.cINI.Data(SettingsFile::kBattleHiSpeed))) {
        battle.HiSpeed(true);
        return;
    }
    // Otherwise normal speed, with the message speed read from the settings.
    battle.HiSpeed(false);
    battle.MSGSpeed(host::runtime::CInt(context_.cINI.Data(SettingsFile::kBattleMSG)));
}

void BattleScreen::showNotice(const std::string& message) {
    OpenDialog(context_, message_type::kTournamentNotice, context_.pictures.picTournament, "picTournament",
               message, "OK");
    // Returns only once ClickWaitFlag is cleared, as the notice's close handler does.
    WaitForClick(context_);
}

void BattleScreen::cTournament_Battle(std::int16_t BattleIndex, std::int16_t Num1,
                                      const std::string& Num1Name, std::int16_t Num2,
                                      const std::string& Num2Name) {
    // Both units are references into CTMP, so recovery and fighting change the stored units.
    clsUnit& first = context_.CTMP.GetUnit(Num1Name);
    clsUnit& second = context_.CTMP.GetUnit(Num2Name);
    recover(first, second);
    SetTournamentBackground(BattleIndex);
    PlaceBattleLabels();
    setSpeed(Num1Name, Num2Name);

    const std::string pairing = Num1Name + "\r\n対\r\n" + Num2Name;
    // The final's opening has no number; other matches are numbered by BattleIndex.
    const std::string opening = isFinal(BattleIndex)
                                    ? std::string("決勝戦を開始します")
                                    : "第" + std::to_string(BattleIndex) + "試合を開始します";
    showNotice(opening + "\r\n\r\n" + pairing);
    clsBattle& battle = context_.battle;
    battle.StartBattle(first, second);
    auto& picTournament = context_.pictures.picTournament;
    // The bracket is raised and events pumped before any result notice is shown.
    picTournament.ZOrder(0);
    context_.DoEvents();
    // Rematches until the result is no draw, each with the background, recovery and a notice
    // again.
    while (battle.GetResultUnit() == kDrawResult) {
        SetTournamentBackground(BattleIndex);
        recover(first, second);
        showNotice("引き分けのため、再試合を行います");
        battle.StartBattle(first, second);
    }
    showNotice(battle.GetResult());

    // Any result other than Num1Name counts as Num2 winning; the winner is passed first.
    if (battle.GetResultUnit() == Num1Name)
        cTournament.Win(BattleIndex, Num1, Num2, Num1Name, Num2Name);
    else
        cTournament.Win(BattleIndex, Num2, Num1, Num2Name, Num1Name);

    // An empty placing means the academy's placing is not settled yet.
    const std::string placing =
        cTournament.GetPlacing(BattleIndex, kSchool, context_.status.GetRankAsNumber());
    // After the final the bracket is hidden whether or not a placing came back, and SetLoser is
    // not called.
    if (isFinal(BattleIndex)) {
        picTournament.setVisible(false);
        if (!placing.empty()) context_.units.SetWinnerUnit(placing);
        return;
    }
    // Before the final, a placing ends the academy's run: it is reported, SetLoser is called and
    // the bracket is hidden.
    if (placing.empty()) return;
    context_.units.SetWinnerUnit(placing);
    cTournament.SetLoser();
    picTournament.setVisible(false);
}

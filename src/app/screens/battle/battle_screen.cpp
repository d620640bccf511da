/*
 * Builds the battle screen's controls on BattleDisp and keeps their backgrounds current. The
 * constructor starts each control array from the named control returned by screen_controls::first,
 * parents the log, the counter and element 0 of each array to BattleDisp, and routes the
 * tournament's Battle event to its handler. BuildBattleScreen runs once: it lays out BattleDisp
 * and the bracket, draws the bracket image, places the log, counter, gauges and buttons, loading
 * the extra array elements, and binds every control to the battle driver by kind and side.
 * PlaceBattleLabels must run before each battle, after the battle picture is set, so the controls
 * copy their see-through backgrounds from it.
 */
#include "app/screens/battle/battle_screen.h"

#include "app/screens/battle/battle_layout.h"
#include "app/screens/screen_controls.h"
#include "app/screens/screen_style.h"

#include "host/gdi/blit.h"
#include "host/ui/form.h"

#include <memory>

namespace {

using screen_controls::first;
namespace places = battle_layout;

// Binding codes of the driver: the control's kind and its side.
enum LabelType : std::int32_t {
    // Kind codes passed to SetGraphicalLabel; the three gauges of a side use kPhysicalGauge + k,
    // so k = 0, 1, 2 give codes 1, 2 and 3.
    kPhysicalGauge = 1,
    kSkillButton = 4,
    kTimeGauge = 5,
    kMessageBox = 6,
    kBattlePicture = 7
};
// Side codes: the left controls are bound as kLeftUnit (2), the right as kRightUnit (1), and the
// log, counter and picture as kWholeBattle.
enum BattleUnit : std::int32_t { kRightUnit = 1, kLeftUnit = 2, kWholeBattle = 3 };

// Gauges per side; each array holds elements 0 to kGauges - 1.
constexpr int kGauges = 3;
// Skill buttons per side, elements 0 to kButtons - 1.
constexpr int kButtons = 6;
// A bar fills from its right end (toward the centre on the left side) or its left end.
constexpr std::int32_t kFromTheRight = 1;
constexpr std::int32_t kFromTheLeft = 2;
constexpr std::int32_t kBottomAligned = 1;

// Copies the part of the picture under the control's own position as its background; the position
// is narrowed to int16 for the call.
template <class T> void copyUnder(T& control, host::ui::PictureBox& picture) {
    control.BackImageCopy(picture, static_cast<std::int16_t>(control.Left()),
                          static_cast<std::int16_t>(control.Top()));
}

} // namespace

// Only element 0 of each array exists here; the others are loaded in BuildBattleScreen.
BattleScreen::BattleScreen(FormContext& context)
    : GL1Status(first<ctrGraphicalLabelEX>("GL1Status")), GL2Status(first<ctrGraphicalLabelEX>("GL2Status")),
      GL1(first<ctrGraphicalLabelLite>("GL1")), GL2(first<ctrGraphicalLabelLite>("GL2")), context_(context) {
    // The log and counter are named so that lookups by name find them.
    GMSG.setName("GMSG");
    GLCounter.setName("GLCounter");
    auto& BattleDisp = context_.pictures.BattleDisp;
    for (host::ui::Control* control :
         {static_cast<host::ui::Control*>(&GMSG), static_cast<host::ui::Control*>(&GLCounter),
          static_cast<host::ui::Control*>(&GL1Status(0)), static_cast<host::ui::Control*>(&GL2Status(0)),
          static_cast<host::ui::Control*>(&GL1(0)), static_cast<host::ui::Control*>(&GL2(0))})
        control->setParent(&BattleDisp);
    // The handler captures this; copying is deleted, so the pointer stays the object that owns
    // cTournament.
    cTournament.Battle.subscribe(
        [this](std::int16_t& BattleIndex, std::int16_t& Num1, std::string& Num1Name, std::int16_t& Num2,
               std::string& Num2Name) { cTournament_Battle(BattleIndex, Num1, Num1Name, Num2, Num2Name); });
}

void BattleScreen::BuildBattleScreen(const std::function<void(std::int16_t)>& setGauge) {
    auto& BattleDisp = context_.pictures.BattleDisp;
    auto& picTournament = context_.pictures.picTournament;
    screen_controls::place(BattleDisp, screen_layout::kScreen);
    // BattleDisp starts hidden.
    BattleDisp.setVisible(false);
    screen_controls::place(picTournament, screen_layout::kScreen);
    // The whole client area of the bracket picture is filled from the bracket image.
    host::gdi::BitBlt(picTournament.hDC(), 0, 0, host::ui::Form::kClientWidth, host::ui::Form::kClientHeight,
                      context_.images.GetImageHDC("トーナメント"), 0, 0, host::gdi::SRCCOPY);
    picTournament.Refresh();
    cTournament.SetColor(9, 2);
    cTournament.SetPicture(picTournament);
    // Start-up gauge steps 42, 44, 46 and 48 are reported between the stages.
    setGauge(42);

    placeLogAndCounter();
    placeGauges();
    setGauge(44);
    placeButtons(GL1, places::GL1);
    setGauge(46);
    placeButtons(GL2, places::GL2);
    // Binding comes after both button arrays are loaded, because it binds every element of each.
    bindControls();
    setGauge(48);
}

void BattleScreen::placeLogAndCounter() {
    // The log and counter each have a single place, index 0.
    screen_controls::place(GMSG, places::GMSG.at(0));
    GMSG.FontSize(style::kPanelFontSize);
    GMSG.FontColor(style::kWhite);
    GMSG.VerticalAlignment(kBottomAligned);
    GMSG.ForceNotVisible(true);
    screen_controls::place(GLCounter, places::GLCounter.at(0));
    GLCounter.Horizon(kFromTheLeft);
    GLCounter.FirstSemiTrans(133);
    GLCounter.FirstAP(20);
    GLCounter.ImageNum(1);
}

void BattleScreen::placeGauges() {
    // Starts at 1 because element 0 already exists; after the loop each side has elements 0 to 2.
    for (int k = 1; k < kGauges; ++k) {
        GL1Status.Load(k);
        GL2Status.Load(k);
    }
    for (int k = 0; k < kGauges; ++k) {
        for (auto* side : {&GL1Status, &GL2Status}) {
            ctrGraphicalLabelEX& gauge = (*side)(k);
            const bool left = side == &GL1Status;
            // The left array takes the left column's places and the right array the right
            // column's.
            screen_controls::place(gauge, (left ? places::GL1Status : places::GL2Status).at(k));
            gauge.ImageNum(1);
            // Left bars fill from their right end, toward the centre; right bars fill from their
            // left end.
            gauge.Horizon(left ? kFromTheRight : kFromTheLeft);
            gauge.FirstSemiTrans(5);
            gauge.FirstAP(30);
            gauge.setVisible(true);
        }
    }
}

void BattleScreen::placeButtons(host::ui::ControlArray<ctrGraphicalLabelLite>& buttons,
                                const screen_layout::ControlPlace& row) {
    // Elements 1 to 5 are loaded, giving six buttons with element 0.
    for (int i = 1; i < kButtons; ++i)
        buttons.Load(i);
    for (int i = 0; i < kButtons; ++i) {
        ctrGraphicalLabelLite& button = buttons(i);
        screen_controls::place(button, row.at(i));
        button.FontColor(style::kGold);
        button.FontSize(style::kTextFontSize);
        button.SelectEnable(true);
        button.setVisible(true);
    }
}

void BattleScreen::bindControls() {
    clsBattle& battle = context_.battle;
    for (int i = 0; i < kButtons; ++i) {
        const auto index = static_cast<std::int16_t>(i);
        // Button i of each side is bound with index i, the left array as kLeftUnit and the right
        // as kRightUnit.
        battle.SetGraphicalLabel(GL1(i), kSkillButton, kLeftUnit, index);
        battle.SetGraphicalLabel(GL2(i), kSkillButton, kRightUnit, index);
    }
    for (int k = 0; k < kGauges; ++k)
        battle.SetGraphicalLabel(GL1Status(k), kPhysicalGauge + k, kLeftUnit, 0);
    for (int k = 0; k < kGauges; ++k)
        battle.SetGraphicalLabel(GL2Status(k), kPhysicalGauge + k, kRightUnit, 0);
    battle.SetGraphicalLabel(GLCounter, kTimeGauge, kWholeBattle, 0);
    battle.SetGraphicalLabel(GMSG, kMessageBox, kWholeBattle, 0);
    auto& BattleDisp = context_.pictures.BattleDisp;
    // The battle picture itself is bound as the battle's picture for the whole battle.
    battle.SetGraphicalLabel(BattleDisp, kBattlePicture, kWholeBattle, 0);
    // The form has no surface of its own; the battle picture stands for it.
    battle.SetfrmHDC(BattleDisp.hDC());
}

void BattleScreen::PlaceBattleLabels() {
    auto& BattleDisp = context_.pictures.BattleDisp;
    // The log takes its background through the device-context form of BackImageCopy, at its own
    // position.
    GMSG.BackImageCopy(BattleDisp.hDC(), static_cast<std::int16_t>(GMSG.Left()),
                       static_cast<std::int16_t>(GMSG.Top()));
    copyUnder(GLCounter, BattleDisp);
    // The counter and gauges are repainted at once over their new backgrounds; the buttons only
    // take their transparency colour and background here.
    GLCounter.RePaint();
    for (auto* side : {&GL1Status, &GL2Status}) {
        for (int k = 0; k < kGauges; ++k) {
            copyUnder((*side)(k), BattleDisp);
            (*side)(k).RePaint();
        }
    }
    for (auto* side : {&GL1, &GL2}) {
        for (int i = 0; i < kButtons; ++i) {
            (*side)(i).SelectTransColor(2);
            copyUnder((*side)(i), BattleDisp);
        }
    }
}

/*
 * Builds and wires the class screen's controls on picClass. The constructor takes element 0 of
 * each control array, parents every control to picClass and loads the list's stored look.
 * BuildClassScreen then loads the remaining array elements and places and styles each one by
 * class_layout. Last, it calls bindEvents, which routes clicks, hover, drops and list selection to
 * the screen's handlers. RefreshBackground copies each see-through control's background again
 * after picClass's picture changes. FacadeFacts forwards the timetable checks' questions to the
 * contract and item facades.
 */
#include "app/screens/class/class_screen.h"

#include "app/screens/screen_controls.h"
#include "app/screens/screen_style.h"

#include "app/screens/ability_names.h"
#include "app/screens/class/class_captions.h"
#include "app/screens/class/class_layout.h"
#include "app/screens/class/week_names.h"

#include "app/shell/dialog/message_types.h"

#include "grids/list_grid/grid_settings.h"
#include "platform/sound/mng_sound.h"
#include "state/facade/contract_facade.h"
#include "state/facade/item_facade.h"
#include "state/facade/status_facade.h"
#include "students/abilities.h"

#include <memory>

namespace {

using screen_controls::first;
using screen_controls::playControlSound;

namespace captions = class_captions;
namespace places = class_layout;
// Elsewhere a slot's day is taken as s / kPeriods, so the layout must start a new column after the
// same count of slots, or slots would stand under the wrong day.
static_assert(places::GLClass.perLine == captions::kPeriods, "a column of slots per day");

// The gold student rows stand on the ground the gold names have (black at
// 50 percent); the list's stored wash lets too much of the clouds through.
constexpr std::int16_t kStudentListAP = 50;

} // namespace

ClassScreen::ClassScreen(FormContext& context, ReportShower showReport)
    : lblWeek(first<ctrGraphicalLabelLite>("lblWeek")), lblNumber(first<ctrGraphicalLabelLite>("lblNumber")),
      GLClass(first<ctrGraphicalLabelLite>("GLClass")),
      GLClassCopy(first<ctrGraphicalLabelLite>("GLClassCopy")),
      GLClasstoSchool(first<ctrGraphicalLabelLite>("GLClasstoSchool")),
      GLClassCommand(first<ctrGraphicalLabelLite>("GLClassCommand")),
      GLClassGrid(first<ctrGraphicalLabelLite>("GLClassGrid")),
      GLClassSetting(first<ctrGraphicalLabelLite>("GLClassSetting")),
      GLClassData(first<ctrGraphicalLabelLite>("GLClassData")),
      GParamClass(first<GraphicalGraph>("GParamClass")), GClassExp(first<GraphicalGraph>("GClassExp")),
      context_(context), showReport_(std::move(showReport)), facts_(context.contracts, context.items) {
    // These three controls are not taken with first<>, so their names are set here.
    GLClassMenu.setName("GLClassMenu");
    GMSGClass.setName("GMSGClass");
    GGClass.setName("GGClass");
    auto& picClass = context_.pictures.picClass;
    // Only element 0 of each array exists at this point; BuildClassScreen loads the rest later.
    for (host::ui::Control* control :
         {static_cast<host::ui::Control*>(&lblWeek(0)), static_cast<host::ui::Control*>(&lblNumber(0)),
          static_cast<host::ui::Control*>(&GLClass(0)), static_cast<host::ui::Control*>(&GLClassCopy(0)),
          static_cast<host::ui::Control*>(&GLClassMenu), static_cast<host::ui::Control*>(&GMSGClass),
          static_cast<host::ui::Control*>(&GLClasstoSchool(0)),
          static_cast<host::ui::Control*>(&GLClassCommand(0)),
          static_cast<host::ui::Control*>(&GLClassGrid(0)),
          static_cast<host::ui::Control*>(&GLClassSetting(0)),
          static_cast<host::ui::Control*>(&GLClassData(0)), static_cast<host::ui::Control*>(&GGClass),
          static_cast<host::ui::Control*>(&GParamClass(0)), static_cast<host::ui::Control*>(&GClassExp(0))})
        control->setParent(&picClass);
    // Drag mode is set on copy button 0 before BuildClassScreen loads the other copy buttons into
    // the array.
    GLClassCopy(0).setDragMode(host::ui::DragMode::Automatic);
    // Without stored settings the list keeps its defaults. The see-through level is set after the
    // read either way, so any stored level is overridden.
    if (auto stored = storedGridSettings("GGClass")) GGClass.ReadProperties(*stored);
    GGClass.SemiTransAP(kStudentListAP);
}

// White captions on the washed buttons.
void ClassScreen::placeButton(ctrGraphicalLabelLite& button, const screen_layout::Box& box,
                              const std::string& text) {
    // The background is copied from picClass at box.left and box.top, so this must run after
    // picClass has its image, as BuildClassScreen arranges.
    screen_controls::place(button, box);
    button.FontColor(style::kWhite);
    button.FontSize(style::kButtonFontSize);
    button.Text(text);
    button.BackImageCopy(context_.pictures.picClass, static_cast<std::int16_t>(box.left),
                         static_cast<std::int16_t>(box.top));
}

void ClassScreen::placeName(ctrGraphicalLabelLite& name, const screen_layout::Box& box,
                            const std::string& text) {
    placeButton(name, box, text);
    // Overrides placeButton's white colour and button font, and disables the label so the name
    // takes no clicks.
    name.FontColor(style::kGold);
    name.FontSize(style::kTextFontSize);
    name.Enable(false);
}

void ClassScreen::BuildClassScreen(const std::function<void(std::int16_t)>& setGauge) {
    // gWeekNames must be filled before the day labels are loaded, because its size decides how
    // many lblWeek elements exist.
    gWeekNames.assign(captions::kWeekNames.begin(), captions::kWeekNames.end());
    auto& picClass = context_.pictures.picClass;
    screen_controls::place(picClass, screen_layout::kScreen);
    context_.images.SetImage(picClass, "カリキュラム低");
    // picClass is left disabled; the caller of ShowClassScreen enables it.
    picClass.setEnabled(false);

    // Load(i) adds element i next to element 0 from the constructor; one more element each gives
    // the two exit buttons, matching the two kExitButtons captions.
    GLClassCommand.Load(1);
    GLClasstoSchool.Load(1);
    // Each array's UBound() ends at count - 1: 8 period labels, one day label per week name, and
    // 40 slots with 40 copy buttons.
    for (int i = 1; i < captions::kPeriods; ++i)
        lblNumber.Load(i);
    for (int i = 1; i < static_cast<int>(gWeekNames.size()); ++i)
        lblWeek.Load(i);
    // The loading gauge moves through fixed steps from 31 to 39; 36 is sent inside the slot loop
    // and 38 inside placeGauges.
    setGauge(31);
    for (int s = 1; s < captions::kSlots; ++s) {
        GLClass.Load(s);
        GLClassCopy.Load(s);
    }
    setGauge(32);
    for (int i = 1; i < static_cast<int>(gAbilityNames.size()); ++i) {
        GParamClass.Load(i);
        GClassExp.Load(i);
    }
    setGauge(33);
    // GLClassSetting and GLClassGrid each end with four elements, matching kSettingButtons and
    // kGridButtons; GLClassData ends with three.
    for (int i = 1; i < static_cast<int>(captions::kSettingButtons.size()); ++i) {
        GLClassSetting.Load(i);
        GLClassGrid.Load(i);
    }
    for (int i = 1; i < static_cast<int>(captions::kSettingButtons.size()) - 1; ++i)
        GLClassData.Load(i);

    for (int i = 0; i <= GLClassCommand.UBound(); ++i) {
        placeButton(GLClassCommand(i), places::GLClassCommand.at(i), std::string(captions::kExitButtons[i]));
        GLClassCommand(i).setVisible(false);
    }
    for (int i = 0; i <= lblWeek.UBound(); ++i) {
        placeName(lblWeek(i), places::lblWeek.at(i), gWeekNames[static_cast<std::size_t>(i)] + "曜日");
        lblWeek(i).setVisible(false);
    }
    setGauge(34);
    for (int i = 0; i <= lblNumber.UBound(); ++i) {
        placeName(lblNumber(i), places::lblNumber.at(i), std::to_string(i + 1) + "時間目");
        // Unlike the day names, the period labels are visible from the start.
        lblNumber(i).setVisible(true);
    }
    setGauge(35);
    for (int s = 0; s <= GLClass.UBound(); ++s) {
        placeButton(GLClass(s), places::GLClass.at(s), "");
        GLClass(s).setVisible(false);
        ctrGraphicalLabelLite& copy = GLClassCopy(s);
        placeButton(copy, places::GLClassCopy.at(s), "C");
        // The tooltip also serves as the drag tag: taggedSlot in the copy code reads "C:" and the
        // slot number back out of it, so changing this text stops copying.
        copy.setToolTipText("C:" + std::to_string(s));
        copy.setVisible(false);
        // Halfway through the 40 slots the gauge moves to 36.
        if (s == 20) setGauge(36);
    }
    setGauge(37);
    // setGauge(38) fires when placeGauges reaches gauge index 8.
    placeGauges(8, setGauge);
    for (int i = 0; i <= GLClassGrid.UBound(); ++i) {
        placeButton(GLClassGrid(i), places::GLClassGrid.at(i), std::string(captions::kGridButtons[i]));
        GLClassGrid(i).setVisible(false);
    }
    setGauge(39);

    // The title is laid out like a button but disabled, so it only shows text.
    placeButton(GLClassMenu, places::GLClassMenu.at(0), std::string(captions::kTitle));
    GLClassMenu.FontSize(style::kTitleFontSize);
    GLClassMenu.Enable(false);
    for (int i = 0; i <= GLClasstoSchool.UBound(); ++i) {
        placeButton(GLClasstoSchool(i), places::GLClasstoSchool.at(i),
                    std::string(captions::kExitButtons[i]));
        // The return buttons start visible, while the slot, grid, setting, data and command
        // buttons start hidden.
        GLClasstoSchool(i).setVisible(true);
    }
    for (int i = 0; i <= GLClassSetting.UBound(); ++i) {
        placeButton(GLClassSetting(i), places::GLClassSetting.at(i),
                    std::string(captions::kSettingButtons[i].name()));
        GLClassSetting(i).setVisible(false);
    }
    for (int i = 0; i <= GLClassData.UBound(); ++i) {
        placeButton(GLClassData(i), places::GLClassData.at(i), "");
        GLClassData(i).setVisible(false);
    }
    const screen_layout::Box grid = places::GGClass.at(0);
    screen_controls::place(GGClass, grid);
    GGClass.MultiSelect(true);
    GGClass.SetScrollBarImage(context_.images.GetImageHDC("スクロール"), false);
    // The list copies its background from picClass's DC at its own position, in the same way as
    // the buttons.
    GGClass.SetBackImage(picClass.hDC(), static_cast<std::int16_t>(grid.left),
                         static_cast<std::int16_t>(grid.top));
    GGClass.setVisible(false);
    const screen_layout::Box message = places::GMSGClass.at(0);
    screen_controls::place(GMSGClass, message);
    GMSGClass.FontColor(style::kWhite);
    GMSGClass.FontSize(style::kTextFontSize);
    GMSGClass.BackImageCopy(picClass.hDC(), static_cast<std::int16_t>(message.left),
                            static_cast<std::int16_t>(message.top));
    // Events are bound last, once every array element exists, because bindEvents walks each array
    // up to UBound().
    bindEvents();
}

// gaugeAtHalf is the gauge index at which setGauge(38) fires; BuildClassScreen passes 8.
void ClassScreen::placeGauges(std::int16_t gaugeAtHalf, const std::function<void(std::int16_t)>& setGauge) {
    auto& background = context_.pictures.picClass.hDC();
    for (int i = 0; i <= GParamClass.UBound(); ++i) {
        const screen_layout::Box gaugeBox = places::GParamClass.at(i);
        GraphicalGraph& gauge = GParamClass(i);
        screen_controls::place(gauge, gaugeBox);
        gauge.FontSize(style::kTextFontSize);
        gauge.Translucent(false);
        gauge.DrawPercent(false);
        gauge.DrawValue(true);
        gauge.TransTR(40);
        gauge.ProgressColor(style::kGaugeFill);
        gauge.ProgressTR(50);
        gauge.EnableMouseOver(true);
        gauge.EnableSelect(true);
        gauge.SelectedColor(1);
        gauge.SelectedSize(2);
        // isFormation is given i + 1 for gauge i; only abilities it accepts get kFormationMaxLevel
        // as their maximum.
        if (ability::isFormation(i + 1)) gauge.Max(ability::kFormationMaxLevel);
        gauge.Text(std::string(gAbilityNames[static_cast<std::size_t>(i)]));
        gauge.SetImage(background, static_cast<std::int16_t>(gaugeBox.left),
                       static_cast<std::int16_t>(gaugeBox.top));
        gauge.setVisible(false);

        // The experience bar at the same index stands with its gauge. It shows a percent instead
        // of a value and takes no hover or selection, so only the gauge answers clicks.
        const screen_layout::Box barBox = places::GClassExp.at(i);
        GraphicalGraph& bar = GClassExp(i);
        screen_controls::place(bar, barBox);
        bar.FrameSize(0);
        bar.Translucent(false);
        bar.DrawPercent(true);
        bar.DrawValue(false);
        bar.EnableMouseOver(false);
        bar.EnableSelect(false);
        bar.TransTR(40);
        bar.ProgressTR(50);
        bar.ProgressColor(style::kGaugeFill);
        bar.SetImage(background, static_cast<std::int16_t>(barBox.left),
                     static_cast<std::int16_t>(barBox.top));
        bar.setVisible(false);
        if (i == gaugeAtHalf) setGauge(38);
    }
}

// Tips on the slot view's buttons: the facade's tip of the caption, the
// slot's standing tip when the pointer leaves.
void ClassScreen::bindSlotTips(ctrGraphicalLabelLite& button) {
    // The tip is looked up from the button's current caption, so it follows any change of caption.
    // The lambda holds a reference to the button, so the button must outlive the subscription.
    button.MouseMove.subscribe([this, &button](int&, int&, int&, int&) {
        GMSGClass.Text(context_.status.GetMSGTips(button.Text()));
    });
    // Leaving shows CTMP's slot tip, not the title's tip that the week view's slots fall back to.
    button.MouseLeave.subscribe([this] { GMSGClass.Text(context_.CTMP.GetClassTips()); });
}

void ClassScreen::bindEvents() {
    for (int s = 0; s <= GLClass.UBound(); ++s) {
        ctrGraphicalLabelLite& slot = GLClass(s);
        // Each handler captures s by value, so every slot passes its own index to the handlers.
        slot.Click.subscribe([this, s] { GLClass_Click(s); });
        slot.RightClick.subscribe([this, s] { GLClass_RightClick(s); });
        slot.MouseMove.subscribe([this, s](int&, int&, int&, int&) { showSlotTip(s); });
        slot.MouseLeave.subscribe(
            [this] { GMSGClass.Text(context_.status.GetMSGTips(std::string(captions::kTitle))); });
        slot.Sound.subscribe(playControlSound);
        // A drop on either the slot or its copy button copies onto slot s; the source comes from
        // the dragged control's tooltip.
        const auto drop = [this, s](host::ui::Control& source, int&, int&) {
            // The dragged copy button never saw the pointer leave it.
            if (auto* dragged = dynamic_cast<ctrGraphicalLabelLite*>(&source)) dragged->MouseLeave();
            CopyClassSlot(source.ToolTipText(), static_cast<std::int16_t>(s));
        };
        slot.DragDrop.subscribe(drop);
        GLClassCopy(s).DragDrop.subscribe(drop);
    }
    for (int i = 0; i <= GLClasstoSchool.UBound(); ++i) {
        GLClasstoSchool(i).Click.subscribe([this, i] { GLClasstoSchool_Click(i); });
        GLClasstoSchool(i).Sound.subscribe(playControlSound);
    }
    for (int i = 0; i <= GLClassCommand.UBound(); ++i) {
        ctrGraphicalLabelLite& button = GLClassCommand(i);
        bindSlotTips(button);
        button.Sound.subscribe(playControlSound);
        button.Click.subscribe([this, i] { GLClassCommand_Click(i); });
    }
    for (int i = 0; i <= GLClassGrid.UBound(); ++i) {
        bindSlotTips(GLClassGrid(i));
        GLClassGrid(i).Click.subscribe([this, i] { GLClassGrid_Click(i); });
    }
    for (int i = 0; i <= GLClassSetting.UBound(); ++i) {
        ctrGraphicalLabelLite& button = GLClassSetting(i);
        bindSlotTips(button);
        button.Sound.subscribe(playControlSound);
        button.Click.subscribe([this, i] { GLClassSetting_Click(i); });
    }
    for (int i = 0; i <= GParamClass.UBound(); ++i) {
        // Selected is passed on by reference, so the handler can change the gauge's selection.
        GParamClass(i).GaugeClick.subscribe(
            [this, i](bool& Selected) { GParamClass_GaugeClick(i, Selected); });
        GParamClass(i).Sound.subscribe(playControlSound);
    }
    // MouseSelect and RowSelect pass only the row on; the column is ignored.
    GGClass.MouseSelect.subscribe([this](std::int16_t& Row, std::int16_t&) { GGClass_MouseSelect(Row); });
    GGClass.MouseLeave.subscribe([this] { GMSGClass.Text(context_.CTMP.GetClassTips()); });
    GGClass.RowSelect.subscribe([this](std::int16_t& Row, std::int16_t&) { GGClass_RowSelect(Row); });
    GGClass.Sound.subscribe(playControlSound);
}

// Slots and labels only redraw. Gauges, bars and the list are handed picClass's DC again at their
// current Left and Top, so a control that has moved takes the background under its new place.
void ClassScreen::RefreshBackground() {
    auto& background = context_.pictures.picClass.hDC();
    for (int s = 0; s <= GLClass.UBound(); ++s) {
        GLClass(s).Refresh();
        GLClassCopy(s).Refresh();
    }
    for (int i = 0; i <= GParamClass.UBound(); ++i) {
        for (GraphicalGraph* gauge : {&GParamClass(i), &GClassExp(i)})
            gauge->SetImage(background, static_cast<std::int16_t>(gauge->Left()),
                            static_cast<std::int16_t>(gauge->Top()));
    }
    for (auto* buttons : {&lblWeek, &lblNumber, &GLClasstoSchool, &GLClassCommand, &GLClassGrid,
                          &GLClassSetting, &GLClassData})
        for (int i = 0; i <= buttons->UBound(); ++i)
            (*buttons)(i).Refresh();
    GGClass.SetBackImage(background, static_cast<std::int16_t>(GGClass.Left()),
                         static_cast<std::int16_t>(GGClass.Top()));
    GMSGClass.Refresh();
    GLClassMenu.Refresh();
}

// Answers from the contract facade given at construction, with nothing cached.
bool ClassScreen::FacadeFacts::CheckContractTeacher(const std::string& teacher) const {
    return contracts_.CheckContractTeacher(teacher);
}

bool ClassScreen::FacadeFacts::CheckItem(const std::string& item) const {
    return items_.CheckItem(item);
}

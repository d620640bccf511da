/*
 * Builds the school screen's controls on picSchool. The constructor binds the control arrays by
 * name, makes every control a child of picSchool, restores any stored grid settings and wires the
 * grid's events. BuildSchoolScreen runs once at start-up. It loads the remaining array elements,
 * then places and captions each button from the school layout boxes and subscribes its click, tip
 * and sound handlers. Last it sets up the gauges, status view, grid and message box. The buttons,
 * grid and message box copy their backgrounds from picSchool at their own positions, so
 * picSchool's picture has to be drawn before they are placed.
 */
#include "app/screens/school/school_screen.h"

#include "app/screens/screen_controls.h"

#include "app/screens/ability_names.h"
#include "app/screens/school/school_captions.h"
#include "app/screens/school/school_layout.h"
#include "app/screens/screen_style.h"
#include "app/screens/status_view.h"

#include "grids/list_grid/grid_settings.h"
#include "platform/sound/mng_sound.h"
#include "state/facade/status_facade.h"
#include "students/abilities.h"

#include <memory>

namespace {

using screen_controls::first;
using screen_controls::playControlSound;

namespace captions = school_captions;
namespace places = school_layout;

} // namespace

// The arrays start from the first control with each name. The other elements are loaded in
// BuildSchoolScreen.
SchoolScreen::SchoolScreen(FormContext& context)
    : GLSchool(first<ctrGraphicalLabelLite>("GLSchool")), GLDate(first<ctrGraphicalLabelLite>("GLDate")),
      GLSystem(first<ctrGraphicalLabelLite>("GLSystem")),
      GLCommand(first<ctrGraphicalLabelLite>("GLCommand")), GParam(first<GraphicalGraph>("GParam")),
      GExp(first<GraphicalGraph>("GExp")), context_(context) {
    GVSchool.setName("GVSchool");
    GLSchoolMenu.setName("GLSchoolMenu");
    GLContract.setName("GLContract");
    GLReturnSchool.setName("GLReturnSchool");
    GGSchool.setName("GGSchool");
    GMSGSchool.setName("GMSGSchool");
    auto& picSchool = context_.pictures.picSchool;
    // Only element 0 of each array exists at this point, so these are the controls re-parented
    // here.
    for (host::ui::Control* control :
         {static_cast<host::ui::Control*>(&GVSchool), static_cast<host::ui::Control*>(&GLSchoolMenu),
          static_cast<host::ui::Control*>(&GLSchool(0)), static_cast<host::ui::Control*>(&GLDate(0)),
          static_cast<host::ui::Control*>(&GLSystem(0)), static_cast<host::ui::Control*>(&GLCommand(0)),
          static_cast<host::ui::Control*>(&GLContract), static_cast<host::ui::Control*>(&GLReturnSchool),
          static_cast<host::ui::Control*>(&GGSchool), static_cast<host::ui::Control*>(&GMSGSchool),
          static_cast<host::ui::Control*>(&GParam(0)), static_cast<host::ui::Control*>(&GExp(0))})
        control->setParent(&picSchool);
    // Settings are applied only when some were stored under the grid's name. Otherwise the grid
    // keeps its defaults.
    if (auto stored = storedGridSettings("GGSchool")) GGSchool.ReadProperties(*stored);
    GLReturnSchool.Click.subscribe([this] { GLReturnSchool_Click(); });
    GLReturnSchool.Sound.subscribe(playControlSound);
    GGSchool.Sound.subscribe(playControlSound);
    // The grid passes a row and a column, and the column is dropped.
    GGSchool.RowSelect.subscribe([this](std::int16_t& Row, std::int16_t&) { GGSchool_RowSelect(Row); });
    GGSchool.MouseSelect.subscribe([this](std::int16_t& Row, std::int16_t&) { GGSchool_MouseSelect(Row); });
    GGSchool.MouseLeave.subscribe([this] { GGSchool_MouseLeave(); });
    GGSchool.CheckRowChange.subscribe([this](std::int16_t& NewIndex) { GGSchool_CheckRowChange(NewIndex); });
}

// White captions on the washed buttons.
void SchoolScreen::placeButton(ctrGraphicalLabelLite& button, const screen_layout::Box& box,
                               std::string_view text, std::int16_t fontSize) {
    screen_controls::place(button, box);
    button.FontColor(style::kWhite);
    button.FontSize(fontSize);
    button.Text(std::string(text));
    // The button's background is copied from picSchool at the box's top-left, so it matches the
    // picture underneath it.
    button.BackImageCopy(context_.pictures.picSchool, static_cast<std::int16_t>(box.left),
                         static_cast<std::int16_t>(box.top));
}

void SchoolScreen::bindTips(ctrGraphicalLabelLite& button) {
    // The lambda holds a reference to the array element, so the tip always reads that button's
    // current caption.
    button.MouseMove.subscribe([this, &button](int&, int&, int&, int&) {
        GMSGSchool.Text(context_.status.GetMSGTips(button.Text()));
    });
    // On leave, the general prompt comes back.
    button.MouseLeave.subscribe([this] { GMSGSchool.Text(std::string(captions::kWhatToDo)); });
    button.Sound.subscribe(playControlSound);
}

void SchoolScreen::placeButtons(host::ui::ControlArray<ctrGraphicalLabelLite>& buttons, int count) {
    // Starts at 1 because element 0 already exists from the constructor, so the array ends with
    // count elements.
    for (int i = 1; i < count; ++i)
        buttons.Load(i);
}

void SchoolScreen::BuildSchoolScreen() {
    auto& picSchool = context_.pictures.picSchool;
    screen_controls::place(picSchool, screen_layout::kScreen);
    // The title picture is drawn and refreshed before any control copies its background from
    // picSchool.
    context_.images.SetImage(picSchool, "タイトル");
    picSchool.Refresh();
    screen_controls::place(context_.pictures.picClassImage, screen_layout::kScreen);

    placeButtons(GLSchool, static_cast<int>(captions::gSchoolMenu.size()));
    // A fixed five sub-command buttons. Their captions come from the list code later.
    placeButtons(GLCommand, 5);
    placeButtons(GLSystem, static_cast<int>(captions::gSystemCommands.size()));
    placeButtons(GLDate, static_cast<int>(captions::gDateCommands.size()));
    // One gauge and one bar are loaded per ability name. Element 0 already exists.
    for (int i = 1; i < static_cast<int>(gAbilityNames.size()); ++i) {
        GParam.Load(i);
        GExp.Load(i);
    }

    for (int i = 0; i <= GLSchool.UBound(); ++i) {
        ctrGraphicalLabelLite& button = GLSchool(i);
        placeButton(button, places::GLSchool.at(i), captions::gSchoolMenu[i]);
        button.setVisible(true);
        bindTips(button);
        button.Click.subscribe([this, i] { GLSchool_Click(i); });
    }
    for (int i = 0; i <= GLDate.UBound(); ++i) {
        ctrGraphicalLabelLite& button = GLDate(i);
        placeButton(button, places::GLDate.at(i), captions::gDateCommands[i]);
        button.setVisible(true);
        bindTips(button);
        button.Click.subscribe([this, i] { GLDate_Click(i); });
    }
    for (int i = 0; i <= GLSystem.UBound(); ++i) {
        ctrGraphicalLabelLite& button = GLSystem(i);
        placeButton(button, places::GLSystem.at(i), captions::gSystemCommands[i]);
        button.setVisible(true);
        bindTips(button);
    }
    // Button 3 shows the log and button 4 opens the team export.
    GLSystem(kLogButton).Click.subscribe([this] { GLSystemLog_Click(); });
    GLSystem(kTeamExportButton).Click.subscribe([this] { GLSystemTeamExport_Click(); });
    // Buttons 0 to 2 (save, load and settings) share the settings handler, which receives the
    // button's index.
    for (int i = kSaveButton; i <= kSettingButton; ++i)
        GLSystem(i).Click.subscribe([this, i] { GLSystemSetting_Click(i); });
    for (int i = 0; i <= GLCommand.UBound(); ++i) {
        ctrGraphicalLabelLite& button = GLCommand(i);
        // Sub-command buttons start hidden with no caption. The list code fills them per menu.
        placeButton(button, places::GLCommand.at(i), "");
        button.setVisible(false);
        button.MouseMove.subscribe([this, &button](int&, int&, int&, int&) {
            GMSGSchool.Text(context_.status.GetMSGTips(button.Text()));
        });
        // Unlike bindTips, leaving restores the school menu's own tip instead of the general
        // prompt.
        button.MouseLeave.subscribe([this] { GMSGSchool.Text(context_.status.GetSchoolMenuTips()); });
        button.Sound.subscribe(playControlSound);
        button.Click.subscribe([this, i] { GLCommand_Click(i); });
    }
    placeGauges();

    // The action button stays hidden until a list needs it.
    placeButton(GLContract, places::GLContract.at(0), "");
    GLContract.setVisible(false);
    GLContract.Sound.subscribe(playControlSound);
    GLContract.Click.subscribe([this] { GLContract_Click(); });
    GLContract.RightClick.subscribe([this] { GLContract_RightClick(); });
    placeButton(GLSchoolMenu, places::GLSchoolMenu.at(0), captions::kSchoolTitle.name(),
                style::kTitleFontSize);
    // The title button is disabled, so it takes no clicks.
    GLSchoolMenu.Enable(false);
    placeButton(GLReturnSchool, places::GLReturnSchool.at(0), captions::kBack, style::kTitleFontSize);
    // The back button is hidden until it is needed.
    GLReturnSchool.setVisible(false);

    placeStatusView();
    placeGrid();
    placeMessageBox();
}

void SchoolScreen::placeGauges() {
    auto& background = context_.pictures.picSchool.hDC();
    for (int i = 0; i <= GParam.UBound(); ++i) {
        const screen_layout::Box gaugeBox = places::GParam.at(i);
        GraphicalGraph& gauge = GParam(i);
        screen_controls::place(gauge, gaugeBox);
        gauge.FontSize(style::kTextFontSize);
        gauge.Translucent(false);
        gauge.TransTR(40);
        gauge.ProgressColor(style::kGaugeFill);
        gauge.ProgressTR(50);
        gauge.DrawValue(true);
        gauge.EnableMouseOver(true);
        gauge.EnableSelect(true);
        gauge.SelectedColor(1);
        gauge.SelectedSize(2);
        // Ability levels are numbered from 1 while gauges start at 0, so gauge 0 gets the maximum
        // of ability 1.
        gauge.Max(ability::maxLevel(i + 1));
        gauge.Text(std::string(gAbilityNames[static_cast<std::size_t>(i)]));
        gauge.SetImage(background, static_cast<std::int16_t>(gaugeBox.left),
                       static_cast<std::int16_t>(gaugeBox.top));
        gauge.setVisible(false);
        // Gauges report clicks with their index. The experience bars below get no click handler.
        gauge.GaugeClick.subscribe([this, i](bool& Selected) { GParam_GaugeClick(i, Selected); });
        gauge.Sound.subscribe(playControlSound);

        const screen_layout::Box barBox = places::GExp.at(i);
        GraphicalGraph& bar = GExp(i);
        screen_controls::place(bar, barBox);
        bar.FrameSize(0);
        bar.Translucent(false);
        bar.TransTR(40);
        bar.ProgressColor(style::kGaugeFill);
        bar.ProgressTR(50);
        // The bars show a percentage where the gauges show the value itself.
        bar.DrawPercent(true);
        bar.SetImage(background, static_cast<std::int16_t>(barBox.left),
                     static_cast<std::int16_t>(barBox.top));
        bar.setVisible(false);
    }
}

void SchoolScreen::placeStatusView() {
    status_view::placeStatusView(GVSchool, context_.pictures.picSchool);
}

void SchoolScreen::placeGrid() {
    const screen_layout::Box box = places::GGSchool.at(0);
    screen_controls::place(GGSchool, box);
    GGSchool.SetScrollBarImage(context_.images.GetImageHDC("スクロール"), false);
    GGSchool.SetBackImage(context_.pictures.picSchool.hDC(), static_cast<std::int16_t>(box.left),
                          static_cast<std::int16_t>(box.top));
    // The grid stays hidden until a list fills it.
    GGSchool.setVisible(false);
}

void SchoolScreen::placeMessageBox() {
    const screen_layout::Box box = places::GMSGSchool.at(0);
    screen_controls::place(GMSGSchool, box);
    GMSGSchool.FontColor(style::kWhite);
    GMSGSchool.FontSize(style::kTextFontSize);
    GMSGSchool.BackImageCopy(context_.pictures.picSchool.hDC(), static_cast<std::int16_t>(box.left),
                             static_cast<std::int16_t>(box.top));
    // The message box starts with the same prompt that bindTips restores on leave.
    GMSGSchool.Text(std::string(captions::kWhatToDo));
}

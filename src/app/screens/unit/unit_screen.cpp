/*
 * Builds, opens and closes the unit formation screen on picUnit, and keeps the grid, the number
 * buttons and the panel cells of the five slots in step. The constructor parents the controls to
 * picUnit; BuildUnitScreen runs once, loads the extra array elements, places and styles each
 * control, then binds events so that every element exists first. ShowUnitScreen resets the
 * selection and the panel, fills the member grid, draws the first line and enables what applies.
 * The selected slot and name live in the scratch state and are read and written only through
 * select, selectedSlot and selectedName. formedUnit reads the unit back from the data buttons'
 * captions.
 */
#include "app/screens/unit/unit_screen.h"

#include "app/screens/screen_controls.h"

#include "app/screens/screen_style.h"
#include "app/screens/unit/unit_captions.h"
#include "app/screens/unit/unit_layout.h"

#include "grids/list_grid/fill_grid_rows.h"
#include "grids/list_grid/grid_settings.h"
#include "platform/sound/mng_sound.h"
#include "state/facade/unit_facade.h"

#include <memory>

namespace {

using screen_controls::first;
using screen_controls::playControlSound;

namespace captions = unit_captions;
namespace places = unit_layout;

// Handed to fillGridRows as the grid's row count.
constexpr std::int16_t kGridRows = 11;
constexpr std::int16_t kRowHeight = screen_layout::kGridRowHeight;
constexpr std::int32_t kPanelFrameColour = 108;
// Member names sit in column 1; both the name lookup and the hover tip read this column.
constexpr std::int16_t kNameColumn = 1;
// There are 2 * kPresets load/save buttons; 0..4 are the ones RefreshUnitLoadButtons enables, and
// index % kPresets gives the preset, so buttons 2 and 7 both mean preset 2.
constexpr int kPresets = 5;

} // namespace

// Only element 0 of each array exists now, so only that element is put on picUnit here.
UnitScreen::UnitScreen(FormContext& context)
    : GLUnitLoadSave(first<ctrGraphicalLabelLite>("GLUnitLoadSave")),
      GLUnitNumber(first<ctrGraphicalLabelLite>("GLUnitNumber")),
      GLUnitData(first<ctrGraphicalLabelLite>("GLUnitData")),
      GLUnitCommand(first<ctrGraphicalLabelLite>("GLUnitCommand")), context_(context) {
    GLUnitMenu.setName("GLUnitMenu");
    GLUnitLine.setName("GLUnitLine");
    GLUnitLineData.setName("GLUnitLineData");
    GGUnit.setName("GGUnit");
    GPUnit.setName("GPUnit");
    GLUnitItem.setName("GLUnitItem");
    GLUnitItemData.setName("GLUnitItemData");
    GMSGUnit.setName("GMSGUnit");
    auto& picUnit = context_.pictures.picUnit;
    for (host::ui::Control* control :
         {static_cast<host::ui::Control*>(&GLUnitMenu), static_cast<host::ui::Control*>(&GLUnitLine),
          static_cast<host::ui::Control*>(&GLUnitLineData),
          static_cast<host::ui::Control*>(&GLUnitLoadSave(0)), static_cast<host::ui::Control*>(&GGUnit),
          static_cast<host::ui::Control*>(&GPUnit), static_cast<host::ui::Control*>(&GLUnitNumber(0)),
          static_cast<host::ui::Control*>(&GLUnitData(0)), static_cast<host::ui::Control*>(&GLUnitItem),
          static_cast<host::ui::Control*>(&GLUnitItemData), static_cast<host::ui::Control*>(&GMSGUnit),
          static_cast<host::ui::Control*>(&GLUnitCommand(0))})
        control->setParent(&picUnit);
    // Stored settings, when present, are applied before any layout in BuildUnitScreen.
    if (auto stored = storedGridSettings("GGUnit")) GGUnit.ReadProperties(*stored);
}

// White captions on the washed buttons.
void UnitScreen::placeButton(ctrGraphicalLabelLite& button, const screen_layout::Box& box,
                             const std::string& text) {
    // BackImageCopy takes picUnit's pixels under the box, so picUnit must already carry its image
    // when any button is placed.
    screen_controls::place(button, box);
    button.FontColor(style::kWhite);
    button.FontSize(style::kButtonFontSize);
    button.Text(text);
    button.BackImageCopy(context_.pictures.picUnit, static_cast<std::int16_t>(box.left),
                         static_cast<std::int16_t>(box.top));
    button.setVisible(true);
}

void UnitScreen::BuildUnitScreen(const std::function<void(std::int16_t)>& setGauge) {
    auto& picUnit = context_.pictures.picUnit;
    // Load(1) adds the second command button, and the loop adds slots 1..4 to the number and data
    // arrays, giving kSlots of each.
    GLUnitCommand.Load(1);
    for (int k = 1; k < kSlots; ++k) {
        GLUnitNumber.Load(k);
        GLUnitData.Load(k);
    }
    setGauge(61);
    // Elements 1..9 join element 0, making ten load/save buttons.
    for (int i = 1; i < 2 * kPresets; ++i)
        GLUnitLoadSave.Load(i);
    setGauge(62);
    screen_controls::place(picUnit, screen_layout::kScreen);
    // The image is set before any placeButton or back-image call below, since those copy picUnit's
    // pixels.
    context_.images.SetImage(picUnit, "編成");
    picUnit.Refresh();

    placeButton(GLUnitMenu, places::GLUnitMenu.at(0), "");
    GLUnitMenu.FontSize(style::kTitleFontSize);
    // Disabled, like the line caption and the data buttons, because it only displays text.
    GLUnitMenu.Enable(false);
    placeButton(GLUnitLine, places::GLUnitLine.at(0), std::string(captions::kChooseLine));
    placeButton(GLUnitLineData, places::GLUnitLineData.at(0), "");
    GLUnitLineData.Enable(false);
    setGauge(63);
    // UBound is the last index, so all ten buttons are placed and the gauge moves once, after the
    // fifth; gPresetButtons needs ten entries.
    for (int i = 0; i <= GLUnitLoadSave.UBound(); ++i) {
        placeButton(GLUnitLoadSave(i), places::GLUnitLoadSave.at(i),
                    std::string(captions::gPresetButtons[i]));
        if (i == kPresets - 1) setGauge(64);
    }
    setGauge(65);

    const screen_layout::Box grid = places::GGUnit.at(0);
    screen_controls::place(GGUnit, grid);
    GGUnit.MultiSelect(false);
    GGUnit.EnableSort(true);
    GGUnit.GridFontSize(style::kTextFontSize);
    GGUnit.HeaderFontSize(style::kTextFontSize);
    GGUnit.SetScrollBarImage(context_.images.GetImageHDC("スクロール"), false);
    // The grid's background is taken from picUnit at the grid's own top-left, so it blends with
    // the screen.
    GGUnit.SetBackImage(picUnit.hDC(), static_cast<std::int16_t>(grid.left),
                        static_cast<std::int16_t>(grid.top));
    // Stays hidden until fillMemberGrid shows it.
    GGUnit.setVisible(false);
    const screen_layout::Box panel = places::GPUnit.at(0);
    screen_controls::place(GPUnit, panel);
    GPUnit.FrameFLG(false);
    GPUnit.BorderFLG(false);
    GPUnit.SelectedColor(style::kGaugeFill);
    GPUnit.FrameColor(kPanelFrameColour);
    GPUnit.PanelTextColor(style::kGold);
    // 5 x 5 panels of 52 x 52, matching the size given by the layout.
    GPUnit.SetPanels(places::kPanelCells, places::kPanelCells, places::kCellSize, places::kCellSize);
    GPUnit.SetImage(picUnit.hDC(), static_cast<std::int16_t>(panel.left),
                    static_cast<std::int16_t>(panel.top));
    // Stays hidden until DrawLineCells shows it.
    GPUnit.setVisible(false);
    setGauge(66);

    for (int k = 0; k < kSlots; ++k) {
        // Number buttons read 1..5 for slots 0..4.
        placeButton(GLUnitNumber(k), places::GLUnitNumber.at(k), std::to_string(k + 1));
        // Lets highlightNumber show a slot's number button as selected.
        GLUnitNumber(k).SelectEnable(true);
        placeButton(GLUnitData(k), places::GLUnitData.at(k), "");
        GLUnitData(k).Enable(false);
    }
    placeButton(GLUnitItem, places::GLUnitItem.at(0), std::string(captions::kChooseItem));
    placeButton(GLUnitItemData, places::GLUnitItemData.at(0), "");
    GLUnitItemData.Enable(false);
    setGauge(67);

    const screen_layout::Box message = places::GMSGUnit.at(0);
    screen_controls::place(GMSGUnit, message);
    GMSGUnit.FontColor(style::kWhite);
    GMSGUnit.FontSize(style::kTextFontSize);
    GMSGUnit.BackImageCopy(picUnit.hDC(), static_cast<std::int16_t>(message.left),
                           static_cast<std::int16_t>(message.top));
    setGauge(68);
    // Covers both command buttons, so gCommands needs two entries.
    for (int i = 0; i <= GLUnitCommand.UBound(); ++i)
        placeButton(GLUnitCommand(i), places::GLUnitCommand.at(i), std::string(captions::gCommands[i]));
    // Bound last, so every loaded array element gets its handlers.
    bindEvents();
}

void UnitScreen::bindEvents() {
    for (ctrGraphicalLabelLite* button : {&GLUnitLine, &GLUnitItem})
        button->Sound.subscribe(playControlSound);
    GGUnit.Sound.subscribe(playControlSound);
    GLUnitLine.Click.subscribe([this] { GLUnitLine_Click(); });
    GLUnitItem.Click.subscribe([this] { GLUnitItem_Click(); });
    GLUnitItem.RightClick.subscribe([this] { GLUnitItem_RightClick(); });
    GLUnitItem.MouseMove.subscribe(
        [this](int&, int&, int&, int&) { GMSGUnit.Text(std::string(captions::kItemRemovalTip)); });
    GLUnitItem.MouseLeave.subscribe([this] { ShowUnitStatus(); });

    GGUnit.RowSelect.subscribe([this](std::int16_t& Row, std::int16_t&) { GGUnit_RowSelect(Row); });
    GGUnit.MouseSelect.subscribe([this](std::int16_t& Row, std::int16_t&) {
        const std::string name = GGUnit.GetData(Row, kNameColumn);
        // The hovered student's slot is looked up, so a placed student shows its slot's tip and
        // one not placed passes -1.
        ShowUnitMemberTips(slotOf(name), name);
    });
    GGUnit.MouseLeave.subscribe([this] { ShowUnitStatus(); });

    GPUnit.PanelClick.subscribe([this](std::int16_t& Row, std::int16_t& Col, bool& Selected) {
        GPUnit_PanelClick(Row, Col, Selected);
    });
    GPUnit.PanelHover.subscribe([this](std::int16_t& Row, std::int16_t& Col) {
        // GetUnitNumber maps the cell to the slot DrawLineCells recorded there; only a
        // non-negative slot shows a tip.
        const std::int16_t slot = context_.CTMP.GetUnitNumber(Col, Row);
        if (slot >= 0) ShowUnitMemberTips(slot, GLUnitData(slot).Text());
    });
    GPUnit.PanelLeave.subscribe([this] { ShowUnitStatus(); });

    for (int k = 0; k < kSlots; ++k) {
        ctrGraphicalLabelLite& number = GLUnitNumber(k);
        number.Sound.subscribe(playControlSound);
        // k is captured by value, so each button reports its own index.
        number.Click.subscribe([this, k] { GLUnitNumber_Click(k); });
        number.RightClick.subscribe([this, k] { GLUnitNumber_RightClick(k); });
        number.MouseMove.subscribe([this, k](int&, int&, int&, int&) {
            ShowUnitMemberTips(static_cast<std::int16_t>(k), GLUnitData(k).Text());
        });
        number.MouseLeave.subscribe([this] { ShowUnitStatus(); });
    }
    for (int i = 0; i <= GLUnitLoadSave.UBound(); ++i) {
        ctrGraphicalLabelLite& button = GLUnitLoadSave(i);
        button.Sound.subscribe(playControlSound);
        button.Click.subscribe([this, i] { GLUnitLoadSave_Click(i); });
        button.MouseMove.subscribe([this, i](int&, int&, int&, int&) {
            GMSGUnit.Text(
                context_.units.GetUnitLoadSaveTips(static_cast<std::int16_t>(i % kPresets),
                                                   context_.CTMP.GetDataSingle(scratch_key::kNeedPhysical)));
        });
        button.MouseLeave.subscribe([this] { ShowUnitStatus(); });
    }
    for (int i = 0; i <= GLUnitCommand.UBound(); ++i) {
        GLUnitCommand(i).Sound.subscribe(playControlSound);
        GLUnitCommand(i).Click.subscribe([this, i] { GLUnitCommand_Click(i); });
    }
}

void UnitScreen::ShowUnitScreen(std::int16_t NeedPhysical, const std::string& Mode) {
    auto& picUnit = context_.pictures.picUnit;
    const std::string line(captions::kFirstLine);
    GMSGUnit.setVisible(false);
    GPUnit.setVisible(false);
    // The screen is activated first and then disabled until the line and its captions are in
    // place.
    context_.screens.ActivateScreen(picUnit);
    // Input that flows while the list fills finds the screen closed: its line is not set yet.
    picUnit.setEnabled(false);
    // Runs before the refill, so the grid row of the student selected at the last opening is
    // unmarked while the old rows still stand.
    ResetUnitMembers();

    fillMemberGrid(NeedPhysical);
    for (int k = 0; k < kSlots; ++k)
        GLUnitData(k).Text("");
    GLUnitItemData.Text("");
    // Draws the first line's cells, records their slots and makes the panel visible.
    DrawLineCells(line);
    RefreshUnitLoadButtons();
    // Enabled only when the facade accepts the quest name held in the scratch state.
    GLUnitItem.Enable(context_.units.CheckBattleItem(context_.CTMP.GetDataSingle(scratch_key::kQuestName)));

    GLUnitLineData.Text(line);
    GLUnitMenu.Text(Mode);
    // Command 1 starts each opening disabled.
    GLUnitCommand(1).Enable(false);
    GMSGUnit.Text(std::string(captions::kChooseMembers));
    GMSGUnit.setVisible(true);
    picUnit.setEnabled(true);
}

// The students who may join; an empty list shows the header alone.
void UnitScreen::fillMemberGrid(std::int16_t NeedPhysical) {
    GGUnit.setVisible(false);
    context_.DoEvents();
    const auto rows = context_.units.GetEnableUnitMember(NeedPhysical);
    // NeedPhysical is kept so the load/save tips use the same minimum as the list.
    context_.CTMP.SetDataSingle(scratch_key::kNeedPhysical, NeedPhysical);
    const std::string set(captions::kMemberColumns);
    fillGridRows(GGUnit, set, kGridRows, kRowHeight, rows);
    GGUnit.Paint(-1, 0);
    GGUnit.setVisible(true);
}

void UnitScreen::CloseUnitScreen() {
    // Command button 1 is the one whose hover is dropped.
    closeScreen(1);
}

// The selection, the panel and the grid stay until the next opening.
void UnitScreen::closeScreen(int pressed) {
    for (int k = 0; k < kSlots; ++k)
        GLUnitData(k).Text("");
    GLUnitItemData.Text("");
    // picUnit is disabled before the school screen is activated, so no input reaches it during the
    // switch.
    context_.pictures.picUnit.setEnabled(false);
    context_.screens.ActivateScreen(context_.pictures.picSchool);
    GLUnitCommand(pressed).MouseLeave();
}

// Panel rows and columns count from 1; a position stands on the panel
// column of its own column number.
void UnitScreen::DrawLineCells(const std::string& LineName) {
    const clsImages& images = context_.images;
    for (const clsLineData* position : context_.units.GetLineData(LineName)) {
        const std::int16_t row = position->YPosition();
        const std::int16_t col = position->XPosition();
        GPUnit.SetPanelEnabled(row, col, true);
        // The cell image and its mask share a name; the mask's name has "mask" appended.
        const std::string picture = position->Image() + "左";
        GPUnit.SetPanelImage(row, col, &images.GetImageHDC(picture), &images.GetImageHDC(picture + "mask"));
        // Positions count from 1 and slots from 0: position 3 is stored as slot 2 at (col, row),
        // which GetUnitNumber and GetUnitXPos/GetUnitYPos read back.
        context_.CTMP.SetUnitPos(col, row, static_cast<std::int16_t>(position->LineNumber() - 1));
    }
    // Painted once, after every cell is set.
    GPUnit.Paint();
    GPUnit.setVisible(true);
}

void UnitScreen::ResetUnitMembers() {
    for (int k = 0; k < kSlots; ++k)
        GLUnitNumber(k).Selected(false);
    // Must run before select clears the name, because the stored name picks the grid row to
    // unmark.
    SetUnitGridCheck(selectedName(), false);
    // All 25 cells, rows and columns 1..5, are disabled, emptied and unselected.
    for (std::int16_t row = 1; row <= places::kPanelCells; ++row) {
        for (std::int16_t col = 1; col <= places::kPanelCells; ++col) {
            GPUnit.SetPanelEnabled(row, col, false);
            GPUnit.SetPanelImage(row, col, nullptr, nullptr);
            GPUnit.PanelSelect(row, col, false);
        }
    }
    // Slot -1 with an empty name means nothing is selected.
    select(-1, "");
}

void UnitScreen::SetUnitGridCheck(const std::string& name, bool marked) {
    // With no selected name, the call does nothing.
    if (name.empty()) return;
    // The bound is inclusive, and only the first matching row changes.
    for (std::int16_t r = 0; r <= GGUnit.Rows(); ++r) {
        if (GGUnit.GetData(r, kNameColumn) != name) continue;
        GGUnit.Checked(r, marked);
        return;
    }
}

void UnitScreen::RefreshUnitLoadButtons() {
    for (int k = 0; k < kPresets; ++k)
        GLUnitLoadSave(k).Enable(context_.units.GetCheckLoadData(static_cast<std::int16_t>(k)));
}

clsUnitData UnitScreen::formedUnit() const {
    clsUnitData unit;
    unit.LineName(GLUnitLineData.Text());
    for (int k = 0; k < kSlots; ++k)
        if (!GLUnitData(k).Text().empty()) unit.Lines(static_cast<std::int16_t>(k + 1), GLUnitData(k).Text());
    unit.ItemName(GLUnitItemData.Text());
    return unit;
}

// The first slot that holds the student, or -1.
std::int16_t UnitScreen::slotOf(const std::string& name) const {
    for (int k = 0; k < kSlots; ++k)
        if (GLUnitData(k).Text() == name) return static_cast<std::int16_t>(k);
    return -1;
}

std::int16_t UnitScreen::selectedSlot() const {
    // Reads -1 after ResetUnitMembers.
    return context_.CTMP.GetDataSingle(scratch_key::kSelectedSlot);
}

std::string UnitScreen::selectedName() const {
    return context_.CTMP.GetDataSingle(scratch_key::kSelectedName);
}

void UnitScreen::select(std::int16_t slot, const std::string& name) {
    context_.CTMP.SetDataSingle(scratch_key::kSelectedName, name);
    // Name and slot are always written together, so the two keys stay in step.
    context_.CTMP.SetDataSingle(scratch_key::kSelectedSlot, slot);
}

void UnitScreen::highlightCell(std::int16_t slot, bool selected) {
    // The cell comes from the positions DrawLineCells recorded: the Y position is the row and the
    // X position is the column.
    GPUnit.PanelSelect(context_.CTMP.GetUnitYPos(slot), context_.CTMP.GetUnitXPos(slot), selected);
}

void UnitScreen::highlightNumber(std::int16_t slot, bool selected) {
    GLUnitNumber(slot).Selected(selected);
}

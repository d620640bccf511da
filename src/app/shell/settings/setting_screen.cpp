/*
 * Builds and drives the settings screen on picSetting. The constructor binds the single controls
 * and the control arrays, parents them hidden to picSetting, restores stored grid settings and
 * wires the click, row and sound handlers. BuildSettingScreen must run afterwards. It places the
 * picture, loads the extra array elements, places buttons and the grid, and lays out the six
 * setting rows, reporting progress through setGauge. Rows below kSliders carry a slider with end
 * labels, and the others a clickable toggle caption. showRows shows or hides them.
 */
#include "app/shell/settings/setting_screen.h"

#include "app/screens/screen_controls.h"
#include "app/screens/screen_style.h"
#include "app/shell/settings/setting_layout.h"

#include "grids/list_grid/grid_settings.h"

#include <array>
#include <initializer_list>

namespace {

using screen_controls::first;
using screen_controls::playControlSound;

// Row geometry. Slider row i sits at 120 + 60 × i (120, 180, 240, 300). Toggle rows start at 360,
// 60 apart. Sliders sit 30 pixels below their caption.
constexpr int kRowHeight = 20;
constexpr int kRowPitch = 60;
constexpr int kFirstRowTop = 120;
constexpr int kFirstToggleTop = 360;

// A row's caption and its slider's end labels. Toggle rows have empty end labels, since they get
// no slider.
struct RowTexts {
    const char* caption;
    const char* left;
    const char* right;
};

// Indexed by row number, with exactly kRows entries so every row has texts.
constexpr std::array<RowTexts, SettingScreen::kRows> kRowTexts = {{
    {"BGM音量", "小", "大"},
    {"SE音量", "小", "大"},
    {"戦闘表示速度", "早", "遅"},
    {"表示速度", "早", "遅"},
    {"他学園同士の戦い", "", ""},
    {"所有株価の報告", "", ""},
}};

// The speeds run from 1 to 20 in steps of 1 and 2.
constexpr std::int32_t kSpeedMax = 20;
constexpr std::int32_t kSpeedMin = 1;
constexpr std::int32_t kSpeedLargeStep = 2;

} // namespace

// The control arrays are bound through screen_controls::first by their names. The single controls
// get their names in the loop below.
SettingScreen::SettingScreen(FormContext& context, std::function<void()> quit)
    : GLSettingData(first<ctrGraphicalLabelLite>("GLSettingData")),
      lblSettingMSG(first<ctrGraphicalLabelLite>("lblSettingMSG")),
      lblSettingL(first<host::ui::Label>("lblSettingL")), GSSetting(first<ctrGraphicalSlider>("GSSetting")),
      lblSettingR(first<host::ui::Label>("lblSettingR")), context_(context), quit_(std::move(quit)) {
    auto& picSetting = context_.pictures.picSetting;
    const std::initializer_list<std::pair<host::ui::Control*, const char*>> named = {
        {&GLSettingMenu, "GLSettingMenu"},
        {&GGSetting, "GGSetting"},
        {&GLSettingReturnSchool, "GLSettingReturnSchool"},
        {&GLSettinggotoTitle, "GLSettinggotoTitle"},
        {&GLSettingEND, "GLSettingEND"},
        {&GLSettingPlay, "GLSettingPlay"},
        {&GLSettingSL, "GLSettingSL"},
        {&GLSettingData(0), nullptr},
        {&lblSettingMSG(0), nullptr},
        {&lblSettingL(0), nullptr},
        {&GSSetting(0), nullptr},
        {&lblSettingR(0), nullptr},
    };
    // Array elements carry a null name and keep their own. Every control starts hidden, and the
    // build and show steps make them visible.
    for (auto [control, name] : named) {
        if (name) control->setName(name);
        control->setParent(&picSetting);
        control->setVisible(false);
    }
    // Stored grid settings are applied only when some exist. Otherwise the grid keeps its
    // defaults.
    if (auto stored = storedGridSettings("GGSetting")) GGSetting.ReadProperties(*stored);

    // RowSelect's second argument is ignored; only the row is passed on.
    GGSetting.RowSelect.subscribe([this](std::int16_t& Row, std::int16_t&) { GGSetting_RowSelect(Row); });
    GGSetting.Sound.subscribe(playControlSound);
    GLSettingReturnSchool.Click.subscribe([this] { GLSettingReturnSchool_Click(); });
    GLSettinggotoTitle.Click.subscribe([this] { GLSettinggotoTitle_Click(); });
    GLSettingEND.Click.subscribe([this] { GLSettingEND_Click(); });
    GLSettingPlay.Click.subscribe([this] { GLSettingPlay_Click(); });
    GLSettingSL.Click.subscribe([this] { GLSettingSL_Click(); });
    for (ctrGraphicalLabelLite* button : {&GLSettingSL, &GLSettinggotoTitle, &GLSettingEND})
        button->Sound.subscribe(playControlSound);
}

void SettingScreen::placeButton(ctrGraphicalLabelLite& button, const screen_layout::Box& box,
                                const std::string& text) {
    screen_controls::place(button, box);
    // White captions over the title picture.
    button.FontColor(style::kWhite);
    button.Text(text);
    // The button's background is copied from picSetting at the button's own position, so it blends
    // with the picture behind it.
    button.BackImageCopy(context_.pictures.picSetting, static_cast<std::int16_t>(box.left),
                         static_cast<std::int16_t>(box.top));
}

void SettingScreen::placeLabel(host::ui::Label& label, int left, int top, int width,
                               const std::string& text) {
    label.Move(left, top, width, kRowHeight);
    label.setForeColor(host::gdi::kWhite);
    label.setFont({.name = style::kLabelFace, .size = style::kTextFontSize});
    label.setCaption(text);
}

void SettingScreen::placeSlider(ctrGraphicalSlider& slider, int top) {
    const clsImages& images = context_.images;
    slider.Move(130, top, 300, kRowHeight);
    slider.UpDown(true);
    slider.SliderImage(&images.GetImageHDC("スクロール"));
    slider.SliderWidth(15);
    slider.SetUpDownImage(&images.GetImageHDC("スライダー左右"), &images.GetImageHDC("スライダー左右mask"),
                          40);
    // The slider's background is copied from picSetting at its left of 130 and its row's top.
    slider.BackImageCopy(context_.pictures.picSetting.hDC(), 130, top);
}

void SettingScreen::BuildSettingScreen(const std::function<void(std::int16_t)>& setGauge) {
    auto& picSetting = context_.pictures.picSetting;
    screen_controls::place(picSetting, screen_layout::kScreen);
    // The screen is placed and painted but left disabled.
    picSetting.setEnabled(false);
    context_.images.SetImage(picSetting, "タイトル");
    picSetting.Refresh();

    // Element 0 of each array already exists. Elements 1 to kSliders − 1 are loaded for all five
    // arrays, and the toggle rows load only caption and value labels. Indexing an element never
    // loaded would fail, which is why showRows skips those.
    for (int i = 1; i < kSliders; ++i) {
        lblSettingR.Load(i);
        lblSettingL.Load(i);
        GLSettingData.Load(i);
        lblSettingMSG.Load(i);
        GSSetting.Load(i);
    }
    for (int i = kSliders; i < kRows; ++i) {
        GLSettingData.Load(i);
        lblSettingMSG.Load(i);
    }
    // Progress reports rise in steps: 72 here, 75 after the buttons, 78 after the rows.
    setGauge(72);

    placeButton(GLSettingMenu, setting_layout::GLSettingMenu.at(0), "");
    // Serves as a heading: an empty caption, disabled so it takes no clicks, and visible from the
    // start.
    GLSettingMenu.Enable(false);
    GLSettingMenu.setVisible(true);
    const screen_layout::Box grid = setting_layout::GGSetting.at(0);
    screen_controls::place(GGSetting, grid);
    GGSetting.MultiSelect(false);
    GGSetting.EnableSort(false);
    GGSetting.headerVisible(true);
    GGSetting.SetScrollBarImage(context_.images.GetImageHDC("スクロール"), false);
    GGSetting.SetBackImage(picSetting.hDC(), static_cast<std::int16_t>(grid.left),
                           static_cast<std::int16_t>(grid.top));
    placeButton(GLSettingReturnSchool, setting_layout::GLSettingReturnSchool.at(0), "学園に戻る");
    placeButton(GLSettinggotoTitle, setting_layout::GLSettinggotoTitle.at(0), "タイトルに戻る");
    GLSettinggotoTitle.setVisible(true);
    placeButton(GLSettingEND, setting_layout::GLSettingEND.at(0), "終了する");
    placeButton(GLSettingPlay, setting_layout::GLSettingPlay.at(0), "♪");
    placeButton(GLSettingSL, setting_layout::GLSettingSL.at(0), "");
    setGauge(75);

    placeRows();
    setGauge(78);
}

// Rows 0 to 3 hold a slider, rows 4 and 5 a toggle clicked on its caption.
void SettingScreen::placeRows() {
    for (int i = 0; i < kRows; ++i) {
        const bool slider = i < kSliders;
        const int top = slider ? kFirstRowTop + kRowPitch * i : kFirstToggleTop + kRowPitch * (i - kSliders);
        placeButton(GLSettingData(i), {100, top, 170, kRowHeight},
                    kRowTexts[static_cast<std::size_t>(i)].caption);
        // Slider rows' captions are disabled because the slider takes the input. Toggle captions
        // stay enabled because the click is the toggle.
        GLSettingData(i).Enable(!slider);
        placeButton(lblSettingMSG(i), {300, top, slider ? 80 : 100, kRowHeight}, "");
        lblSettingMSG(i).Enable(false);
        // The longest value text, "高速化しない", fits its 100 pixels.
        lblSettingMSG(i).FontSize(style::kSmallFontSize);
        if (!slider) {
            // i is captured by value, so each caption's click reports its own row.
            GLSettingData(i).Click.subscribe([this, i] { GLSettingData_Click(i); });
            continue;
        }
        placeLabel(lblSettingL(i), 110, top + 30, 20, kRowTexts[static_cast<std::size_t>(i)].left);
        placeLabel(lblSettingR(i), 440, top + 30, 20, kRowTexts[static_cast<std::size_t>(i)].right);
        placeSlider(GSSetting(i), top + 30);
        GSSetting(i).ValueChange.subscribe(
            [this, i](std::int32_t& Value, bool&) { GSSetting_ValueChange(i, Value); });
    }
    // Only rows 2 and 3, the speeds, get the 1 to 20 range with a large step of 2. Rows 0 and 1
    // keep the slider's own range.
    for (int i = 2; i < kSliders; ++i) {
        GSSetting(i).Max(kSpeedMax);
        GSSetting(i).Mix(kSpeedMin);
        GSSetting(i).LargeChange(kSpeedLargeStep);
    }
}

void SettingScreen::showRows(bool visible) {
    for (int i = 0; i < kRows; ++i) {
        GLSettingData(i).setVisible(visible);
        lblSettingMSG(i).setVisible(visible);
        // Toggle rows have no loaded end labels or slider, so they stop after the caption and
        // value label.
        if (i >= kSliders) continue;
        lblSettingL(i).setVisible(visible);
        lblSettingR(i).setVisible(visible);
        GSSetting(i).setVisible(visible);
    }
}

void SettingScreen::GLSettingReturnSchool_Click() {
    auto& pictures = context_.pictures;
    // The settings picture is disabled before the school screen is activated. MouseLeave then
    // clears the clicked button's hover look.
    pictures.picSetting.setEnabled(false);
    context_.screens.ActivateScreen(pictures.picSchool);
    context_.screens.ShowSchoolMenu(false);
    GLSettingReturnSchool.MouseLeave();
}

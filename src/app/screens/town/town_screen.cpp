/*
 * Lays out the town screen on picCity and runs its place menu. The constructor names the controls,
 * parents them to picCity and subscribes their events. GLBuy, GLSell and GLMultipurpose route
 * through press, so their effect depends on the current place. BuildTownScreen runs once to load
 * and place every control, reporting progress through setGauge. ShowTownScreen returns to the
 * place menu. Clicking a place button stores its menu key in the status facade and then calls
 * EnterTownPlace. The index kBackToSchool instead hands control to the school screen.
 */
#include "app/screens/town/town_screen.h"

#include "app/screens/screen_controls.h"

#include "app/screens/screen_style.h"
#include "app/screens/status_view.h"
#include "app/screens/town/town_captions.h"
#include "app/screens/town/town_layout.h"

#include "grids/flag_scope.h"
#include "grids/list_grid/grid_settings.h"
#include "platform/sound/mng_sound.h"
#include "state/facade/status_facade.h"

#include <initializer_list>
#include <memory>
#include <optional>

namespace {

using screen_controls::first;
using screen_controls::playControlSound;

namespace captions = town_captions;
namespace places = town_layout;

// This GLShop index leaves the town for the school menu instead of naming a place.
constexpr int kBackToSchool = 6;

} // namespace

// Only element 0 of GLShop exists at this point. BuildTownScreen loads the rest.
TownScreen::TownScreen(FormContext& context)
    : GLShop(first<ctrGraphicalLabelLite>("GLShop")), context_(context) {
    GVCity.setName("GVCity");
    GLCityMenu.setName("GLCityMenu");
    GLReturnCity.setName("GLReturnCity");
    GLBuy.setName("GLBuy");
    GLSell.setName("GLSell");
    GLMultipurpose.setName("GLMultipurpose");
    GGShop.setName("GGShop");
    GMSGCity.setName("GMSGCity");
    auto& picCity = context_.pictures.picCity;
    // GLShop(0) is the only place button that can be parented here. Buttons loaded later are not
    // in this list.
    for (host::ui::Control* control :
         std::initializer_list<host::ui::Control*>{&GVCity, &GLCityMenu, &GLShop(0), &GLReturnCity, &GLBuy,
                                                   &GLSell, &GLMultipurpose, &GGShop, &GMSGCity})
        control->setParent(&picCity);
    // Saved grid properties are applied when any are stored under "GGShop".
    if (auto stored = storedGridSettings("GGShop")) GGShop.ReadProperties(*stored);

    GLReturnCity.Click.subscribe([this] { GLReturnCity_Click(); });
    GLReturnCity.MouseMove.subscribe([this](int&, int&, int&, int&) { tip(captions::kBackToPlaces); });
    GLReturnCity.MouseLeave.subscribe([this] { tip(captions::kWelcome); });
    // The subscription happens once, but the handler is looked up at click time, so the same
    // button buys shares, items or recipes depending on the menu.
    GLBuy.Click.subscribe([this] { press(&TownPlace::buy); });
    GLSell.Click.subscribe([this] { press(&TownPlace::sell); });
    GLMultipurpose.Click.subscribe([this] { press(&TownPlace::action); });
    for (ctrGraphicalLabelLite* button : {&GLReturnCity, &GLBuy, &GLSell, &GLMultipurpose})
        button->Sound.subscribe(playControlSound);

    // A checked row calls the place's rowMarked. A change of checked row is stored in scratch.
    GGShop.RowSelect.subscribe([this](std::int16_t& Row, std::int16_t&) { GGShop_RowSelect(Row); });
    GGShop.MouseSelect.subscribe([this](std::int16_t& Row, std::int16_t&) { GGShop_MouseSelect(Row); });
    GGShop.MouseLeave.subscribe([this] { tip(captions::kWelcome); });
    GGShop.CheckRowChange.subscribe([this](std::int16_t& NewRow) { GGShop_CheckRowChange(NewRow); });
    GGShop.Sound.subscribe(playControlSound);
}

void TownScreen::tip(std::string_view text) {
    GMSGCity.Text(std::string(text));
}

void TownScreen::placeButton(ctrGraphicalLabelLite& button, const screen_layout::Box& box,
                             std::string_view text, std::int32_t fontColour) {
    screen_controls::place(button, box);
    button.FontColor(fontColour);
    button.FontSize(style::kButtonFontSize);
    button.Text(std::string(text));
    // The background is copied from picCity at the box's corner, so the button blends with the
    // picture beneath it.
    button.BackImageCopy(context_.pictures.picCity, static_cast<std::int16_t>(box.left),
                         static_cast<std::int16_t>(box.top));
}

void TownScreen::BuildTownScreen(const std::function<void(std::int16_t)>& setGauge) {
    auto& picCity = context_.pictures.picCity;
    screen_controls::place(picCity, screen_layout::kScreen);
    context_.images.SetImage(picCity, "町");
    picCity.Refresh();

    // Loads indices 1 to size-1, so together with element 0 there is one button per caption. With
    // seven captions, indices run 0 to 6, which includes kBackToSchool.
    for (int i = 1; i < static_cast<int>(captions::gPlaces.size()); ++i)
        GLShop.Load(i);
    // Gauge values 22, 24, 26 and 28 mark this function's share of the loading progress.
    setGauge(22);
    for (int i = 0; i <= GLShop.UBound(); ++i) {
        ctrGraphicalLabelLite& button = GLShop(i);
        placeButton(button, places::GLShop.at(i), captions::gPlaces[i], style::kWhite);
        button.setVisible(true);
        // Each button captures its own index by value, so GLShop_Click learns which button was
        // pressed.
        button.Click.subscribe([this, i] { GLShop_Click(i); });
        button.MouseMove.subscribe(
            [this, &button](int&, int&, int&, int&) { tip(context_.status.GetMSGTips(button.Text())); });
        button.MouseLeave.subscribe([this] { tip(captions::kWhereTo); });
        button.Sound.subscribe(playControlSound);
    }

    setGauge(24);
    placeButton(GLCityMenu, places::GLCityMenu.at(0), captions::kTown, style::kWhite);
    GLCityMenu.FontSize(style::kTitleFontSize);
    GLCityMenu.Enable(false);

    const screen_layout::Box message = places::GMSGCity.at(0);
    screen_controls::place(GMSGCity, message);
    GMSGCity.FontColor(style::kWhite);
    GMSGCity.FontSize(style::kTextFontSize);
    // The message box copies its background through picCity's device context, at the box's corner.
    GMSGCity.BackImageCopy(picCity.hDC(), static_cast<std::int16_t>(message.left),
                           static_cast<std::int16_t>(message.top));
    tip(captions::kLeavingTown);

    placeButton(GLReturnCity, places::GLReturnCity.at(0), captions::kBackToTown, style::kGold);
    // The return button and the action buttons stay hidden until a place is entered.
    GLReturnCity.setVisible(false);
    setGauge(26);
    placeButton(GLBuy, places::GLBuy.at(0), mode_word::kBuy, style::kGold);
    placeButton(GLSell, places::GLSell.at(0), mode_word::kSell, style::kGold);
    // GLMultipurpose has no caption until EnterTownPlace sets the place's list caption.
    placeButton(GLMultipurpose, places::GLMultipurpose.at(0), "", style::kGold);
    for (ctrGraphicalLabelLite* button : {&GLBuy, &GLSell, &GLMultipurpose})
        button->setVisible(false);
    setGauge(28);

    const screen_layout::Box grid = places::GGShop.at(0);
    screen_controls::place(GGShop, grid);
    GGShop.SetScrollBarImage(context_.images.GetImageHDC("スクロール"), false);
    GGShop.SetBackImage(picCity.hDC(), static_cast<std::int16_t>(grid.left),
                        static_cast<std::int16_t>(grid.top));
    // The grid stays hidden until a fill finds rows.
    GGShop.setVisible(false);

    status_view::placeStatusView(GVCity, picCity);
}

void TownScreen::ShowTownScreen() {
    auto& picCity = context_.pictures.picCity;
    context_.images.SetImage(picCity, "町");
    GLBuy.setVisible(false);
    GLSell.setVisible(false);
    GLReturnCity.setVisible(false);
    GLReturnCity.MouseLeave();
    GGShop.setVisible(false);
    // Clearing the caption leaves no list key behind from the last place.
    GLMultipurpose.Text("");
    GLMultipurpose.setVisible(false);
    for (int i = 0; i <= GLShop.UBound(); ++i)
        GLShop(i).setVisible(true);
    tip(captions::kWhereTo);
    GMSGCity.Refresh();
    GLCityMenu.Text(std::string(captions::kTown));
    GLCityMenu.Refresh();
    GVCity.RePaint();
    picCity.Refresh();
}

void TownScreen::RefreshStatusView() {
    status_view::showStatus(GVCity, context_.status);
}

// Clicks are ignored while a place is being entered.
void TownScreen::GLShop_Click(int Index) {
    if (placeEntering_) return;
    if (Index == kBackToSchool) {
        // Going back to school swaps which picture is enabled, brings picSchool to the front and
        // plays the sound named by the status facade. The menu key is left unchanged.
        context_.pictures.picCity.setEnabled(false);
        context_.pictures.picSchool.setEnabled(true);
        context_.screens.ShowSchoolMenu(false);
        context_.pictures.picSchool.ZOrder(0);
        GLShop(Index).MouseLeave();
        MngSound().SoundPlay(context_.status.GetSoundName());
        return;
    }
    const FlagScope entering(placeEntering_);
    // The button's caption is mapped to a menu key. Text that names no key returns without
    // changing the menu.
    const std::optional<MenuKey> place = menuKeyNamed(GLShop(Index).Text());
    if (!place) return;
    // SetMenu must come before EnterTownPlace, which finds its place through currentPlace() and so
    // through this menu.
    context_.status.SetMenu(*place);
    GLShop(Index).MouseLeave();
    EnterTownPlace();
}

void TownScreen::GLReturnCity_Click() {
    ShowTownScreen();
}

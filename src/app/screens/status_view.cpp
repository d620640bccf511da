/*
 * Builds and updates the status panel shared by the school and town screens. placeStatusView
 * styles the view, places it at the panel's box and adds five named cells with sample texts.
 * showStatus then rewrites each cell by name from the status facade and repaints. placeStatusView
 * must run first, because the cell names are used by showStatus.
 */
#include "app/screens/status_view.h"

#include "app/screens/screen_controls.h"
#include "app/screens/screen_style.h"
#include "state/facade/status_facade.h"

#include <string>

namespace status_view {

void placeStatusView(ctrGraphicalViewVer2& view, host::ui::PictureBox& screen) {
    view.TextColor(style::kWhite);
    view.FrameColor(style::kGold);
    view.TransColor(4);
    view.TR(50);
    view.Frame(true);
    view.Translucent(true);
    view.FontSize(style::kPanelFontSize);
    view.FontBold(false);
    screen_controls::place(view, screen_layout::kStatusView);
    view.HeaderHeight(1, 30);
    // Each cell's name is the key that showStatus later passes to Text; the texts here are only
    // the starting contents.
    view.AddHeader(1, 1, 2, 240, "date", "王国暦1999年4月1日(日)");
    view.AddHeader(1, 2, 3, 150, "money", "資金99999100∈");
    view.AddHeader(1, 3, 3, 110, "point", "99910王国pt");
    view.AddHeader(1, 4, 2, 70, "rank", "Gランク");
    view.AddHeader(1, 5, 1, 220, "construct", "建設:トレーニング室(120)");
    // The back image is taken from the screen picture's device context at the panel's own left and
    // top.
    view.SetBackImage(screen.hDC(), static_cast<std::int16_t>(screen_layout::kStatusView.left),
                      static_cast<std::int16_t>(screen_layout::kStatusView.top));
    view.RePaint();
}

void showStatus(ctrGraphicalViewVer2& view, const StatusFacade& status) {
    const clsDateDetails d = status.GetDate();
    // Year, month and day are written as plain decimal numbers, followed by the weekday text in
    // brackets.
    view.Text("date", "王国暦" + std::to_string(d.Year) + "年" + std::to_string(d.Month) + "月" +
                          std::to_string(d.Day) + "日(" + d.DayofWeek + ")");
    // std::to_string writes the money with no digit grouping, followed by the currency sign.
    view.Text("money", "資金" + std::to_string(status.GetMoney()) + "∈");
    view.Text("point", std::to_string(status.GetKingdomPoint()) + "王国pt");
    view.Text("construct", status.GetConstruct());
    view.Text("rank", status.GetRank() + "ランク");
    view.RePaint();
}

} // namespace status_view

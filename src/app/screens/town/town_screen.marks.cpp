/*
 * Handles a GGShop row checked or unchecked at each town place. Each handler decides which action
 * buttons the row allows. When a trade is possible, it stores in CTMP the row, the name and the
 * prices or counts that the later prompts and dialogs read. Values are read from grid cells as
 * text and converted with CInt or CLng. An unchecked row hides the buttons and leaves the scratch
 * values as they were.
 */
#include "app/screens/town/town_screen.h"

#include "app/screens/town/town_captions.h"
#include "app/shell/dialog/message_types.h"

#include "state/facade/item_facade.h"
#include "state/facade/status_facade.h"

#include "host/runtime/convert.h"

namespace {

namespace captions = town_captions;

using host::runtime::CInt;
using host::runtime::CLng;

// The price and count columns of the lists; the tickets held.
constexpr std::int16_t kPriceColumn = 2;
// kCountColumn holds the shares held in the market and the units left in the shops. The ticket
// list keeps its held count in column 2.
constexpr std::int16_t kCountColumn = 3;
constexpr std::int16_t kTicketsHeldColumn = 2;

} // namespace

// A company's shares can be sold when some are held and bought when the
// money pays for one.
void TownScreen::markCompany(std::int16_t Row, bool marked, const std::string& name) {
    clsTMPData& CTMP = context_.CTMP;
    // The sell check reads the row even when nothing is marked, but canSell is false whenever
    // marked is false.
    const bool canSell = marked && CInt(GGShop.GetData(Row, kCountColumn)) > 0;
    const bool canBuy = marked && context_.status.IsEnoughMoney(name);
    GLSell.setVisible(canSell);
    GLBuy.setVisible(canBuy);
    // When neither trade is allowed, the last company's scratch values are kept.
    if (!canSell && !canBuy) return;
    CTMP.SetDataSingle(scratch_key::kCompany, name);
    // The row is stored under kCompanyRow, which the shares Cancel handler reads.
    CTMP.SetDataSingle(scratch_key::kCompanyRow, Row);
    CTMP.SetDataSingle(scratch_key::kSharePrice, CLng(GGShop.GetData(Row, kPriceColumn)));
    CTMP.SetDataSingle(scratch_key::kSharesHeld, CInt(GGShop.GetData(Row, kCountColumn)));
}

void TownScreen::markRecipe(std::int16_t Row, bool marked, const std::string& name) {
    clsTMPData& CTMP = context_.CTMP;
    // Processing is allowed only when the items facade reports that at least one can be made.
    const bool canMake = marked && context_.items.GetMaxItemMixture(name) > 0;
    GLBuy.setVisible(canMake);
    if (!canMake) return;
    CTMP.SetDataSingle(scratch_key::kCheckedRow, Row);
    CTMP.SetDataSingle(scratch_key::kRecipe, name);
    CTMP.SetDataSingle(scratch_key::kProcessingPrice, CLng(GGShop.GetData(Row, kPriceColumn)));
}

void TownScreen::markTicket(std::int16_t Row, bool marked, const std::string& name) {
    clsTMPData& CTMP = context_.CTMP;
    // An unmarked row counts as 0 held. For example, 3 held shows GLMultipurpose, and 0 hides it.
    const std::int16_t held = marked ? CInt(GGShop.GetData(Row, kTicketsHeldColumn)) : std::int16_t{0};
    GLMultipurpose.setVisible(held >= 1);
    if (held < 1) return;
    CTMP.SetDataSingle(scratch_key::kTicketsHeld, held);
    CTMP.SetDataSingle(scratch_key::kCheckedRow, Row);
    CTMP.SetDataSingle(scratch_key::kTicket, name);
}

void TownScreen::markExchangeLine(std::int16_t Row, bool marked, const std::string& name) {
    // The point-exchange line is offered only when the items facade permits it by name.
    const bool can = marked && context_.items.GetEnablePermit(name);
    GLMultipurpose.setVisible(can);
    if (!can) return;
    context_.CTMP.SetDataSingle(scratch_key::kCheckedRow, Row);
    context_.CTMP.SetDataSingle(scratch_key::kExchangeLine, name);
}

void TownScreen::markBuilding(std::int16_t Row, bool marked, const std::string& name) {
    const bool can = marked && context_.items.GetEnableBuild(name);
    GLMultipurpose.setVisible(can);
    if (!can) return;
    context_.CTMP.SetDataSingle(scratch_key::kCheckedRow, Row);
    context_.CTMP.SetDataSingle(scratch_key::kBuilding, name);
}

// Goods are bought while the money pays for one and some are left; held
// items are sold while some are held.
void TownScreen::markShopItem(std::int16_t Row, bool marked, const std::string& name) {
    if (!marked) {
        GLBuy.setVisible(false);
        GLSell.setVisible(false);
        return;
    }
    clsTMPData& CTMP = context_.CTMP;
    // "Left" means a non-zero count in the row, for either list.
    const bool someLeft = CLng(GGShop.GetData(Row, kCountColumn)) != 0;
    // In the goods list, buying needs money for the price, passed as decimal text, and some stock
    // left. In the held list, selling needs only some units held.
    if (GLMultipurpose.Text() == mode_word::kShopGoods)
        GLBuy.setVisible(
            context_.status.IsEnoughMoney(std::to_string(CLng(GGShop.GetData(Row, kPriceColumn)))) &&
            someLeft);
    else
        GLSell.setVisible(someLeft);
    // Unlike the other mark handlers, this one stores the message type and scratch values even
    // when neither button ends up shown.
    CTMP.SetMSGType(message_type::kItemShop);
    CTMP.SetDataSingle(scratch_key::kCheckedRow, Row);
    CTMP.SetDataSingle(scratch_key::kItem, name);
}

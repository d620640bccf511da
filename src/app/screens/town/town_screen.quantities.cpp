/*
 * Builds the quantity text that the town's trade dialogs show for a chosen count n. Each
 * multiplies n by a unit price taken from the scratch state or from the shop grid's price column
 * in the row from chosenRow. The share and marked-unit cases also decide whether OK is enabled.
 */
#include "app/screens/town/town_screen.h"

#include "app/screens/town/town_captions.h"
#include "app/shell/dialog/message_dialog.h"

#include "state/facade/status_facade.h"

#include "host/runtime/convert.h"

#include <string>

namespace {

namespace captions = town_captions;

// The item shop's price column, and the selling price of a held unit.
constexpr std::int16_t kShopPriceColumn = 2;
constexpr std::int16_t kUnitPriceColumn = 1;

} // namespace

// Buying takes the money for the shares as well.
void TownScreen::sharesCounted(MessageDialog& dialog, std::int64_t n) const {
    const std::string caption = dialog.GLMSGExcute.Text();
    // The stored price is per share: a price of 120 with n = 5 gives an amount of 600.
    const std::int64_t amount = context_.CTMP.GetDataSingle(scratch_key::kSharePrice) * n;
    // A zero count never enables OK; a buy must also pass the money check, so a sell needs only a
    // non-zero count.
    bool enabled = n != 0;
    if (caption == mode_word::kBuy)
        enabled = enabled && context_.status.IsEnoughMoney(std::to_string(amount));
    dialog.showQuantity(caption + "枚数=" + std::to_string(n) + " 金額=" + std::to_string(amount), enabled);
}

std::string TownScreen::processingLine(std::int64_t n) const {
    return "個数=" + std::to_string(n) +
           " 加工代金=" + std::to_string(context_.CTMP.GetDataSingle(scratch_key::kProcessingPrice) * n);
}

std::string TownScreen::ticketsLine(std::int64_t n) const {
    return "引換枚数=" + std::to_string(n) + "枚";
}

std::string TownScreen::exchangeLine(std::int64_t n) const {
    return context_.CTMP.GetDataSingle(scratch_key::kExchangeLine) + std::to_string(n) + "枚";
}

std::string TownScreen::itemShopLine(std::int64_t n) const {
    return "個数=" + std::to_string(n) + "\u3000代金=" +
           std::to_string(host::runtime::CLng(GGShop.GetData(chosenRow(), kShopPriceColumn)) * n);
}

// The units marked for sale, their count and what they fetch together;
// OK only for something.
bool TownScreen::unitsMarked(MessageDialog& dialog) const {
    std::int32_t count = 0;
    std::int64_t total = 0;
    // The bound is inclusive, so row Rows() is tested too.
    for (std::int16_t r = 0; r <= dialog.GGMSG.Rows(); ++r) {
        if (!dialog.GGMSG.Checked(r)) continue;
        ++count;
        total += host::runtime::CLng(dialog.GGMSG.GetData(r, kUnitPriceColumn));
    }
    // Marked units priced 300 and 0 give a count of 2, a total of 300 and an enabled OK; marked
    // units all priced 0 leave OK disabled.
    dialog.showQuantity(std::to_string(count) + "個売却 総額=" + std::to_string(total), total > 0);
    return total > 0;
}

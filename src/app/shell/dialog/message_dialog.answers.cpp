#include "app/shell/dialog/message_dialog.h"

#include <algorithm>
#include <limits>

namespace {

// The unit identifiers of the held-units list.
constexpr std::int16_t kUnitIdColumn = 2;

} // namespace

// The slider never passes what a 16-bit count holds.
std::int16_t MessageDialog::sliderCount() const {
    return static_cast<std::int16_t>(
        std::clamp<std::int32_t>(GSMSG.Value(), 0, std::numeric_limits<std::int16_t>::max()));
}

host::runtime::Collection<std::string> MessageDialog::markedUnits() const {
    host::runtime::Collection<std::string> units;
    if (!GGMSG.Visible()) return units;
    for (std::int16_t r = 0; r <= GGMSG.Rows(); ++r)
        if (GGMSG.Checked(r)) units.add(GGMSG.GetData(r, kUnitIdColumn));
    return units;
}

void MessageDialog::tellFailure(const std::string& text) {
    lblBody.setCaption(text);
    GLMSGExcute.setVisible(false);
    GLMSGCancel.Text("戻る");
}

// OK carries out what the dialog asked, by the message type's row.
void MessageDialog::GLMSGExcute_Click() {
    answer(&DialogType::ok);
}

// Cancel undoes the opener's pending choice; a notice's only button comes
// here too.
void MessageDialog::GLMSGCancel_Click() {
    answer(&DialogType::cancel);
}

void MessageDialog::answer(const std::function<DialogNext(MessageDialog&)> DialogType::*step) {
    const DialogType* row = context_.dialogs.find(context_.CTMP.GetMSGType());
    if (row != nullptr && row->*step && (row->*step)(*this) == DialogNext::AsLeft) return;
    context_.screens.CloseDialog();
}

void MessageDialog::Close() {
    if (const DialogType* row = context_.dialogs.find(context_.CTMP.GetMSGType());
        row != nullptr && row->close)
        row->close(*this);
    hide();
}

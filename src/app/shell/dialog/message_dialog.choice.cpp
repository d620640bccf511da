#include "app/shell/dialog/message_dialog.h"

#include <cstdint>
#include <string>

namespace {

constexpr std::int16_t kNameColumn = 1;

} // namespace

const DialogType* MessageDialog::currentType() const {
    return context_.dialogs.find(context_.CTMP.GetMSGType());
}

void MessageDialog::showQuantity(const std::string& line, bool okEnabled) {
    lblBody2.setCaption(line);
    lblBody2.setVisible(true);
    GLMSGExcute.Enable(okEnabled);
}

bool MessageDialog::keepMarkedName(std::int16_t row, ScratchKey<std::string> key) {
    const bool checked = GGMSG.Checked(row);
    if (checked) context_.CTMP.SetDataSingle(key, GGMSG.GetData(row, kNameColumn));
    return checked;
}

// The message type tells the quantity and what it costs.
void MessageDialog::GSMSG_ValueChange(std::int32_t Value) {
    if (const DialogType* type = currentType(); type != nullptr && type->sliderMoved)
        type->sliderMoved(*this, Value);
}

// A marked row is the answer: OK comes with it and goes when the mark goes
// (the answer kept is the last one).
void MessageDialog::GGMSG_RowSelect(std::int16_t SelectRow) {
    if (const DialogType* type = currentType(); type != nullptr && type->rowMarked)
        GLMSGExcute.Enable(type->rowMarked(*this, SelectRow));
}

void MessageDialog::GGMSG_MouseSelect(std::int16_t MouseRow) {
    if (const DialogType* type = currentType(); type != nullptr && type->rowTip)
        type->rowTip(GGMSG.GetData(MouseRow, kNameColumn));
}

void MessageDialog::GGMSG_MouseLeave() {
    if (const DialogType* type = currentType(); type != nullptr && type->gridLeft) type->gridLeft();
}

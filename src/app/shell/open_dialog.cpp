/*
 * Opens the message dialog for a message type. Both entry points look the type up in the context's
 * dialog table, store it as the scratch message type and then ask the screens to show the dialog.
 * OpenDialog takes the layout from the type's row; OpenDialogAs takes a layout from the caller but
 * still requires the row. An unregistered type throws std::logic_error before anything is stored
 * or shown.
 */
#include "app/shell/open_dialog.h"

#include <stdexcept>

namespace {

// Returns the registered row for the type. A missing row throws, with the number in the text, e.g.
// "message type 7 has no dialog row".
const DialogType& rowOf(const FormContext& context, std::int32_t type) {
    const DialogType* row = context.dialogs.find(type);
    if (row == nullptr) throw std::logic_error("message type " + std::to_string(type) + " has no dialog row");
    return *row;
}

} // namespace

void OpenDialog(FormContext& context, std::int32_t type, host::ui::PictureBox& picture,
                const std::string& pictureName, const std::string& body, const std::string& okCaption,
                const DialogRegion& region) {
    OpenDialogAs(context, type, rowOf(context, type).layout, picture, pictureName, body, okCaption, region);
}

void OpenDialogAs(FormContext& context, std::int32_t type, std::int32_t layout, host::ui::PictureBox& picture,
                  const std::string& pictureName, const std::string& body, const std::string& okCaption,
                  const DialogRegion& region) {
    // Called only for its throw. The layout comes from the caller, but the type must still have a
    // row, since OK, cancel and close later act on the type stored next.
    rowOf(context, type);
    // Stored before showing, so the dialog's handlers, which read GetMSGType, see this type.
    context.CTMP.SetMSGType(type);
    context.screens.ShowDialog(layout, picture, pictureName, body, okCaption, region);
}

/*
 * Opens the modal dialog of a message type. The type must have a row in the context's dialog
 * table; it is then stored as the scratch state's message type, and the screens show the dialog
 * with the chosen layout.
 */
#include "app/shell/dialog/open_dialog.h"

#include <stdexcept>

namespace {

// The opener disabled picture just before; without a row it is given back
// usable.
const DialogType& rowOf(const FormContext& context, std::int32_t type, host::ui::PictureBox& picture) {
    const DialogType* row = context.dialogs.find(type);
    if (row == nullptr) {
        picture.setEnabled(true);
        throw std::logic_error("message type " + std::to_string(type) + " has no dialog row");
    }
    return *row;
}

} // namespace

void OpenDialog(FormContext& context, std::int32_t type, host::ui::PictureBox& picture,
                const std::string& pictureName, const std::string& body, const std::string& okCaption,
                const DialogRegion& region) {
    OpenDialogAs(context, type, rowOf(context, type, picture).layout, picture, pictureName, body, okCaption,
                 region);
}

void OpenDialogAs(FormContext& context, std::int32_t type, std::int32_t layout, host::ui::PictureBox& picture,
                  const std::string& pictureName, const std::string& body, const std::string& okCaption,
                  const DialogRegion& region) {
    // This call is made only for its check, so a caller that gives its own layout still needs a
    // registered type, and picture is enabled again when the type has no row.
    rowOf(context, type, picture);
    context.CTMP.SetMSGType(type);
    context.screens.ShowDialog(layout, picture, pictureName, body, okCaption, region);
}

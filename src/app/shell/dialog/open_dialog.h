#pragma once

#include "app/shell/form/form_context.h"

#include <cstdint>
#include <string>

// Opens the modal dialog of a message type over picture (named
// pictureName) with the layout its row names, or with layout when given (a
// notice that nothing can be done); a type without a row raises
// std::logic_error, opens nothing and leaves picture enabled, as it was when
// its opener was clicked.
void OpenDialog(FormContext& context, std::int32_t type, host::ui::PictureBox& picture,
                const std::string& pictureName, const std::string& body, const std::string& okCaption,
                const DialogRegion& region = {});
void OpenDialogAs(FormContext& context, std::int32_t type, std::int32_t layout, host::ui::PictureBox& picture,
                  const std::string& pictureName, const std::string& body, const std::string& okCaption,
                  const DialogRegion& region = {});

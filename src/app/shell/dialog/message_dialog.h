#pragma once

#include "app/shell/dialog/dialog_types.h"
#include "app/shell/form/form_context.h"
#include "app/shell/scratch/scratch_keys.h"

#include "grids/list_grid/ctr_graphical_grid_ver2.h"
#include "toolkit/ctr_graphical_label_lite.h"
#include "toolkit/ctr_graphical_slider.h"

#include "host/ui/label.h"

#include <cstdint>
#include <functional>
#include <string>

// The modal dialog on picMSG, over whichever screen asked for it: a darkened
// copy of that screen in a gold frame, the body text and one of the
// layouts (a notice with one button, a yes/no question, a quantity slider or
// a choice grid). The opener disables its screen and opens it for a message
// type (OpenDialog); OK, cancel and the closing run that type's row of
// FormContext::dialogs. While it shows, Enter is OK (a notice's only button)
// and Escape cancel.
// Pieces: message_dialog.cpp (layout, showing, keys), .layouts.cpp (the
// layout kinds), .choice.cpp (slider and grid), .answers.cpp (OK, cancel,
// closing).
class MessageDialog {
  public:
    explicit MessageDialog(FormContext& context);
    MessageDialog(const MessageDialog&) = delete;
    MessageDialog& operator=(const MessageDialog&) = delete;

    // Lays the dialog's controls out once, at start-up.
    void BuildMessageDialog();
    // Shows Body with the layout Kind over the region of picture (named
    // pictureName); does not wait for the answer.
    void ShowDialog(std::int32_t Kind, host::ui::PictureBox& picture, const std::string& pictureName,
                    const std::string& Body, const std::string& OKCaption, const DialogRegion& region);
    // The buttons' hover ends and the dialog goes.
    void hide();
    // The closing path of the dialog and of the report box's views: the
    // message type's closing step, then the dialog goes.
    void Close();

    // What the answer carries: the slider's quantity, and the units marked
    // in the held-units list (none unless it shows).
    std::int16_t sliderCount() const;
    host::runtime::Collection<std::string> markedUnits() const;
    // The dialog stays with what went wrong and the way back.
    void tellFailure(const std::string& text);
    // The slider's second line, and whether OK may act on the quantity.
    void showQuantity(const std::string& line, bool okEnabled);
    // A marked grid row's name is kept under the scratch key; true when
    // the row is marked.
    bool keepMarkedName(std::int16_t row, ScratchKey<std::string> key);

    host::ui::Label lblBody;
    host::ui::Label lblBody2;
    ctrGraphicalSlider GSMSG;
    ctrGraphicalLabelLite GLMSGExcute;
    ctrGraphicalLabelLite GLMSGCancel;
    ctrGraphicalGridVer2 GGMSG;

  private:
    // message_dialog.cpp
    void placeButton(ctrGraphicalLabelLite& button, const std::string& caption, bool enabled);
    void placeOKAndCancel(const std::string& OKCaption, bool okEnabled);
    void placeSlider(std::int32_t maximum);
    void form_KeyPress(int& code);
    // message_dialog.layouts.cpp
    void buildLayout(std::int32_t Kind, const std::string& OKCaption, std::string& Body);
    void buildItemShop(const std::string& OKCaption);
    void placeGrid(std::int16_t left, bool multiSelect, const std::string& setName, std::int16_t visibleRows,
                   const host::runtime::Collection<clsGetGridData>& rows);
    std::int32_t sharesMaximum(const std::string& OKCaption) const;
    void fillGridOfType();
    // message_dialog.choice.cpp
    const DialogType* currentType() const;
    void GSMSG_ValueChange(std::int32_t Value);
    void GGMSG_RowSelect(std::int16_t SelectRow);
    void GGMSG_MouseSelect(std::int16_t MouseRow);
    void GGMSG_MouseLeave();
    // message_dialog.answers.cpp
    void GLMSGExcute_Click();
    void GLMSGCancel_Click();
    void answer(const std::function<DialogNext(MessageDialog&)> DialogType::*step);

    std::string key(ScratchKey<std::string> k) const;

    FormContext& context_;
};

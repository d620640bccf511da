#pragma once

#include "app/shell/dialog/dialog_layouts.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>

class MessageDialog;
class ctrGraphicalGridVer2;

// What follows an OK or cancel step: the dialog closes, or it stays as the
// step left it (closed by the step itself, kept open, or under a report).
enum class DialogNext { Close, AsLeft };

// One message type of the modal dialog: the layout it opens with and what
// its OK, cancel and closing do, each a step of the screen that opens it.
// Without an OK or cancel step the button just closes the dialog; without a
// closing step the dialog only goes. The other steps serve the layouts with
// a slider or a choice grid; a step left out does nothing.
struct DialogType {
    std::int32_t layout = dialog_layout::kNotice;
    std::function<DialogNext(MessageDialog&)> ok{};
    std::function<DialogNext(MessageDialog&)> cancel{};
    std::function<void(MessageDialog&)> close{};
    // The slider moved to n: the second line and whether OK may act.
    std::function<void(MessageDialog&, std::int64_t n)> sliderMoved{};
    // The choice grid's rows, for the layouts whose grid the screen fills.
    std::function<void(ctrGraphicalGridVer2&)> fillGrid{};
    // A grid row marked or unmarked: keeps the answer; true when OK may act.
    std::function<bool(MessageDialog&, std::int16_t row)> rowMarked{};
    // The tip of the grid row under the pointer (by its name), and once the
    // pointer has left the grid.
    std::function<void(const std::string& name)> rowTip{};
    std::function<void()> gridLeft{};
    // A cell of the opener's chosen list row, which a layout reads.
    std::function<std::string(std::int16_t column)> listCell{};
};

// The message types the dialog knows, one row each, registered by the
// screens that open them.
class DialogTypes {
  public:
    // A type registered twice raises std::logic_error.
    void add(std::int32_t messageType, DialogType row);
    // Once every screen has registered: raises std::logic_error naming each
    // listed type without a row and each row of a type not listed.
    void checkComplete(std::span<const std::int32_t> messageTypes) const;
    // The type's row; nullptr for a type without one.
    const DialogType* find(std::int32_t messageType) const;

  private:
    std::map<std::int32_t, DialogType> rows_;
};

/*
 * Save/load mode of the settings screen. ShowSaveLoadList fills the grid with the slots and sets
 * both captions to "セーブ" or "ロード"; the caption of GLSettingMenu is the only record of which mode
 * is open. Ticking a row stores its zero-based index in the scratch store (CTMP). The button then
 * disables picSetting and asks about slot row+1 through OpenDialog. The answer comes back through
 * DialogConfirmed and then DialogClosed, or through DialogCancelled, and those decide whether
 * picSetting is enabled again.
 */
#include "app/shell/settings/setting_screen.h"

#include "app/screens/control_place.h"

#include "app/shell/dialog/message_types.h"
#include "app/shell/dialog/open_dialog.h"

#include "grids/list_grid/fill_grid_rows.h"
#include "platform/services/game_services.h"
#include "state/facade/save_facade.h"

namespace {

constexpr const char* kSaveColumns = "セーブデータ";
constexpr const char* kSaveCaption = "セーブ";
constexpr const char* kLoadCaption = "ロード";
constexpr std::int16_t kVisibleRows = 21;
constexpr std::int16_t kRowHeight = screen_layout::kGridRowHeight;
// Column 2 of a slot without a save (or with an unreadable header).
constexpr std::int16_t kSaveTimeColumn = 2;
constexpr const char* kNoData = "No DATA";
// Column 3 of a slot whose header cannot be read: a file is there all the same.
constexpr std::int16_t kDateColumn = 3;
// The cells a save brings up to date: save time, date, money, points, play time.
constexpr std::int16_t kFirstDetailColumn = 2;
constexpr std::int16_t kLastDetailColumn = 6;

} // namespace

void SettingScreen::ShowSaveLoadList(const std::string& Caption, bool returnSchool) {
    GLSettingSL.Text(Caption);
    GLSettingMenu.Text(Caption);
    showRows(false);

    const auto rows = context_.saves.GetSaveData();
    fillGridRows(GGSetting, kSaveColumns, kVisibleRows, kRowHeight, rows);
    GGSetting.Paint(-1, 0);
    GGSetting.setVisible(true);

    GLSettingEND.setVisible(true);
    // The button stays disabled until a row is ticked; GGSetting_RowSelect is what enables it.
    GLSettingSL.Enable(false);
    GLSettingSL.setVisible(true);
    GLSettingPlay.setVisible(false);
    GLSettingReturnSchool.setVisible(returnSchool);
    GLSettinggotoTitle.setVisible(true);
}

bool SettingScreen::loadMode() const {
    // The mode is read back from the menu caption that ShowSaveLoadList set, so the caption must
    // be exactly kLoadCaption for the load rules to apply.
    return GLSettingMenu.Text() == kLoadCaption;
}

// An empty slot cannot be loaded: its mark goes again and nothing is chosen.
void SettingScreen::GGSetting_RowSelect(std::int16_t Row) {
    // Unticking a row leaves nothing chosen, so the button goes disabled again.
    if (!GGSetting.Checked(Row)) {
        GLSettingSL.Enable(false);
        return;
    }
    // Only load mode refuses an empty slot; in save mode a "No DATA" slot is a normal target.
    if (loadMode() && GGSetting.GetData(Row, kSaveTimeColumn) == kNoData) {
        GGSetting.Checked(Row, false);
        GLSettingSL.Enable(false);
        return;
    }
    GLSettingSL.Enable(true);
    // This is stored because chosenSlot, the dialog's answer and the row refresh all arrive later
    // through other calls and read it from here.
    context_.CTMP.SetDataSingle(scratch_key::kCheckedRow, Row);
}

std::int16_t SettingScreen::chosenSlot() const {
    // Slots are numbered from 1 and rows from 0, so row 0 is slot 1 and row 4 is slot 5.
    return static_cast<std::int16_t>(context_.CTMP.GetDataSingle(scratch_key::kCheckedRow) + 1);
}

// A slot that holds a file, readable or not, is overwritten only after the
// question says so.
void SettingScreen::GLSettingSL_Click() {
    auto& picSetting = context_.pictures.picSetting;
    // picSetting stays disabled while the dialog is open; DialogCancelled or DialogClosed decides
    // whether it comes back.
    picSetting.setEnabled(false);
    const std::int16_t n = chosenSlot();
    const auto row = static_cast<std::int16_t>(n - 1);
    std::int32_t type = 0;
    std::string body;
    std::string ok;
    if (GLSettingMenu.Text() == kSaveCaption) {
        // A slot counts as empty only when both cells are blank of data. A slot showing "No DATA"
        // with a date still holds a file, so with n = 3 the body becomes "3番のデータに上書き保存します".
        const bool empty =
            GGSetting.GetData(row, kSaveTimeColumn) == kNoData && GGSetting.GetData(row, kDateColumn).empty();
        type = message_type::kSave;
        body = std::to_string(n) + "番のデータに" + (empty ? "保存します" : "上書き保存します");
        ok = kSaveCaption;
    } else {
        type = message_type::kLoad;
        body = std::to_string(n) + "番のデータをロードします";
        ok = kLoadCaption;
    }
    // The type chosen here comes back as MSGType to DialogConfirmed and DialogClosed.
    OpenDialog(context_, type, picSetting, "picSetting", body, ok);
}

void SettingScreen::GLSettinggotoTitle_Click() {
    auto& picSetting = context_.pictures.picSetting;
    picSetting.setEnabled(false);
    OpenDialog(context_, message_type::kReturnToTitle, picSetting, "picSetting", "タイトルに戻ります", "OK");
}

bool SettingScreen::AskQuit() const {
    return Services().YesNo("ゲームを終了します", "終了確認");
}

void SettingScreen::GLSettingEND_Click() {
    if (AskQuit()) quit_();
    // This runs after a "no" as well, and after quit_ returns, so the button's hover look is reset
    // after the modal question.
    GLSettingEND.MouseLeave();
}

std::string SettingScreen::DialogConfirmed(std::int32_t MSGType) {
    // The slot is read for every type, but only save and load use it.
    const std::int16_t n = chosenSlot();
    switch (MSGType) {
    case message_type::kSave:
        if (!context_.saves.SaveSaveData(n))
            return std::to_string(n) + "番のデータにセーブできませんでした\r\n前のデータはそのままです";
        showSlot(static_cast<std::int16_t>(n - 1), n);
        return "";
    case message_type::kLoad:
        if (!context_.saves.LoadSaveData(n))
            return std::to_string(n) + "番のデータをロードできませんでした\r\nゲームはそのまま続きます";
        return "";
    default:
        // The return to the title (type 29) lands here, and so does any other type that is neither
        // save nor load.
        context_.saves.SetDataInit();
        return "";
    }
}

// The row of the slot just written, without its mark.
void SettingScreen::showSlot(std::int16_t row, std::int16_t slot) {
    // Columns 2 to 6 are copied from the slot's fresh detail: save time, date, money, points and
    // play time.
    const clsGetGridData detail = context_.saves.GetSaveDataDetail(slot);
    // The mark is cleared here, which is why DialogClosed disables the button after a save.
    GGSetting.Checked(row, false);
    for (std::int16_t c = kFirstDetailColumn; c <= kLastDetailColumn; ++c)
        GGSetting.SetValue(row, c, detail.Data(c));
}

void SettingScreen::DialogCancelled() {
    context_.pictures.picSetting.setEnabled(true);
    GLSettingSL.MouseLeave();
    GLSettinggotoTitle.MouseLeave();
}

// After a save the list is usable again with nothing chosen. After a load or a return to the
// title, picSetting stays disabled.
void SettingScreen::DialogClosed(std::int32_t MSGType) {
    switch (MSGType) {
    case message_type::kSave:
        context_.pictures.picSetting.setEnabled(true);
        GLSettingSL.MouseLeave();
        GLSettingSL.Enable(false);
        break;
    case message_type::kLoad:
        context_.pictures.picSetting.setEnabled(false);
        GLSettingSL.MouseLeave();
        GLSettingSL.Enable(false);
        break;
    default:
        context_.pictures.picSetting.setEnabled(false);
        GLSettinggotoTitle.MouseLeave();
        break;
    }
}

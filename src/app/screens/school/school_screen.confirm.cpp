/*
 * Handles the list's action button. A left click builds a confirmation text from values that the
 * grid's marks and the sub-commands left in scratch state, then opens the matching dialog. The
 * quest menu is the exception: it hands the school over to the unit screen instead. A right click
 * on the building list removes the building's item at once, with no dialog.
 */
#include "app/screens/school/school_screen.h"

#include "app/screens/school/school_captions.h"
#include "app/screens/unit/unit_captions.h"
#include "app/shell/dialog/message_types.h"

#include "state/facade/contract_facade.h"
#include "state/facade/item_facade.h"
#include "state/facade/status_facade.h"
#include "state/facade/stock_facade.h"
#include "state/facade/student_facade.h"

#include "host/runtime/convert.h"

namespace {

namespace captions = school_captions;
using host::runtime::CStr;

} // namespace

// The action button asks about what the list's marks chose; the dialog's
// OK carries it out.
void SchoolScreen::GLContract_Click() {
    const clsTMPData& CTMP = context_.CTMP;
    const MenuKey menu = context_.status.GetMenu();
    if (menu == captions::kNewStudents) {
        // This count is the one stored when rows are marked, for example by the mark-all command.
        const std::int16_t count = CTMP.GetDataSingle(scratch_key::kNewcomerCount);
        std::string text = CStr(count) + "人の新入生を入学させます";
        // The warning is appended only when the facade reports too few members for this admission
        // count.
        if (!context_.students.GetEnoughMember(count))
            text += "\r\n5人以上生徒がいないと大会に出場できませんがいいですか";
        openDialog(message_type::kAdmission, text, "OK");
    } else if (menu == captions::kContract) {
        const std::string offer = slot(scratch_key::kPersonName);
        openDialog(message_type::kContract,
                   offer + "と契約をします\r\n契約金は" + CStr(context_.contracts.GetContractMoney(offer)) +
                       "エニスです",
                   "OK");
    } else if (menu == captions::kNewSponsors) {
        const std::int16_t count = CTMP.GetDataSingle(scratch_key::kSponsorCount);
        // The pending sponsor money is added to the current sponsor money in 64 bits, so the total
        // shown cannot wrap.
        const std::int64_t total = std::int64_t{CTMP.GetDataSingle(scratch_key::kSponsorMoney)} +
                                   context_.stocks.GetSponsorCurrentMoney();
        std::string text = CStr(count) +
                           "件のスポンサーと新規に契約します\r\n新規契約と既存の契約をあわせて、" +
                           CStr(total) + "エニスになります";
        // The warning appears while free slots remain: 2 new plus 3 current against a maximum of 6
        // gives 5 < 6, so it warns.
        if (count + context_.stocks.GetSponsorCurrentContract() < context_.stocks.GetSponsorMaxContract())
            text += "\r\nスポンサー枠が余っていますがいいですか?";
        openDialog(message_type::kNewSponsors, text, "OK");
    } else if (menu == captions::kQuest) {
        // No dialog is opened here. The school is disabled and the unit screen is opened in quest
        // mode with the required physical value.
        context_.pictures.picSchool.setEnabled(false);
        context_.screens.ShowUnitScreen(CTMP.GetDataSingle(scratch_key::kNeedPhysical),
                                        std::string(unit_captions::kQuestMode));
        GLContract.MouseLeave();
    } else if (menu == captions::kArbeit) {
        openDialog(message_type::kArbeit,
                   "生徒全員で" + slot(scratch_key::kArbeitName) +
                       "のアルバイトをします\r\nアルバイトをすると依頼を受けることはできません",
                   "OK");
    } else if (menu == captions::kCamp) {
        openDialog(message_type::kCamp,
                   "これから" + slot(scratch_key::kCampName) +
                       "に合宿に行きます\r\nその間、街へ行ったり、契約などの手続きをすることはできません",
                   "OK");
    } else if (menu == captions::kBuildingData) {
        openDialog(message_type::kBuildingItem,
                   slot(scratch_key::kBuilding) + "に設置するアイテムを選択してください", "設置する");
    }
}

// Takes the item out of the marked building at once.
void SchoolScreen::GLContract_RightClick() {
    // Right clicks on any other menu are ignored.
    if (context_.status.GetMenu() != captions::kBuildingData) return;
    context_.items.SetRemoveConstructItem(context_.CTMP.GetDataSingle(scratch_key::kBuilding));
}

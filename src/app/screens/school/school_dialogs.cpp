/*
 * Registers the school screen's message dialog types and their handlers. Each type pairs a layout
 * with callbacks for ok, cancel, close, row marking, row tips or leaving the grid. Small factories
 * turn member functions into these callbacks: answered steps run through carryOut, closing steps
 * just call a member, and report-hiding steps hide the report window's message first. The handlers
 * hold this and a reference to report, so both must outlive the registered types.
 */
#include "app/screens/school/school_screen.h"

#include "app/shell/dialog/dialog_layouts.h"
#include "app/shell/dialog/message_dialog.h"
#include "app/shell/dialog/message_types.h"

#include "state/facade/item_facade.h"
#include "state/facade/status_facade.h"

namespace {

namespace type = message_type;
namespace layout = dialog_layout;

constexpr std::int16_t kNameColumn = 1;
constexpr std::int16_t kEffectColumn = 2;

} // namespace

// The school's message types: the action button's questions, the
// sub-commands' choices, the day commands' notice and the turn's log.
void SchoolScreen::RegisterDialogs(DialogTypes& types, ReportWindow& report) {
    // Makes an ok handler from a member returning Answer: the dialog and a call of that member go
    // to carryOut, whose result the handler returns.
    const auto answered = [this](Answer (SchoolScreen::*step)()) {
        return [this, step](MessageDialog& dialog) {
            return carryOut(dialog, [this, step] { return (this->*step)(); });
        };
    };
    // Makes a close handler that ignores the dialog and calls the member.
    const auto closing = [this](void (SchoolScreen::*step)()) {
        return [this, step](MessageDialog&) { (this->*step)(); };
    };
    // Like closing, but the report window's message is hidden before the member runs.
    const auto hidingReport = [this, &report](void (SchoolScreen::*step)()) {
        return [this, &report, step](MessageDialog&) {
            report.GMSGReport.setVisible(false);
            (this->*step)();
        };
    };
    // Cancel for the new-year lists: the dialog hides, the list is kept, and AsLeft is returned.
    const auto keepList = [this](MessageDialog& dialog) {
        dialog.hide();
        newYearListKept();
        return DialogNext::AsLeft;
    };
    // Makes a row-marking handler that has the dialog keep the marked row's name under the given
    // scratch key.
    const auto keeping = [](ScratchKey<std::string> key) {
        return [key](MessageDialog& dialog, std::int16_t row) { return dialog.keepMarkedName(row, key); };
    };

    // Admission and new sponsors share keepList as their cancel handler.
    types.add(type::kAdmission, {.layout = layout::kQuestion,
                                 .ok = answered(&SchoolScreen::admitNewcomers),
                                 .cancel = keepList,
                                 .close = closing(&SchoolScreen::admissionClosed)});
    types.add(type::kNewSponsors, {.layout = layout::kQuestion,
                                   .ok = answered(&SchoolScreen::contractSponsors),
                                   .cancel = keepList,
                                   .close = closing(&SchoolScreen::sponsorsClosed)});
    // Contract and teacher cancel register no cancel handler.
    types.add(type::kContract, {.layout = layout::kQuestion,
                                .ok = answered(&SchoolScreen::hireOffer),
                                .close = closing(&SchoolScreen::contractClosed)});
    types.add(type::kTeacherCancel, {.layout = layout::kQuestion,
                                     .ok = answered(&SchoolScreen::endContract),
                                     .close = closing(&SchoolScreen::teacherCancelClosed)});
    // A bonus the money does not cover cannot be chosen.
    types.add(type::kBonus, {.layout = layout::kBonus,
                             .ok = answered(&SchoolScreen::payBonus),
                             .close = closing(&SchoolScreen::bonusClosed),
                             .rowMarked = [this](MessageDialog& dialog, std::int16_t row) {
                                 // Column 1 of the row holds the amount that IsEnoughMoney checks,
                                 // and column 2 the bonus effect.
                                 const std::string money = dialog.GGMSG.GetData(row, kNameColumn);
                                 const bool paid =
                                     dialog.GGMSG.Checked(row) && context_.status.IsEnoughMoney(money);
                                 // The effect is stored only for a checked row the money covers;
                                 // the returned flag tells whether the mark stands.
                                 if (paid)
                                     context_.CTMP.SetDataSingle(scratch_key::kBonusEffect,
                                                                 dialog.GGMSG.GetData(row, kEffectColumn));
                                 return paid;
                             }});
    // Written out in full because useItem needs the report window, which the answered factory
    // cannot pass.
    types.add(type::kUseItem, {.layout = layout::kUseItem,
                               .ok =
                                   [this, &report](MessageDialog& dialog) {
                                       return carryOut(dialog, [this, &report] { return useItem(report); });
                                   },
                               .close = hidingReport(&SchoolScreen::itemUseClosed),
                               .rowMarked = keeping(scratch_key::kItem),
                               .rowTip =
                                   [this](const std::string& name) {
                                       // Each hovered row shows the tip for that item's name.
                                       GMSGSchool.Text(context_.items.GetConsumeItemTips(name));
                                   },
                               .gridLeft = [this] { GMSGSchool.Text("どのアイテムを使いますか"); }});
    types.add(type::kCourse, {.layout = layout::kCourse,
                              .ok = answered(&SchoolScreen::guideCourse),
                              .close = hidingReport(&SchoolScreen::courseClosed),
                              .rowMarked = keeping(scratch_key::kPickedCourse)});
    types.add(type::kArbeit, {.layout = layout::kQuestion,
                              .ok = answered(&SchoolScreen::workArbeit),
                              .close = closing(&SchoolScreen::actionClosed)});
    // The camp close handler hides the dialog before StartCampIfBooked, so it is gone before the
    // camp month runs.
    types.add(type::kCamp, {.layout = layout::kQuestion,
                            .ok = answered(&SchoolScreen::bookCamp),
                            .close = [this](MessageDialog& dialog) {
                                actionClosed();
                                dialog.hide();
                                StartCampIfBooked();
                            }});
    types.add(type::kBuildingItem, {.layout = layout::kBuildingItem,
                                    .ok = answered(&SchoolScreen::placeBuildingItem),
                                    .close = closing(&SchoolScreen::buildingItemClosed),
                                    .rowMarked = keeping(scratch_key::kPickedBuildingItem)});
    // Notices and the log have only a close handler.
    types.add(type::kTimetableNotFinished,
              {.layout = layout::kNotice, .close = closing(&SchoolScreen::dayNoticeClosed)});
    types.add(type::kMessageLog,
              {.layout = layout::kNotice, .close = hidingReport(&SchoolScreen::logClosed)});
}

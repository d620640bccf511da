#pragma once

#include "app/screens/control_place.h"
#include "app/shell/dialog/dialog_types.h"
#include "app/shell/dialog/report_window.h"
#include "app/shell/form/form_context.h"

#include "grids/list_grid/ctr_graphical_grid_ver2.h"
#include "toolkit/ctr_graphical_label_lite.h"
#include "toolkit/ctr_graphical_msg.h"
#include "toolkit/graphical_graph.h"

#include "host/ui/control_array.h"
#include "host/ui/label.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The class timetable screen on picClass. The week view shows the 40 slots
// (five weekdays by eight periods) with their copy buttons; the slot view
// edits one slot's students in a list with the lesson, teacher and item
// pickers. Everything works on the copy of the timetable in CTMP, which
// reaches the facade only when the whole week passes its check on the first
// day of a month.
// Pieces: class_screen.cpp (layout), .week.cpp (week view and slot tips),
// .slot.cpp (slot view, list hover, gauges), .setting.cpp (which setting
// buttons may be used), .pickers.cpp (pick dialog), .decision.cpp (marks,
// "設定する", the slot's decide and cancel), .commit.cpp (week check, commit,
// return to school), .copy.cpp (slot copy by drag and drop), class_dialogs.cpp
// (the rows of its message types).
class ClassScreen {
  public:
    // Shows a text as a new page of the report box over picClass.
    using ReportShower = std::function<void(const std::string&)>;

    ClassScreen(FormContext& context, ReportShower showReport);
    ClassScreen(const ClassScreen&) = delete;
    ClassScreen& operator=(const ClassScreen&) = delete;

    // Fills gWeekNames and lays the screen out once, at start-up, moving the
    // loading gauge from 31 to 39.
    void BuildClassScreen(const std::function<void(std::int16_t)>& setGauge);
    // Loads the timetable into CTMP and shows the week view; the caller has
    // disabled picSchool and enabled picClass.
    void ShowClassScreen();
    // "月曜日1時間目の授業設定" for slot 0.
    static std::string GetClassSlotCaption(std::int16_t slot);

    // The slot view of a slot, and back to the week view.
    void ShowClassSlotDetail(std::int16_t Slot);
    void ShowClassWeek();
    // Enables the setting buttons and the slot's decide button by the pending
    // choice and the list, dropping pending choices that no longer fit.
    void CheckClassSlotSetting();

    // The pick dialog's grid for the picker kind in CTMP, or hidden when
    // nothing can be picked.
    void FillClassPickerGrid(ctrGraphicalGridVer2& GGMSG);
    // The pick dialog's OK: the picked name becomes the pending choice.
    void ClassPickerChosen();

    // Ok tells whether every usable slot passes its check; else Msg lists
    // the bad slots.
    void CheckWeekSchedule(std::string& Msg, bool& Ok);
    // Writes the edited timetable into the game.
    void CommitSchedule();

    // A copy button's drop (tag "C:" and its slot) onto a slot: the copy
    // question, the refusal, or nothing.
    void CopyClassSlot(const std::string& tag, std::int16_t destination);
    // "はい" to the copy question: every student's entry copied.
    void ClassSlotCopyConfirmed();

    // class_dialogs.cpp: the rows of the screen's message types (15, 16, 30,
    // 31), whose steps are the screen's own.
    void RegisterDialogs(DialogTypes& types, ReportWindow& report);
    // Every control takes its see-through background again from picClass.
    void RefreshBackground();

    // The gold day and period names stand on a washed ground: the clouds
    // behind them are light.
    host::ui::ControlArray<ctrGraphicalLabelLite> lblWeek;
    host::ui::ControlArray<ctrGraphicalLabelLite> lblNumber;
    host::ui::ControlArray<ctrGraphicalLabelLite> GLClass;
    host::ui::ControlArray<ctrGraphicalLabelLite> GLClassCopy;
    ctrGraphicalLabelLite GLClassMenu;
    ctrGraphicalMSG GMSGClass;
    host::ui::ControlArray<ctrGraphicalLabelLite> GLClasstoSchool;
    host::ui::ControlArray<ctrGraphicalLabelLite> GLClassCommand;
    host::ui::ControlArray<ctrGraphicalLabelLite> GLClassGrid;
    host::ui::ControlArray<ctrGraphicalLabelLite> GLClassSetting;
    host::ui::ControlArray<ctrGraphicalLabelLite> GLClassData;
    ctrGraphicalGridVer2 GGClass;
    host::ui::ControlArray<GraphicalGraph> GParamClass;
    host::ui::ControlArray<GraphicalGraph> GClassExp;

  private:
    // What the timetable checks ask of the game, answered by the facade.
    class FacadeFacts : public clsTMPData::TimetableFacts {
      public:
        FacadeFacts(ContractFacade& contracts, ItemFacade& items) : contracts_(contracts), items_(items) {}
        bool CheckContractTeacher(const std::string& teacher) const override;
        bool CheckItem(const std::string& item) const override;

      private:
        ContractFacade& contracts_;
        ItemFacade& items_;
    };

    // class_screen.cpp
    void placeButton(ctrGraphicalLabelLite& button, const screen_layout::Box& box, const std::string& text);
    // A gold name on the washed ground of a disabled button.
    void placeName(ctrGraphicalLabelLite& name, const screen_layout::Box& box, const std::string& text);
    void placeGauges(std::int16_t gaugeAtHalf, const std::function<void(std::int16_t)>& setGauge);
    void bindEvents();
    void bindSlotTips(ctrGraphicalLabelLite& button);
    // class_screen.week.cpp
    std::vector<std::string> studentNames() const;
    void GLClass_Click(int Index);
    void GLClass_RightClick(int Index);
    void showSlotTip(int Index);
    // class_screen.slot.cpp
    std::int16_t editedSlot() const;
    void fillAbilityColumn(std::int16_t ability);
    void GGClass_MouseSelect(std::int16_t Row);
    void GParamClass_GaugeClick(int Index, bool& Selected);
    // class_screen.setting.cpp
    // The distinct non-empty names of a list column (0 lessons, 1 teachers,
    // 2 items) in an individual slot; empty for a whole-class slot.
    host::runtime::Collection<clsGetGridData> usedValues(int kind) const;
    // class_screen.pickers.cpp
    void GLClassSetting_Click(int Index);
    // class_screen.decision.cpp
    void GGClass_RowSelect(std::int16_t Row);
    void GLClassGrid_Click(int Index);
    void applySetting();
    void GLClassCommand_Click(int Index);
    // class_screen.commit.cpp
    void GLClasstoSchool_Click(int Index);
    void returnToSchool(int Index);

    FormContext& context_;
    ReportShower showReport_;
    FacadeFacts facts_;
};

/*
 * Stands in for Screens so shell tests can compare the exact sequence of screen calls a step made.
 * Arguments are folded into the recorded string, so ShowSaveLoadList("Save", true) is kept as
 * "ShowSaveLoadList Save True".
 */
#pragma once

#include "app/shell/form/screens.h"

#include "students/roster/cls_unit_data.h"

#include <functional>
#include <string>
#include <vector>

namespace apptest {

// Screens that record the calls made on them, in order, by name; the dialog
// calls also keep what they were given.
class RecordingScreens : public Screens {
  public:
    // Holds what one ShowDialog call was given, apart from the picture box it was drawn on.
    struct Dialog {
        std::int32_t kind;
        std::string pictureName;
        std::string body;
        std::string okCaption;
        DialogRegion region;
    };

    void ActivateScreen(host::ui::PictureBox& screen) override { called("ActivateScreen " + screen.Name()); }
    void ShowSchoolMenu(bool Redraw) override {
        called(Redraw ? "ShowSchoolMenu True" : "ShowSchoolMenu False");
    }
    void RefreshStatusView() override { called("RefreshStatusView"); }
    void ShowNewStudentSelection() override { called("ShowNewStudentSelection"); }
    void ShowNewSponsorSelection() override { called("ShowNewSponsorSelection"); }
    void ShowLog(const std::string& Text) override { called("ShowLog " + Text); }
    void ShowDialog(std::int32_t Kind, host::ui::PictureBox&, const std::string& pictureName,
                    const std::string& Body, const std::string& OKCaption,
                    const DialogRegion& region) override {
        // The dialog is stored before its name is recorded, so an onCall hook that sees
        // "ShowDialog" already finds it as dialogs.back().
        dialogs.push_back({Kind, pictureName, Body, OKCaption, region});
        called("ShowDialog");
    }
    void CloseDialog() override { called("CloseDialog"); }
    void hideReport() override { called("hideReport"); }
    void Opening() override { called("Opening"); }
    // Only the image name is recorded; the regulation and the two units are not kept.
    void StartQuestBattle(const clsBattleRegulation&, clsUnit&, clsUnit&,
                          const std::string& ImageName) override {
        called("StartQuestBattle " + ImageName);
    }
    void ShowTownScreen() override { called("ShowTownScreen"); }
    void ShowUnitScreen(std::int16_t NeedPhysical, const std::string& Mode) override {
        called("ShowUnitScreen " + std::to_string(NeedPhysical) + " " + Mode);
    }
    void CloseUnitScreen() override { called("CloseUnitScreen"); }
    void QuestTeamRegistered() override { called("QuestTeamRegistered"); }
    void ExportTeam(const clsUnitData& team) override { called("ExportTeam " + team.LineName()); }
    void ShowClassScreen() override { called("ShowClassScreen"); }
    void RefreshClassScreen() override { called("RefreshClassScreen"); }
    void ShowSettingView() override { called("ShowSettingView"); }
    void ShowSaveLoadList(const std::string& Caption, bool returnSchool) override {
        called("ShowSaveLoadList " + Caption + (returnSchool ? " True" : " False"));
    }

    // Nothing here clears this record; it holds every call since the object was made.
    std::vector<std::string> calls;
    std::vector<Dialog> dialogs;
    // Runs at each call, after it is recorded.
    std::function<void(const std::string&)> onCall;

  private:
    // This is the single path for every override. The name is appended first and only then passed
    // to onCall, so the hook sees calls already ending with it. When no hook is set, only the
    // recording happens.
    void called(const std::string& name) {
        calls.push_back(name);
        if (onCall) onCall(name);
    }
};

} // namespace apptest

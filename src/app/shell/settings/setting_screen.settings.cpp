/*
 * Settings mode of the settings screen. ShowSettingView copies the current values into the four
 * sliders and the two toggle labels: the volumes come from the sound manager, and the rest come
 * from section "Setting" of the settings model. Slider and label events write straight back to the
 * same places. Index 0 to 5 is shared by GSSetting, lblSettingMSG and GLSettingData: 0 and 1 are
 * the volumes, 2 and 3 the speeds, 4 and 5 the toggles. Each model access selects the section
 * first, because the current section of the model can change between calls.
 */
#include "app/shell/settings/setting_screen.h"

#include "app/shell/settings/settings_file.h"

#include "platform/sound/mng_sound.h"
#include "platform/sound/sound_names.h"
#include "state/facade/status_facade.h"

#include "host/runtime/convert.h"

namespace {

constexpr int kBGM = 0;
constexpr int kSE = 1;
constexpr int kBattleSpeed = 2;
constexpr int kReportSpeed = 3;
constexpr int kBattleHiSpeed = 4;
constexpr int kStockPriceReport = 5;

// Only indexes 2 to 5 are mapped; any other index, 0 and 1 included, yields the stock-price key,
// so callers keep the volumes away from this function.
const char* keyOf(int Index) {
    switch (Index) {
    case kBattleSpeed:
        return SettingsFile::kBattleMSG;
    case kReportSpeed:
        return SettingsFile::kVisibleMSG;
    case kBattleHiSpeed:
        return SettingsFile::kBattleHiSpeed;
    default:
        return SettingsFile::kStockPriceReport;
    }
}

} // namespace

void SettingScreen::ShowSettingView() {
    GLSettingMenu.Text("設定");
    showRows(true);
    CIniFile& cINI = context_.cINI;
    cINI.NowSection(SettingsFile::kSection);
    const clsMngSound& sound = MngSound();
    const std::int32_t values[kSliders] = {sound.BGMVolume(), sound.SEVolume(),
                                           host::runtime::CLng(cINI.Data(SettingsFile::kBattleMSG)),
                                           host::runtime::CLng(cINI.Data(SettingsFile::kVisibleMSG))};
    for (int i = 0; i < kSliders; ++i) {
        GSSetting(i).Value(values[i]);
        // The slider's own value is read back, so the text shows what the slider actually holds.
        showValueText(i, GSSetting(i).Value());
    }
    showToggleText(kBattleHiSpeed);
    showToggleText(kStockPriceReport);
    GLSettingEND.setVisible(false);
    GGSetting.setVisible(false);
    GLSettingSL.setVisible(false);
    GLSettinggotoTitle.setVisible(false);
    GLSettingPlay.setVisible(true);
    GLSettingReturnSchool.setVisible(true);
}

// Every change takes effect at once; the volumes reach the settings file
// at the close, the speeds are read by the next report or battle.
void SettingScreen::GSSetting_ValueChange(int Index, std::int32_t Value) {
    clsMngSound& sound = MngSound();
    switch (Index) {
    case kBGM:
        sound.BGMVolume(Value);
        // A zero volume stops the music outright. A nonzero volume starts the current music only
        // when it is not already playing, so dragging the slider does not restart it at every
        // step.
        if (Value == 0) {
            sound.BGMStop();
        } else {
            const std::string music = context_.status.GetSoundName();
            if (!sound.ISPlay(music)) sound.SoundPlay(music);
        }
        break;
    case kSE:
        sound.SEVolume(Value);
        break;
    default:
        // Indexes 2 and 3 reach this branch; the value is stored as decimal text, so 15 becomes
        // "15".
        context_.cINI.NowSection(SettingsFile::kSection);
        context_.cINI.Data(keyOf(Index), std::to_string(Value));
        break;
    }
    showValueText(Index, Value);
}

void SettingScreen::showValueText(int Index, std::int32_t Value) {
    std::string text;
    if (Index == kBGM || Index == kSE)
        text = Value == 0 ? "再生しない" : "音量=" + std::to_string(Value);
    else
        text = "速度=" + std::to_string(Value);
    lblSettingMSG(Index).Text(text);
}

void SettingScreen::GLSettingData_Click(int Index) {
    // Clicks on rows 0 to 3 are ignored, because those rows are set by their sliders.
    if (Index != kBattleHiSpeed && Index != kStockPriceReport) return;
    CIniFile& cINI = context_.cINI;
    cINI.NowSection(SettingsFile::kSection);
    const bool now = host::runtime::CBool(cINI.Data(keyOf(Index)));
    // The stored text is flipped, so "False" becomes "True"; LoadSettings leaves only these two
    // spellings in the model.
    cINI.Data(keyOf(Index), now ? "False" : "True");
    showToggleText(Index);
}

void SettingScreen::showToggleText(int Index) {
    context_.cINI.NowSection(SettingsFile::kSection);
    const bool on = host::runtime::CBool(context_.cINI.Data(keyOf(Index)));
    if (Index == kBattleHiSpeed)
        lblSettingMSG(Index).Text(on ? "高速化する" : "高速化しない");
    else
        lblSettingMSG(Index).Text(on ? "報告する" : "報告しない");
}

void SettingScreen::GLSettingPlay_Click() {
    MngSound().SoundPlay(sound_name::kCoin);
}

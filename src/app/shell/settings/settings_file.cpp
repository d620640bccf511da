/*
 * Reads, checks and writes the player's settings file through the INI model. The kDefaults table
 * drives LoadSettings. Each key is read and normalised by valid: Booleans get one fixed spelling,
 * and numbers are written out again and checked against the key's range. A value that fails the
 * check is replaced by the first-run default. The window position and the volumes are then
 * applied. SaveSettings does the reverse: it copies the live window position and volumes into the
 * model before writing.
 */
#include "app/shell/settings/settings_file.h"

#include "host/runtime/convert.h"
#include "host/text/case.h"

#include <optional>
#include <string>

namespace SettingsFile {

namespace {

enum class ValueKind { Whole, Boolean };

// low and high apply only to Whole keys; the Boolean rows leave them at 0.
struct SettingKey {
    const char* key;
    const char* firstRun;
    ValueKind kind;
    std::int32_t low;
    std::int32_t high;
};

// The keys with a first-run default, in the order a first run writes them.
constexpr SettingKey kDefaults[] = {
    {kBGMVolume, "50", ValueKind::Whole, 0, 100},
    {kSEVolume, "50", ValueKind::Whole, 0, 100},
    {kBattleMSG, "10", ValueKind::Whole, 1, 20},
    {kVisibleMSG, "10", ValueKind::Whole, 1, 20},
    {kBattleHiSpeed, "False", ValueKind::Boolean, 0, 0},
    {kStockPriceReport, "False", ValueKind::Boolean, 0, 0},
};

// Decimal digits with an optional minus sign, within 32 bits.
std::optional<std::int32_t> wholeNumber(const std::string& text) {
    // digits is the index where the digits begin: 1 after a leading minus sign, otherwise 0.
    const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    // This rejects "", "-", "+5", " 5" and "1.5". IsLng must also accept the text before CLng
    // converts it.
    if (text.size() == digits || text.find_first_not_of("0123456789", digits) != std::string::npos ||
        !CIniFile::IsLng(text))
        return std::nullopt;
    return host::runtime::CLng(text);
}

// The value as it is kept, or nothing when it is not valid for its key.
std::optional<std::string> valid(const SettingKey& setting, const std::string& text) {
    if (setting.kind == ValueKind::Boolean) {
        const std::string folded = host::text::LCase(text);
        // Any letter case is accepted, and the value is kept in one spelling: "TRUE" becomes
        // "True".
        if (folded == "true") return std::string("True");
        if (folded == "false") return std::string("False");
        return std::nullopt;
    }
    auto number = wholeNumber(text);
    if (!number || *number < setting.low || *number > setting.high) return std::nullopt;
    // The number is written out again, so "007" is kept as "7".
    return std::to_string(*number);
}

} // namespace

void LoadSettings(CIniFile& cINI, host::ui::Form& form, clsMngSound& sound) {
    const bool loaded = cINI.Load(kPath);
    cINI.NowSection(kSection);
    for (const SettingKey& setting : kDefaults) {
        // When the file could not be loaded, every key takes its first-run value.
        auto value = loaded ? valid(setting, cINI.Data(setting.key)) : std::nullopt;
        cINI.Data(setting.key, value.value_or(setting.firstRun));
    }
    // On a first run the window position and the sound manager are left as they are.
    if (!loaded) return;
    auto left = wholeNumber(cINI.Data(kLeft));
    auto top = wholeNumber(cINI.Data(kTop));
    // The position is applied only when both numbers parse; no range is checked.
    if (left && top) form.setPositionTwips(*left, *top);
    // The volumes were checked above to lie between 0 and 100, so CLng sees only valid digits
    // here.
    sound.BGMVolume(host::runtime::CLng(cINI.Data(kBGMVolume)));
    sound.SEVolume(host::runtime::CLng(cINI.Data(kSEVolume)));
}

bool SaveSettings(CIniFile& cINI, const host::ui::Form& form, const clsMngSound& sound,
                  const clsAppInfo& cInfo) {
    cINI.NowSection(kSection);
    cINI.Data(kTop, std::to_string(form.TopTwips()));
    cINI.Data(kLeft, std::to_string(form.LeftTwips()));
    cINI.Data(kBGMVolume, std::to_string(sound.BGMVolume()));
    cINI.Data(kSEVolume, std::to_string(sound.SEVolume()));
    cINI.Data(kVersion, cInfo.Version(0, "."));
    return cINI.Save("");
}

bool GetStockPriceReport(const CIniFile& cINI) {
    // The section is not selected here; the function reads from whichever section the model
    // currently has selected.
    return host::runtime::CBool(cINI.Data(kStockPriceReport));
}

} // namespace SettingsFile

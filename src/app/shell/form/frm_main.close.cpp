#include "app/shell/form/frm_main.h"

#include "app/shell/settings/settings_file.h"
#include "app/shell/startup/globals.h"

#include "platform/sound/mng_sound.h"

#include "host/sound/sound_library.h"
#include "host/sys/paths.h"

#include <cstdio>

// On the title and while loading the window closes at once; a game in play
// is left only when the player says yes.
void frmMain::Form_QueryUnload(bool& Cancel) {
    if (!context_) return;
    if (!pictures_.picStart.Visible() && !setting_->AskQuit()) {
        Cancel = true;
        return;
    }
    context_->ProcessingFlag = false;
}

void frmMain::Form_Unload() {
    if (clsMngSound* sound = gMngSound.find()) {
        if (!SettingsFile::SaveSettings(cINI, form_, *sound, cInfo))
            std::fprintf(stderr, "quorvel: the settings could not be written to %s\n",
                         host::sys::gamePath(SettingsFile::kPath).c_str());
    }
    host::sound::STEnd();
    unbindFile();
    title_.reset();
    context_.reset();
    mdlQuorvel::ReleaseGlobals();
}

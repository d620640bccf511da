/*
 * Installs the SDL mixer as the audio device, then hands control to the game's entry procedure. It
 * passes a factory that makes the SDL window and makes it the message boxes' parent, and a hook
 * that wires hidden test buttons onto the form.
 */
#include "app/shell/startup/entry_procedure.h"
#include "devtools/hidden_test_buttons.h"

#include "host/sdl/sdl_message_boxes.h"
#include "host/sdl/sdl_mixer_device.h"
#include "host/sdl/sdl_video_driver.h"
#include "host/sound/sound_library.h"
#include "state/g_data.h"

#include <memory>

int main() {
    host::sound::installedAudioDevice.install(std::make_unique<host::sdl::SdlMixerDevice>());
    host::sdl::SdlMessageBoxes boxes;
    // Declared outside the hook and captured by reference, so the wired buttons live until main
    // returns.
    std::unique_ptr<HiddenTestButtons> testButtons;
    return mdlQuorvel::Main(
        [&boxes]() -> std::unique_ptr<host::ui::VideoDriver> {
            auto window = std::make_unique<host::sdl::SdlVideoDriver>("Quorvel");
            // The boxes take the new window as parent before the window is handed on.
            boxes.setParent(window->window());
            return window;
        },
        boxes, {},
        [&testButtons](host::ui::Form& form) { testButtons = wireHiddenTestButtons(form, Data()); });
}

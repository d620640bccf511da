#pragma once

#include "find_control.h"
#include "program_folder.h"
#include "shared_game_assets.h"
#include "support/wait_bound.h"

#include "app/shell/startup/entry_procedure.h"

#include "toolkit/ctr_graphical_label_lite.h"

#include "host/gdi/picture.h"
#include "host/sound/null_audio_device.h"
#include "host/sound/sound_library.h"
#include "host/sys/clock.h"
#include "host/sys/message_box.h"
#include "host/ui/compose.h"
#include "host/ui/control.h"
#include "host/ui/form.h"
#include "host/ui/null_driver.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace apptest {

inline host::ui::Control& controlNamed(host::ui::Control& container, const std::string& name) {
    host::ui::Control* found = findControl(container, name);
    if (!found) throw std::runtime_error("no control " + name);
    return *found;
}

// A null window that lets a test look at the form each time the game has
// handled the input so far and lets its messages flow. The virtual clock
// stands still, so the game flows its messages only where it must. A game
// left waiting by its looks (a click that missed) fails the test.
class WatchedWindow : public host::ui::NullVideoDriver {
  public:
    // Looks in a row that give no input: fifty times the most a test makes
    // (loading, a story, days running), and over a quarter of an hour of a
    // game left alone (it idles 10 ms of the virtual clock between two).
    static constexpr long kLooksWithoutInput = 100'000;

    explicit WatchedWindow(std::function<void(WatchedWindow&)> look) : look_(std::move(look)) {}

    bool pollInput(host::ui::InputEvent& event) override {
        if (!looking_ && form && scriptEmpty()) {
            looking_ = true;
            look_(*this);
            looking_ = false;
            if (scriptEmpty())
                idle_.step();
            else
                idle_.restart();
        }
        return NullVideoDriver::pollInput(event);
    }
    void close() { push(host::ui::InputEvent::closeRequest()); }

    host::ui::Form* form = nullptr;

  private:
    std::function<void(WatchedWindow&)> look_;
    bool looking_ = false;
    testsupport::WaitBound idle_{"the looks to give the game input or close its window", kLooksWithoutInput};
};

// Clicks the middle of a control of the window.
inline void clickControl(WatchedWindow& window, host::ui::Control& target) {
    const host::gdi::Point origin = target.originInForm();
    window.click(origin.x + target.Width() / 2, origin.y + target.Height() / 2);
}

inline const std::string& schoolScreenTitle(host::ui::Form& form) {
    return dynamic_cast<ctrGraphicalLabelLite&>(controlNamed(form, "GLSchoolMenu")).Text();
}

// The form's child drawn over all the others.
inline host::ui::Control* frontScreen(host::ui::Form& form) {
    const auto& children = form.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->Visible()) return *it;
    return nullptr;
}

// The school screen shows its main menu, usable and in front.
inline bool atSchoolMainMenu(host::ui::Form& form) {
    host::ui::Control& picSchool = controlNamed(form, "picSchool");
    return schoolScreenTitle(form) == "ミルトナ騎士団" && picSchool.Enabled() &&
           frontScreen(form) == &picSchool;
}

// Answers a new game's lists as a player who marks nothing: each list's
// action button, then "はい" to its question.
class NewYearLists {
  public:
    // False while no list is on show.
    bool answer(WatchedWindow& window) {
        host::ui::Form& form = *window.form;
        const std::string& list = schoolScreenTitle(form);
        if (list != "新入生" && list != "新規スポンサー") {
            answered_.clear();
            return false;
        }
        // Until the next list replaces the one answered.
        if (list == answered_) return true;
        if (controlNamed(form, "picMSG").Visible()) {
            clickControl(window, controlNamed(form, "GLMSGExcute"));
            answered_ = list;
        } else {
            clickControl(window, controlNamed(form, "GLContract"));
        }
        return true;
    }

  private:
    std::string answered_;
};

// Runs the whole program headless in a fresh program folder.
class HeadlessGame : public testing::Test {
  protected:
    // Runs the program; look is called at every flow of messages with the
    // window, whose form is known once the main form exists.
    int run(std::function<void(WatchedWindow&)> look) {
        return mdlQuorvel::Main(
            [this, look]() -> std::unique_ptr<host::ui::VideoDriver> {
                ++windowsOpened;
                auto window = std::make_unique<WatchedWindow>(look);
                window_ = window.get();
                return window;
            },
            boxes, [this](host::ui::Form& form) { window_->form = &form; }, {}, keptImages);
    }
    // The form of the running program (its window's root).
    host::ui::Form& form() { return *window_->form; }

    // Writes the form as it is now to looks/screens/.
    static void writeLook(const std::string& name, const host::ui::Form& form) {
        host::gdi::DeviceContext frame(host::ui::Form::kClientWidth, host::ui::Form::kClientHeight);
        host::ui::Compose(form, frame);
        std::filesystem::create_directories("looks/screens");
        const auto png = host::gdi::EncodePng(frame.bitmap());
        std::ofstream("looks/screens/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    ProgramFolder folder;
    host::runtime::ScopedInstall<host::sys::TickClock, host::sys::ManualTickClock> clock{
        host::sys::installedTickClock, std::make_unique<host::sys::ManualTickClock>(1000)};
    host::runtime::ScopedInstall<host::sound::AudioDevice> audio{
        host::sound::installedAudioDevice, std::make_unique<host::sound::NullAudioDevice>()};
    host::sys::ScriptedMessageBoxes boxes;
    // The pictures decoded by the games this test program started before.
    std::shared_ptr<KeptImageRecords> keptImages = sharedDecodedImages();
    int windowsOpened = 0;
    WatchedWindow* window_ = nullptr;
};

} // namespace apptest

/*
 * Runs the program's event loop: DoEvents drains driver input into the router, services timers,
 * keeps the text-input area on a focused text box, and composes and presents the frame when dirty_
 * is set. Each handler runs through guarded, which reports exceptions but rethrows QuitRequested
 * so that a quit unwinds out of Run into ShutDown. The pump is the form's observer and follows
 * WindowChanged for caption and position, and the destructor undoes both.
 */
#include "host/ui/message_pump.h"

#include "host/sys/clock.h"
#include "host/ui/compose.h"
#include "host/ui/quit.h"
#include "host/ui/text_box.h"
#include "host/ui/timer.h"

#include <exception>

namespace host::ui {

namespace {

// Least milliseconds between presents made through refreshRequested.
constexpr std::uint32_t kRefreshInterval = 16;
// Milliseconds Run waits for input between DoEvents calls.
constexpr int kIdleWait = 10;

} // namespace

MessagePump::MessagePump(Form& form, VideoDriver& driver, HandlerErrorReporter& errors)
    : form_(form), driver_(driver), errors_(errors), router_(form),
      frame_(Form::kClientWidth, Form::kClientHeight) {
    form_.setObserver(this);
    windowToken_ = form_.WindowChanged.subscribe([this] {
        driver_.setCaption(form_.Caption());
        // Twips to pixels: 1500 twips gives 100 pixels.
        driver_.setPosition({form_.LeftTwips() / kTwipsPerPixel, form_.TopTwips() / kTwipsPerPixel});
    });
}

MessagePump::~MessagePump() {
    form_.WindowChanged.unsubscribe(windowToken_);
    form_.setObserver(nullptr);
}

void MessagePump::guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const QuitRequested&) {
        throw;
    } catch (const std::exception& error) {
        errors_.report(error.what());
    } catch (...) {
        errors_.report("unknown error");
    }
}

void MessagePump::DoEvents() {
    // After a quit, a handler calling DoEvents throws again so the unwinding goes on; once shut
    // down, Unload handlers can still call it.
    if (quitRequested_ && !shutDown_) throw QuitRequested{};
    InputEvent event;
    while (driver_.pollInput(event))
        dispatch(event);
    serviceTimers();
    syncTextInputArea();
    present();
}

void MessagePump::dispatch(const InputEvent& event) {
    if (event.kind != InputEvent::Kind::CloseRequest) {
        guarded([&] { router_.dispatch(event); });
        return;
    }
    // Close requests after shutdown are ignored.
    if (shutDown_) return;
    bool cancel = false;
    guarded([&] { form_.QueryUnload.raise(cancel); });
    if (cancel) return;
    // RequestQuit throws outside guarded, so the quit leaves dispatch and DoEvents.
    RequestQuit();
}

void MessagePump::serviceTimers() {
    std::uint32_t now = sys::tickClock().milliseconds();
    forEachTimer([&](Timer& timer) {
        // Each tick is guarded alone, so one failing handler is reported and the remaining timers
        // still run.
        timer.service(now, [this](const std::function<void()>& tick) { guarded(tick); });
    });
}

void MessagePump::syncTextInputArea() {
    Control* focus = form_.ActiveControl();
    // Only a TextBox owns the text-input area; any other focus counts as none.
    if (!dynamic_cast<TextBox*>(focus)) focus = nullptr;
    // The driver is only told when the owner changes.
    if (focus == textInputOwner_) return;
    textInputOwner_ = focus;
    if (!focus) {
        driver_.setTextInputArea({});
        return;
    }
    gdi::Point origin = focus->originInForm();
    driver_.setTextInputArea({origin.x, origin.y, origin.x + focus->Width(), origin.y + focus->Height()});
}

void MessagePump::present() {
    if (!dirty_) return;
    dirty_ = false;
    Compose(form_, frame_);
    driver_.present(frame_.bitmap());
    lastPresent_ = sys::tickClock().milliseconds();
}

void MessagePump::refreshRequested() {
    // Unsigned subtraction survives clock wrap: last 0xFFFFFFF0, now 0x10 gives 32, which is at
    // least 16, so it presents.
    if (static_cast<std::uint32_t>(sys::tickClock().milliseconds() - lastPresent_) >= kRefreshInterval)
        present();
}

void MessagePump::RequestQuit() {
    quitRequested_ = true;
    throw QuitRequested{};
}

void MessagePump::Run(const std::function<void()>& start) {
    try {
        // start runs inside the try, so a quit during it also reaches ShutDown.
        if (start) start();
        for (;;) {
            DoEvents();
            driver_.waitForInput(kIdleWait);
        }
    } catch (const QuitRequested&) {
    }
    ShutDown();
}

void MessagePump::ShutDown() {
    if (shutDown_) return;
    // The flag is set first, so a second call does nothing.
    shutDown_ = true;
    gdi::Point position = driver_.position();
    // The window position is read back into twips before Unload, so handlers see where it ended.
    form_.setPositionTwips(position.x * kTwipsPerPixel, position.y * kTwipsPerPixel);
    guarded([this] { form_.Unload.raise(); });
}

} // namespace host::ui

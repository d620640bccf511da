/*
 * Runs the game's window through SDL2: opens it, turns SDL events into the form's input events,
 * and copies each finished frame onto the window's surface. pollInput drains SDL's queue through
 * translate until one event the form uses turns up, while waitForInput only sleeps until something
 * is queued. The window stays hidden until present gives it its first picture, and setPosition
 * checks a saved position against the displays before using it.
 */
#include "host/sdl/sdl_video_driver.h"

#include "host/ui/form.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace host::sdl {

namespace {

int buttonOf(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return ui::vbLeftButton;
    case SDL_BUTTON_RIGHT:
        return ui::vbRightButton;
    case SDL_BUTTON_MIDDLE:
        return ui::vbMiddleButton;
    default:
        // Other buttons give 0, and translate drops their events.
        return 0;
    }
}

int shiftState() {
    SDL_Keymod mod = SDL_GetModState();
    // Bits 1, 2 and 4 stand for Shift, Ctrl and Alt on either side, so Ctrl+Shift gives 3.
    return ((mod & KMOD_SHIFT) ? 1 : 0) | ((mod & KMOD_CTRL) ? 2 : 0) | ((mod & KMOD_ALT) ? 4 : 0);
}

int keyCharOf(SDL_Keycode key) {
    // Only these keys come through key-down, as ASCII control codes, with both Enter keys giving
    // 13. Printable characters arrive as text input instead.
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return 13;
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_ESCAPE:
        return 27;
    case SDLK_TAB:
        return 9;
    default:
        return 0;
    }
}

// Translates one SDL event; false for events the form does not see.
bool translate(const SDL_Event& sdl, ui::InputEvent& event) {
    using Kind = ui::InputEvent::Kind;
    switch (sdl.type) {
    // Quitting and the window's close box both become one close request.
    case SDL_QUIT:
        event = ui::InputEvent::closeRequest();
        return true;
    case SDL_WINDOWEVENT:
        if (sdl.window.event == SDL_WINDOWEVENT_CLOSE) {
            event = ui::InputEvent::closeRequest();
            return true;
        }
        if (sdl.window.event == SDL_WINDOWEVENT_LEAVE) {
            event = ui::InputEvent::pointerLeft();
            return true;
        }
        return false;
    case SDL_MOUSEMOTION:
        event = ui::InputEvent::move(sdl.motion.x, sdl.motion.y);
        event.shift = shiftState();
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int button = buttonOf(sdl.button.button);
        if (!button) return false;
        event = ui::InputEvent::at(sdl.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp,
                                   sdl.button.x, sdl.button.y, button);
        event.shift = shiftState();
        return true;
    }
    case SDL_MOUSEWHEEL: {
        // A flipped wheel is negated so the sign follows the wheel's physical direction. A purely
        // sideways scroll has y 0 and is dropped.
        int delta = sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -sdl.wheel.y : sdl.wheel.y;
        if (delta == 0) return false;
        int x = 0;
        int y = 0;
        // The pointer's position is read from SDL when the event is translated.
        SDL_GetMouseState(&x, &y);
        event = ui::InputEvent::wheel(delta, x, y);
        return true;
    }
    case SDL_KEYDOWN: {
        int code = keyCharOf(sdl.key.keysym.sym);
        if (!code) return false;
        event = ui::InputEvent::keyChar(code);
        return true;
    }
    case SDL_TEXTINPUT:
        event = ui::InputEvent::typed(sdl.text.text);
        return true;
    case SDL_TEXTEDITING:
        event = ui::InputEvent::composing(sdl.edit.text);
        return true;
    default:
        return false;
    }
}

} // namespace

SdlVideoDriver::SdlVideoDriver(const std::string& caption) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // The window's own surface is shown as it is: no OpenGL renderer behind
    // it, which would remake the window and start a (software) GL driver.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Shown with its first picture: a move before that (the position the
    // settings keep) is not waited for as a shown window's move is.
    window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               ui::Form::kClientWidth, ui::Form::kClientHeight, SDL_WINDOW_HIDDEN);
    // The video subsystem is released before throwing, since no destructor runs for an unfinished
    // object.
    if (!window_) {
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("SDL window: " + reason);
    }
    // Turned on so that typed characters and input-method text arrive as SDL text events.
    SDL_StartTextInput();
}

SdlVideoDriver::~SdlVideoDriver() {
    SDL_StopTextInput();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlVideoDriver::pollInput(ui::InputEvent& event) {
    SDL_Event sdl;
    while (SDL_PollEvent(&sdl)) {
        // An uncovered window is repainted from its surface, which still holds the last frame.
        if (sdl.type == SDL_WINDOWEVENT && sdl.window.event == SDL_WINDOWEVENT_EXPOSED)
            SDL_UpdateWindowSurface(window_);
        // Events that translate rejects are consumed and lost. The loop returns false once the
        // queue is empty.
        if (translate(sdl, event)) return true;
    }
    return false;
}

bool SdlVideoDriver::waitForInput(int timeoutMs) {
    // A null event leaves whatever arrived in the queue for the next pollInput; a result other
    // than 1 means timeout or error.
    return SDL_WaitEventTimeout(nullptr, timeoutMs) == 1;
}

void SdlVideoDriver::present(const gdi::Bitmap& frame) {
    if (!shown_) {
        SDL_ShowWindow(window_);
        shown_ = true;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    // The copy is clipped to the smaller of frame and surface in each direction.
    int width = std::min(frame.width(), surface->w);
    int height = std::min(frame.height(), surface->h);
    // Source rows are taken as packed, frame width times the pixel size apart.
    if (SDL_LockSurface(surface) != 0) return;
    // Our pixels are 0x00BBGGRR, SDL's XBGR8888.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_XBGR8888, frame.row(0),
                      frame.width() * static_cast<int>(sizeof(gdi::COLORREF)), surface->format->format,
                      surface->pixels, surface->pitch);
    SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window_);
}

void SdlVideoDriver::setCaption(const std::string& caption) {
    SDL_SetWindowTitle(window_, caption.c_str());
}

void SdlVideoDriver::setPosition(gdi::Point position) {
    SDL_Point corner{position.x, position.y};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        // Only the top-left corner is tested against each display's bounds.
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_PointInRect(&corner, &bounds)) {
            SDL_SetWindowPosition(window_, position.x, position.y);
            return;
        }
    }
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

gdi::Point SdlVideoDriver::position() {
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    return {x, y};
}

void SdlVideoDriver::setTextInputArea(const gdi::Rect& area) {
    // Edges become SDL's x, y, width and height, so left 10 and right 110 give width 100.
    SDL_Rect rect{area.left, area.top, area.right - area.left, area.bottom - area.top};
    SDL_SetTextInputRect(&rect);
}

} // namespace host::sdl

/*
 * Implements the random player. Each call to act draws a number from 0 to 99 that picks the kind
 * of action, walks the form's control tree for targets and queues input events on the null window.
 * Every random choice comes from the one mt19937 seeded in the constructor, through below. The
 * same seed therefore gives the same choices on the same screens.
 */
#include "monkey_player.h"

#include "toolkit/ctr_graphical_label_lite.h"
#include "toolkit/ctr_graphical_slider.h"

#include "host/ui/input_event.h"
#include "host/ui/text_box.h"

#include <algorithm>
#include <array>

namespace monkeytest {

using host::ui::Control;
using host::ui::InputEvent;

namespace {

// Points tried inside a control before it counts as covered.
constexpr int kPointsTried = 6;

// Takes input as the player sees it: also the toolkit's own switches.
bool playable(const Control& control) {
    // Besides taking input, the toolkit's label and slider must have their own enable switch on.
    if (!control.windowed() || !control.takesInput()) return false;
    if (auto* label = dynamic_cast<const ctrGraphicalLabelLite*>(&control)) return label->Enable();
    if (auto* slider = dynamic_cast<const ctrGraphicalSlider*>(&control)) return slider->Enabled();
    return true;
}

} // namespace

std::string describe(const Control& control) {
    // An unnamed control shows its type name; a non-negative index is appended, so name "X" with
    // index 2 gives "X(2)".
    std::string text = control.Name().empty() ? control.TypeName() : control.Name();
    if (control.Index() >= 0) text += "(" + std::to_string(control.Index()) + ")";
    return text;
}

int MonkeyPlayer::below(int bound) {
    // Each call advances the shared generator, so adding or removing a call shifts every later
    // choice for a given seed.
    return std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

void MonkeyPlayer::collect(host::ui::Form& form, Control& container, std::vector<Target>& found) {
    for (Control* child : container.children()) {
        // A hidden control is skipped together with everything inside it.
        if (!child->effectivelyVisible()) continue;
        const bool leftAlone =
            std::find(leftAlone_.begin(), leftAlone_.end(), child->Name()) != leftAlone_.end();
        // Up to six random points inside the control are tried. Only a point where the control
        // itself is on top is kept, so a control covered at every tried point is no target this
        // time. Zero-sized controls have no point to try.
        if (playable(*child) && !leftAlone && child->Width() > 0 && child->Height() > 0) {
            const host::gdi::Point origin = child->originInForm();
            for (int tried = 0; tried < kPointsTried; ++tried) {
                const host::gdi::Point point{origin.x + below(child->Width()),
                                             origin.y + below(child->Height())};
                if (form.controlAt(point) == child) {
                    found.push_back({child, point});
                    break;
                }
            }
        }
        // Children are walked whether or not the parent became a target, and they follow it in the
        // list.
        collect(form, *child, found);
    }
}

std::vector<MonkeyPlayer::Target> MonkeyPlayer::targets(host::ui::Form& form) {
    std::vector<Target> found;
    collect(form, form, found);
    return found;
}

std::string MonkeyPlayer::typedText() {
    static const std::array<const char*, 6> texts = {
        "a", "Quorvel", "12345", "ミルトナ", "", "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"};
    // One of six fixed texts, one of them empty; one time in ten, 0 to 299 'x' characters are
    // appended.
    std::string text = texts[static_cast<std::size_t>(below(static_cast<int>(texts.size())))];
    if (below(10) == 0) text.append(static_cast<std::size_t>(below(300)), 'x');
    return text;
}

MonkeyPlayer::Action MonkeyPlayer::act(host::ui::Form& form, host::ui::NullVideoDriver& window) {
    // Worked ranges: 0–3 is Enter and 4–6 is Escape. A text box is typed into for 7–39. A dragging
    // control is dragged for 7–49. Otherwise 7–14 is a right click, 15–19 the wheel, 20–24 a hover
    // and 25–99 a left click.
    const int kind = below(100);
    if (kind < 4) {
        window.push(InputEvent::keyChar(13));
        return {"Enter", ""};
    }
    if (kind < 7) {
        window.push(InputEvent::keyChar(27));
        return {"Escape", ""};
    }
    const std::vector<Target> found = targets(form);
    // Nothing to act on gives an Action with empty text and control.
    if (found.empty()) return {};
    // A screen's bare background is picked again once, so that the player
    // mostly acts on what is on it.
    const Target* pick = &found[static_cast<std::size_t>(below(static_cast<int>(found.size())))];
    // A pick that has children is replaced by one more draw, which may again be a container.
    if (!pick->control->children().empty())
        pick = &found[static_cast<std::size_t>(below(static_cast<int>(found.size())))];
    const Target& target = *pick;
    const host::gdi::Point at = target.point;
    const std::string name = describe(*target.control);
    if (auto* box = dynamic_cast<host::ui::TextBox*>(target.control); box && kind < 40) {
        window.click(at.x, at.y);
        // The click gives the box focus first; one time in four a backspace goes before the text.
        if (below(4) == 0) window.push(InputEvent::keyChar(8));
        const std::string text = typedText();
        window.push(InputEvent::typed(text));
        return {"type \"" + text + "\" into " + name, name};
    }
    if (target.control->dragMode() == host::ui::DragMode::Automatic && kind < 50) {
        // The drop target is drawn from the same list and may be the dragged control itself.
        const Target& onto = found[static_cast<std::size_t>(below(static_cast<int>(found.size())))];
        window.push(InputEvent::move(at.x, at.y));
        window.push(InputEvent::down(host::ui::vbLeftButton, at.x, at.y));
        // The pointer passes through the midpoint before reaching the drop point.
        window.push(InputEvent::move((at.x + onto.point.x) / 2, (at.y + onto.point.y) / 2));
        window.push(InputEvent::move(onto.point.x, onto.point.y));
        window.push(InputEvent::up(host::ui::vbLeftButton, onto.point.x, onto.point.y));
        return {"drag " + name + " onto " + describe(*onto.control), name};
    }
    if (kind < 15) {
        window.click(at.x, at.y, host::ui::vbRightButton);
        return {"right click " + name, name};
    }
    if (kind < 20) {
        window.push(InputEvent::wheel(below(2) == 0 ? 1 : -1, at.x, at.y));
        return {"wheel " + name, name};
    }
    if (kind < 25) {
        window.push(InputEvent::move(at.x, at.y));
        return {"hover " + name, name};
    }
    // Every kind not taken above ends as a plain left click at the target point.
    window.click(at.x, at.y);
    return {"click " + name + " at " + std::to_string(at.x) + "," + std::to_string(at.y), name};
}

} // namespace monkeytest

#pragma once

#include "host/ui/control.h"

#include <string>

namespace apptest {

// The first control of that name under a container, or nullptr.
inline host::ui::Control* findControl(host::ui::Control& container, const std::string& name) {
    for (host::ui::Control* child : container.children()) {
        if (child->Name() == name) return child;
        if (host::ui::Control* found = findControl(*child, name)) return found;
    }
    return nullptr;
}

// The element of a control (array) under a container, or nullptr; element 0
// is also a control that is no array.
inline host::ui::Control* findControl(host::ui::Control& container, const std::string& name, int index) {
    for (host::ui::Control* child : container.children()) {
        if (child->Name() == name && (child->Index() == index || (index == 0 && child->Index() < 0)))
            return child;
        if (host::ui::Control* found = findControl(*child, name, index)) return found;
    }
    return nullptr;
}

} // namespace apptest

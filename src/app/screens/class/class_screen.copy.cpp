/*
 * Copies one slot's student entries onto another when a copy button is dropped on a slot. The
 * drop's tag names the source slot. CopyClassSlot checks both slots, disables picClass, and opens
 * either the copy question or the refusal, first storing source and destination in CTMP for the
 * question. ClassSlotCopyConfirmed runs from the question's OK; it reads the two slots back and
 * copies every student's entry.
 */
#include "app/screens/class/class_screen.h"

#include "app/screens/class/class_captions.h"
#include "app/shell/dialog/message_types.h"
#include "app/shell/dialog/open_dialog.h"

#include "state/facade/timetable_facade.h"
#include "students/lessons/cls_class_schedule.h"

#include <charconv>

namespace {

constexpr const char* kTagPrefix = "C:";

// The slot a copy button's tag names, or -1 for any other tag.
int taggedSlot(const std::string& tag) {
    const std::string prefix = kTagPrefix;
    if (tag.compare(0, prefix.size(), prefix) != 0) return -1;
    int slot = -1;
    const char* first = tag.data() + prefix.size();
    const char* last = tag.data() + tag.size();
    // from_chars must use up the whole rest of the tag and give a value in 0..39: "C:7" gives 7,
    // while "C:7x", "C:40" and "C:" each give -1.
    const auto [end, error] = std::from_chars(first, last, slot);
    if (error != std::errc() || end != last || slot < 0 || slot >= class_captions::kSlots) return -1;
    return slot;
}

} // namespace

void ClassScreen::CopyClassSlot(const std::string& tag, std::int16_t destination) {
    const int found = taggedSlot(tag);
    if (found < 0) return;
    const auto source = static_cast<std::int16_t>(found);
    clsTMPData& CTMP = context_.CTMP;
    // A copy onto the same slot, or from or to a slot the timetable marks as not enabled, is
    // dropped without a dialog.
    if (source == destination || !context_.timetable.GetClassEnable(source) ||
        !context_.timetable.GetClassEnable(destination))
        return;
    // Lesson types come from CTMP, the copy being edited, not from the facade.
    const std::int32_t destinationType = CTMP.GetClassType(destination);
    const std::int32_t sourceType = CTMP.GetClassType(source);
    if (destinationType == clsClassSchedule::NoLesson || sourceType == clsClassSchedule::NoLesson) return;

    auto& picClass = context_.pictures.picClass;
    // picClass stays disabled until the close step of whichever dialog opens re-enables it.
    picClass.setEnabled(false);
    // Only slots of the same type copy, whole-class onto whole-class or individual onto
    // individual; a mixed pair gets the refusal.
    if (destinationType == sourceType) {
        // The slots are parked in CTMP because the answer arrives later, from the dialog's OK.
        CTMP.SetDataSingle(scratch_key::kCopyDestination, destination);
        CTMP.SetDataSingle(scratch_key::kCopySource, source);
        OpenDialog(context_, message_type::kClassCopyQuestion, picClass, "picClass",
                   GetClassSlotCaption(source) + "を\r\n" + GetClassSlotCaption(destination) +
                       "へ\r\nコピーします",
                   "OK");
    } else {
        OpenDialog(context_, message_type::kClassCopyRefused, picClass, "picClass",
                   "全体授業と個別授業では、コピーできません", "OK");
    }
}

void ClassScreen::ClassSlotCopyConfirmed() {
    clsTMPData& CTMP = context_.CTMP;
    const auto destination = CTMP.GetDataSingle(scratch_key::kCopyDestination);
    const auto source = CTMP.GetDataSingle(scratch_key::kCopySource);
    for (const std::string& name : studentNames())
        CTMP.SetClassCopy(name, destination, source);
}

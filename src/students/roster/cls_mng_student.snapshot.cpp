/*
 * Captures the student manager's state in a Snapshot and puts it back with restore. Students and
 * newcomers are deep-copied with keep, while saved units and quest teams are copied by value.
 * Graduates are shared through the shared_ptr, and changeGraduates copies the list before any
 * change while a snapshot still shares it. The current student is remembered by name and looked up
 * again on restore.
 */
#include "students/roster/cls_mng_student.h"

#include <utility>

namespace {

template <class T> T copyValue(const T& value) {
    return value;
}

} // namespace

clsMngStudent::Snapshot clsMngStudent::snapshot() const {
    // The schedule values come from clsMngSchedule::currentValues using scheduleTaken_, and the
    // current student is filled in below.
    Snapshot taken{keep(students_),
                   keep(newComers_),
                   graduates_,
                   units_,
                   clsMngSchedule::currentValues(schedule_, scheduleTaken_),
                   questTeams_.copied(copyValue<clsUnitData>),
                   std::nullopt};
    // While current_ is the placeholder, the snapshot records no current student.
    if (current_ != placeholder_.get()) taken.current = current_->Name();
    return taken;
}

clsMngStudent::GraduateList& clsMngStudent::changeGraduates() {
    // Copy-on-write: after a snapshot the count is at least 2, so the first change copies the list
    // and the snapshot keeps the original.
    if (graduates_.use_count() > 1)
        graduates_ = std::make_shared<GraduateList>(graduates_->copied(copyValue<clsGraduate>));
    return *graduates_;
}

clsMngStudent::KeptStudents clsMngStudent::keep(const StudentList& list) {
    KeptStudents kept;
    kept.reserve(static_cast<std::size_t>(list.count()));
    // Positions are 1-based; each student is copied into a new object together with its key.
    for (long position = 1; position <= list.count(); ++position)
        kept.emplace_back(list.keyAt(position), std::make_unique<clsStudent>(*list.item(position)));
    return kept;
}

clsMngStudent::StudentList clsMngStudent::listOf(KeptStudents&& kept) {
    StudentList list;
    for (auto& [key, student] : kept)
        list.add(attach(std::move(student)), std::move(key));
    return list;
}

void clsMngStudent::restore(Snapshot taken) {
    // current_ is reset first, since the students it points at are about to be destroyed.
    current_ = placeholder_.get();
    students_ = listOf(std::move(taken.students));
    newComers_ = listOf(std::move(taken.newComers));
    graduates_ = std::move(taken.graduates);
    units_ = std::move(taken.units);
    for (std::size_t i = 0; i < schedule_.size(); ++i)
        *schedule_[i] = (*taken.schedule)[i];
    scheduleTaken_ = std::move(taken.schedule);
    questTeams_ = std::move(taken.questTeams);
    if (!taken.current) return;
    // The current name is looked up among students, then newcomers; if neither has it, current_
    // stays the placeholder.
    if (auto* student = students_.find(*taken.current))
        current_ = student->get();
    else if (auto* newcomer = newComers_.find(*taken.current))
        current_ = newcomer->get();
}

#include "students/roster/cls_mng_student.h"

#include <utility>

namespace {

std::unique_ptr<clsStudent> copyStudent(const std::unique_ptr<clsStudent>& student) {
    return std::make_unique<clsStudent>(*student);
}

template <class T> T copyValue(const T& value) {
    return value;
}

} // namespace

clsMngStudent::Snapshot clsMngStudent::snapshot() const {
    Snapshot taken{students_.copied(copyStudent),
                   newComers_.copied(copyStudent),
                   graduates_,
                   units_,
                   clsMngSchedule::currentValues(schedule_, scheduleTaken_),
                   questTeams_.copied(copyValue<clsUnitData>),
                   std::nullopt};
    if (current_ != placeholder_.get()) taken.current = current_->Name();
    return taken;
}

clsMngStudent::GraduateList& clsMngStudent::changeGraduates() {
    if (graduates_.use_count() > 1)
        graduates_ = std::make_shared<GraduateList>(graduates_->copied(copyValue<clsGraduate>));
    return *graduates_;
}

void clsMngStudent::restore(Snapshot taken) {
    current_ = placeholder_.get();
    for (StudentList* list : {&taken.students, &taken.newComers})
        for (auto& student : *list)
            student = attach(std::move(student));
    students_ = std::move(taken.students);
    newComers_ = std::move(taken.newComers);
    graduates_ = std::move(taken.graduates);
    units_ = std::move(taken.units);
    for (std::size_t i = 0; i < schedule_.size(); ++i)
        *schedule_[i] = (*taken.schedule)[i];
    scheduleTaken_ = std::move(taken.schedule);
    questTeams_ = std::move(taken.questTeams);
    if (!taken.current) return;
    if (auto* student = students_.find(*taken.current))
        current_ = student->get();
    else if (auto* newcomer = newComers_.find(*taken.current))
        current_ = newcomer->get();
}

#include "class_game.h"

#include "host/sys/clock.h"
#include "state/save/save_managers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace classtest;

class ClassScreenSaves : public ClassGame {
  protected:
    SaveParts partsOf() { return getSaveParts(managers(data()).saveManagers()); }

    // The wall clock stands still from here, and with it the play time the save strings hold.
    host::runtime::ScopedInstall<host::sys::WallClock, host::sys::ManualWallClock> wallClock{
        host::sys::installedWallClock,
        std::make_unique<host::sys::ManualWallClock>(std::chrono::system_clock::now())};
};

// A week with every kind of period the class screen makes is written to a
// slot and loaded back, as the save/load screen does, to the same game.
TEST_F(ClassScreenSaves, AWeekOfEveryKindOfPeriodLoadsBackEqual) {
    openTimetable();
    setType(0, kWhole);
    click("GLClass", 0);
    setGroup({});
    click("GLClassCommand", kSlotDecide);

    // Individual periods: groups of one to five students.
    const std::vector<std::vector<std::vector<int>>> individual = {
        {{0}, {1, 2, 3, 4, 5}},
        {{0, 1}, {2, 3, 4, 5}},
        {{0, 1, 2}, {3, 4, 5}},
    };
    for (std::size_t i = 0; i < individual.size(); ++i) {
        const int s = static_cast<int>(i) + 1;
        setType(s, kIndividual);
        click("GLClass", s);
        for (const std::vector<int>& group : individual[i]) {
            std::vector<std::string> names;
            for (int member : group)
                names.push_back(students[static_cast<std::size_t>(member)]);
            setGroup(names);
        }
        click("GLClassCommand", kSlotDecide);
    }
    for (int s : {8, 9, 10, 11})
        setType(s, kNoLesson);
    // A copied period.
    setType(16, kIndividual);
    drag("GLClassCopy", 1, "GLClassCopy", 16);
    ASSERT_TRUE(picMSG().Visible());
    click("GLMSGExcute");
    click("GLClasstoSchool", kWeekCommit);
    ASSERT_EQ(front(), "picSchool") << reportText();
    ASSERT_EQ(data().GetClassTypeAsNumber(16), clsClassSchedule::Individual);
    ASSERT_EQ(lessonOf(students[3], 16), lessonOf(students[3], 1)) << "copied";

    const SaveParts saved = partsOf();
    ASSERT_TRUE(data().SaveSaveData(1));
    const std::size_t messages = services->messages().size();
    EXPECT_TRUE(data().LoadSaveData(1)) << services->messages().back().text;
    EXPECT_EQ(services->messages().size(), messages);
    EXPECT_EQ(partsOf(), saved);
}

} // namespace

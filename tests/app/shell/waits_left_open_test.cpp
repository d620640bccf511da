// A game the test leaves waiting fails the test within seconds, naming the
// wait, instead of running until CTest stops the program.
#include "app/screens/school/school_game.h"
#include "app/shell/headless_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::HasSubstr;

// Keeps the failures the statement records from the running test.
template <class Statement> void recordFailures(testing::TestPartResultArray& failures, Statement statement) {
    testing::ScopedFakeTestPartResultReporter capture(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    statement();
}

class TitleLeftWaiting : public apptest::HeadlessGame {};

TEST_F(TitleLeftWaiting, LooksThatNeverActEndTheProgramWithAFailureNamingTheWait) {
    folder.linkData();
    int status = 0;
    testing::TestPartResultArray failures;
    recordFailures(failures, [&] { status = run([](apptest::WatchedWindow&) {}); });
    EXPECT_EQ(status, 1);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.GetTestPartResult(0).message(),
                HasSubstr("waiting for the looks to give the game input or close its window"));
}

class QuestionLeftOpen : public schooltest::SchoolGame {};

TEST_F(QuestionLeftOpen, AWaitNoClickEndsFailsTheTestAndIsBrokenOff) {
    services->onWait = [this](double) { click("GLSchoolMenu"); };
    testing::TestPartResultArray failures;
    recordFailures(failures, [this] { EXPECT_ANY_THROW(main->Opening()); });
    EXPECT_TRUE(control("picMSG").Visible()) << "the question is still open";
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.GetTestPartResult(0).message(), HasSubstr("waiting for the game's waits to end"));
}

} // namespace

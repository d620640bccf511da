/*
 * Tests ScreenBuilders: builders added per Step run in a fixed step order, whatever order they
 * were added in. A gauge callback gets a value after steps, including steps with no builder. A
 * later builder for the same step replaces the earlier one.
 */
#include "app/shell/form/screen_builders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Step = ScreenBuilders::Step;

TEST(ScreenBuilders, BuildersRunInTheFixedOrderWithTheGaugeSetAfterEachStep) {
    ScreenBuilders builders;
    std::vector<std::string> journal;
    // Registered out of order; the team-export dialog sets no gauge value.
    const std::pair<Step, const char*> registered[] = {
        {Step::TeamOutput, "team export"}, {Step::Setting, "settings"}, {Step::School, "school"},
        {Step::Battle, "battle"},          {Step::Town, "town"},
    };
    for (auto [step, name] : registered)
        builders.add(step, [&journal, name = std::string(name)] { journal.push_back(name); });
    // The gauge goes from 20 to 80 between builders, including values for steps with no builder,
    // such as 30 and 40 after town. No value follows team export.
    builders.run([&journal](std::int16_t value) { journal.push_back(std::to_string(value)); });
    EXPECT_EQ(journal, (std::vector<std::string>{"school", "20", "town", "30", "40", "battle", "50", "60",
                                                 "70", "settings", "80", "team export"}));
}

TEST(ScreenBuilders, ALaterBuilderForAStepReplacesTheEarlierOne) {
    ScreenBuilders builders;
    std::vector<std::string> journal;
    builders.add(Step::Unit, [&journal] { journal.push_back("first"); });
    builders.add(Step::Unit, [&journal] { journal.push_back("second"); });
    // Only the second builder runs; the first was replaced.
    builders.run([](std::int16_t) {});
    EXPECT_EQ(journal, (std::vector<std::string>{"second"}));
}

} // namespace

/*
 * Runs the registered screen builders in step order and moves the start-up gauge after each step
 * that has a value in kGaugeAfter.
 */
#include "app/shell/form/screen_builders.h"

namespace {

constexpr std::array<std::int16_t, 7> kGaugeAfter = {20, 30, 40, 50, 60, 70, 80};

} // namespace

std::optional<std::int16_t> ScreenBuilders::gaugeAfter(Step step) {
    // Step indexes map onto the table: School (0) gives 20 and Setting (6) gives 80. TeamOutput
    // (7) is past the seven entries and sets no gauge.
    const auto index = static_cast<std::size_t>(step);
    if (index >= kGaugeAfter.size()) return std::nullopt;
    return kGaugeAfter[index];
}

void ScreenBuilders::add(Step step, std::function<void()> build) {
    builders_[static_cast<std::size_t>(step)] = std::move(build);
}

void ScreenBuilders::run(const std::function<void(std::int16_t)>& setGauge) const {
    for (std::size_t i = 0; i < builders_.size(); ++i) {
        if (builders_[i]) builders_[i]();
        if (auto value = gaugeAfter(static_cast<Step>(i))) setGauge(*value);
    }
}

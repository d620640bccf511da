/*
 * Blocks until ClickWaitFlag is cleared, checking it once per 100 ms WaitTime pass.
 */
#include "app/shell/dialog/click_wait.h"

#include "platform/services/game_services.h"

namespace {

constexpr double kPollInterval = 100;

} // namespace

void WaitForClick(FormContext& context) {
    context.ClickWaitFlag = true;
    while (context.ClickWaitFlag)
        Services().WaitTime(kPollInterval);
}

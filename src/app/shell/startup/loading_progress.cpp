/*
 * Shows start-up progress in a caption and a gauge while files load, and lets window messages flow
 * in between. step only records the latest value. flow shows that value and runs doEvents at most
 * once per 16 ms, unless it is forced. start, showCaption and setGauge always force it. The mFile_
 * and mLoadData_ members adapt the loaders' progress events to start and step.
 */
#include "app/shell/startup/loading_progress.h"

#include "host/sys/clock.h"

namespace {

constexpr std::uint32_t kFrameMs = 16;

} // namespace

LoadingProgress::LoadingProgress(host::ui::Label& lblProcess, GraphicalGraph& GGraph,
                                 std::function<void()> doEvents)
    : lblProcess_(lblProcess), GGraph_(GGraph), doEvents_(std::move(doEvents)) {}

void LoadingProgress::showStep() {
    if (!step_) return;
    GGraph_.Value(*step_);
    // The pending value is cleared so that it is not shown a second time.
    step_.reset();
}

void LoadingProgress::flow(bool now) {
    const std::uint32_t time = host::sys::tickClock().milliseconds();
    // Unsigned subtraction stays correct across a wrap of the tick counter. With the last flow at
    // 10 and now at 20, only 10 ms have passed, so nothing is done.
    if (!now && time - lastFlow_ < kFrameMs) return;
    lastFlow_ = time;
    showStep();
    doEvents_();
}

void LoadingProgress::showCaption(const std::string& caption) {
    lblProcess_.setCaption(caption);
    flow(true);
}

void LoadingProgress::showGauge(std::int16_t Max, std::int16_t Value) {
    // A pending step is dropped so that it cannot overwrite the value set here at the next flow.
    step_.reset();
    GGraph_.Max(Max);
    GGraph_.Value(Value);
    GGraph_.setVisible(true);
}

void LoadingProgress::setGauge(std::int16_t Value) {
    step_.reset();
    GGraph_.Value(Value);
    flow(true);
}

void LoadingProgress::hide() {
    GGraph_.setVisible(false);
    lblProcess_.setVisible(false);
}

void LoadingProgress::start(const std::string& caption, std::int16_t Maxprocess) {
    // The pending step of the previous process is shown before the gauge takes the new maximum.
    showStep();
    GGraph_.Max(Maxprocess);
    lblProcess_.setCaption(caption);
    flow(true);
}

void LoadingProgress::step(std::int16_t NowProcess) {
    step_ = NowProcess;
    // The step that reaches the maximum forces a flow, so the full gauge is always drawn.
    flow(NowProcess >= GGraph_.Max());
}

void LoadingProgress::mFile_StartProcess(std::int16_t Maxprocess) {
    start(strProcessName, Maxprocess);
}

void LoadingProgress::mFile_IOProcess(std::int32_t NowProcess, std::int32_t) {
    // The second argument is unused.
    step(static_cast<std::int16_t>(NowProcess));
}

void LoadingProgress::mLoadData_StartProcess(const std::string& ProcessName, std::int16_t Maxprocess) {
    start(ProcessName, Maxprocess);
}

void LoadingProgress::mLoadData_LoadProcess(std::int16_t NowProcess, std::int16_t) {
    step(NowProcess);
}

/*
 * Holds the game's start-up sequence. Main first takes a lock file named after the program folder.
 * It then opens the window, installs the message services and creates the globals. The random
 * generator is seeded from the clock and the form's message pump runs until the window closes.
 * Each failure along the way is shown in a wrapped message box and printed to stderr. Whatever
 * happened, the globals are released and the services and random generator that were installed
 * before are put back.
 */
#include "app/shell/startup/entry_procedure.h"

#include "app/shell/form/frm_main.h"
#include "app/shell/startup/box_lines.h"
#include "app/shell/startup/globals.h"

#include "platform/rules/mdl_zrd_func.h"
#include "platform/services/standard_services.h"

#include "host/runtime/random.h"
#include "host/sys/clock.h"
#include "host/sys/paths.h"
#include "host/sys/startup_lock.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace mdlQuorvel {

namespace {

constexpr const char* kTitle = "Quorvel";
// The box does not wrap: a longer line would be wider than the window and
// cut at both ends.
constexpr std::size_t kBoxColumns = 64;

// Seconds since midnight, in hundredths, as the system timer gives them.
std::uint32_t timerSeed() {
    using namespace std::chrono;
    const auto now = host::sys::wallClock().now().time_since_epoch();
    // The time since the epoch is taken modulo one day and divided into hundredths: 3,600,500 ms
    // into the day gives 360,050.
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(now).count() % 86'400'000 / 10);
}

void tellFailure(host::sys::MessageBoxes& boxes, const std::string& reason) {
    std::fprintf(stderr, "quorvel: cannot start: %s\n", reason.c_str());
    // The reason also goes to stderr, so it can be seen where no box appears.
    boxes.ok(breakIntoBoxLines("Quorvel cannot start.\n" + reason, kBoxColumns), kTitle);
}

} // namespace

std::filesystem::path startupLockFile() {
    const std::string folder = host::sys::programFolder().string();
    char name[64];
    // The name hashes the program folder, so copies in different folders take different locks; the
    // hash is padded to 16 hex digits.
    std::snprintf(name, sizeof name, "quorvel-%016zx.lock", std::hash<std::string>{}(folder));
    return std::filesystem::temp_directory_path() / name;
}

int Main(const OpenWindow& openWindow, host::sys::MessageBoxes& boxes,
         const std::function<void(host::ui::Form&)>& watch,
         const std::function<void(host::ui::Form&)>& loaded,
         const std::shared_ptr<KeptImageRecords>& keptImages) {
    auto lock = host::sys::StartupLock::acquire(startupLockFile());
    // Another copy is starting, so this one ends with status 0 and opens no window.
    if (!lock) return 0;

    std::unique_ptr<host::ui::VideoDriver> window;
    try {
        window = openWindow();
    } catch (const std::exception& error) {
        tellFailure(boxes, std::string("the window cannot be opened: ") + error.what());
        return 1;
    }
    frmMain form(*window, boxes);
    form.ShareDecodedImages(keptImages);
    if (watch) watch(form.form());
    const auto doEvents = [&form] { form.DoEvents(); };
    auto previousServices = installedServices.install(std::make_unique<StandardServices>(boxes, doEvents));
    // No generator is installed while the globals are created; the seeded generator is installed
    // only after them.
    auto previousRandom = host::runtime::installedRandom.install(nullptr);
    int status = 0;
    try {
        CreateGlobals(form, doEvents);
        host::runtime::installedRandom.install(std::make_unique<host::runtime::LinearRandom>(timerSeed()));
        mdlZRDFunc::SetCourseMasks();
        form.pump().Run([&] {
            form.Form_Load();
            // The lock is released once the form has loaded, so a further copy can take it from
            // then on.
            lock->release();
            if (loaded) loaded(form.form());
        });
    } catch (const std::exception& failure) {
        tellFailure(boxes, failure.what());
        status = 1;
    }
    // This runs on both the normal and the failure path, before the earlier services are restored
    // in reverse order.
    ReleaseGlobals();
    host::runtime::installedRandom.install(std::move(previousRandom));
    installedServices.install(std::move(previousServices));
    return status;
}

} // namespace mdlQuorvel

#include "host/gdi/bitmap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using host::gdi::Bitmap;

#if defined(__SANITIZE_ADDRESS__)

// The pixels are an ordinary heap block, so AddressSanitizer names each
// misuse of a large surface for what it is and leaks at their full size.
TEST(BitmapDeathTest, AddressSanitizerSeesEveryPixelBuffer) {
    // Each misuse runs in a fresh copy of this program, which reports
    // without symbolizing: the report's first line is all that is matched.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* options = std::getenv("ASAN_OPTIONS");
    const std::string previous = options != nullptr ? options : "";
    ::setenv("ASAN_OPTIONS", (previous + ":symbolize=0").c_str(), 1);
    const struct {
        const char* name;
        void (*misuse)();
        const char* report;
    } cases[] = {
        {"one past a window-sized surface",
         [] {
             Bitmap surface(800, 600);
             volatile host::gdi::COLORREF past = surface.row(599)[800];
             (void)past;
         },
         "heap-buffer-overflow"},
        {"one past a surface of exactly 2 MiB",
         [] {
             Bitmap surface(1024, 512);
             surface.row(511)[1024] = 0;
         },
         "heap-buffer-overflow"},
        {"a freed surface after another of its size is made",
         [] {
             auto first = std::make_unique<Bitmap>(1024, 512);
             host::gdi::COLORREF* old = first->row(0);
             first.reset();
             Bitmap second(1024, 512);
             volatile host::gdi::COLORREF stale = old[0];
             (void)stale;
         },
         "heap-use-after-free"},
        {"a leaked surface",
         [] {
             new Bitmap(800, 600);
             __lsan_do_leak_check();
         },
         "leak of 1920000 byte"},
    };
    for (const auto& c : cases) {
        EXPECT_DEATH(c.misuse(), c.report) << c.name;
    }
    ::setenv("ASAN_OPTIONS", previous.c_str(), 1);
}

#endif

} // namespace

/*
 * Tests clsImages, a store of pictures kept by name. AddImage takes a device context out of the
 * caller's unique_ptr only when the name is new and the pointer is not null. GetImageHDC,
 * GetImageWidth and GetImageHeight look an entry up by name, and SetImage copies a picture into a
 * Drawable and refreshes it. AddDeferredImage stores a maker and a size instead: the size is
 * answered without making anything, and the picture is made once, by the first caller or by the
 * thread MakeDeferredImagesAhead starts, unless it was added with Ahead::No. Ending the store
 * stops that thread and deletes the contexts in the order they were added.
 */
#include "platform/graphics/cls_images.h"
#include "platform/graphics/images.h"

#include "host/gdi/blit.h"
#include "host/runtime/runtime_error.h"
#include "support/error_of.h"
#include "support/eventually.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using host::gdi::DeviceContext;
using host::runtime::ErrorNumber;
using testsupport::errorOf;
using testsupport::eventually;

namespace {

// A context that notes its own deletion.
class TracedContext final : public DeviceContext {
  public:
    // The deletion log is held by reference, so each test declares it outside the store's scope
    // and can read it after the store is gone.
    TracedContext(std::string name, std::vector<std::string>& deleted, int w = 4, int h = 3)
        : DeviceContext(w, h), name_(std::move(name)), deleted_(deleted) {}
    // Appending the name here makes the log's order the order in which the contexts were deleted.
    ~TracedContext() override { deleted_.push_back(name_); }

  private:
    std::string name_;
    std::vector<std::string>& deleted_;
};

// Set as its thread ends: a thread's thread-local objects are destroyed before
// a join of that thread returns.
struct ThreadEndMark {
    // Stays null on every thread whose maker never set it, so the end of those threads changes
    // nothing.
    std::atomic<bool>* ended = nullptr;
    ~ThreadEndMark() {
        if (ended) *ended = true;
    }
};
// Each thread has its own mark, so a maker running on the store's thread points only that thread's
// mark at the flag.
thread_local ThreadEndMark threadEnd;

class PictureBox : public host::gdi::Drawable {
  public:
    // Larger than 800 by 600, so pixels at x 800 or y 600 lie inside the box but outside the area
    // SetImage copies, and the test expects them to stay white.
    DeviceContext dc{810, 610};
    int refreshes = 0;
    DeviceContext& hDC() override { return dc; }
    void Refresh() override { ++refreshes; }
};

} // namespace

// The add moves the context out of the caller's pointer, and the lookup returns that same object
// rather than a copy.
TEST(clsImages, HandsOutTheStoredContextAndSize) {
    clsImages images;
    std::unique_ptr<DeviceContext> dc = std::make_unique<DeviceContext>(30, 20);
    const DeviceContext* raw = dc.get();
    ASSERT_TRUE(images.AddImage("剣士左", dc, 30, 20));
    EXPECT_EQ(dc, nullptr);
    EXPECT_EQ(&images.GetImageHDC("剣士左"), raw);
    EXPECT_EQ(images.GetImageWidth("剣士左"), 30);
    EXPECT_EQ(images.GetImageHeight("剣士左"), 20);
}

TEST(clsImages, RefusesASecondPictureOfTheSameNameAndLeavesItWithTheCaller) {
    std::vector<std::string> deleted;
    {
        clsImages images;
        std::unique_ptr<DeviceContext> first = std::make_unique<TracedContext>("first", deleted);
        const DeviceContext* kept = first.get();
        ASSERT_TRUE(images.AddImage("町", first, 800, 600));

        std::unique_ptr<DeviceContext> second = std::make_unique<TracedContext>("second", deleted);
        const DeviceContext* refused = second.get();
        EXPECT_FALSE(images.AddImage("町", second, 10, 10));
        EXPECT_EQ(second.get(), refused);
        // The refused context is still owned by second, so no deletion has happened yet.
        EXPECT_TRUE(deleted.empty());
        EXPECT_EQ(&images.GetImageHDC("町"), kept);
        EXPECT_EQ(images.GetImageWidth("町"), 800);
        EXPECT_EQ(images.GetImageHeight("町"), 600);

        std::unique_ptr<DeviceContext> none;
        // A null context is refused even under a name not yet used.
        EXPECT_FALSE(images.AddImage("空", none, 1, 1));

        // Dropping the caller's pointer deletes only the refused context; the stored one lives
        // until the store ends at the close of this block.
        second.reset();
        EXPECT_EQ(deleted, (std::vector<std::string>{"second"}));
    }
    EXPECT_EQ(deleted, (std::vector<std::string>{"second", "first"}));
}

// Nothing is deleted while the store lives, and its end deletes each accepted context exactly
// once, in the order of the adds.
TEST(clsImages, DeletesEveryAcceptedContextOnceInTheOrderAdded) {
    std::vector<std::string> deleted;
    {
        clsImages images;
        for (const char* name : {"クラッシュ右", "クラッシュ右mask", "海", "スライム", "スライムmask"}) {
            std::unique_ptr<DeviceContext> dc = std::make_unique<TracedContext>(name, deleted);
            ASSERT_TRUE(images.AddImage(name, dc, 4, 3));
        }
        EXPECT_TRUE(deleted.empty());
    }
    EXPECT_EQ(deleted, (std::vector<std::string>{"クラッシュ右", "クラッシュ右mask", "海", "スライム",
                                                 "スライムmask"}));
}

TEST(clsImages, UnknownNamesRaiseTheInvalidCallError) {
    clsImages images;
    std::unique_ptr<DeviceContext> dc = std::make_unique<DeviceContext>(800, 600);
    images.AddImage("海", dc, 800, 600);
    PictureBox box;
    // A background has no mask entry.
    EXPECT_EQ(errorOf([&] { images.GetImageHDC("海mask"); }), ErrorNumber::InvalidCall);
    EXPECT_EQ(errorOf([&] { images.GetImageWidth("海mask"); }), ErrorNumber::InvalidCall);
    EXPECT_EQ(errorOf([&] { images.GetImageHeight("山"); }), ErrorNumber::InvalidCall);
    // The failed lookup raises before anything is drawn, so the box is never refreshed.
    EXPECT_EQ(errorOf([&] { images.SetImage(box, "山"); }), ErrorNumber::InvalidCall);
    EXPECT_EQ(box.refreshes, 0);
}

// The source is 820 by 620 in one colour; the box keeps that colour at (0,0) and (799,599) but
// stays white at (800,0) and (0,600), so exactly the top-left 800 by 600 block is copied, followed
// by one Refresh.
TEST(clsImages, SetImageCopiesTheTopLeft800By600AndRefreshes) {
    clsImages images;
    auto picture = std::make_unique<DeviceContext>(820, 620);
    picture->bitmap().fill({0, 0, 820, 620}, host::gdi::RGB(0, 0, 128));
    std::unique_ptr<DeviceContext> dc = std::move(picture);
    images.AddImage("遺跡", dc, 820, 620);
    PictureBox box;
    images.SetImage(box, "遺跡");
    const host::gdi::Bitmap& shown = box.dc.bitmap();
    EXPECT_EQ(shown.pixel(0, 0), host::gdi::RGB(0, 0, 128));
    EXPECT_EQ(shown.pixel(799, 599), host::gdi::RGB(0, 0, 128));
    EXPECT_EQ(shown.pixel(800, 0), host::gdi::kWhite);
    EXPECT_EQ(shown.pixel(0, 600), host::gdi::kWhite);
    EXPECT_EQ(box.refreshes, 1);
}

// Each deferred picture is made once, whoever asks first: a caller, or the
// store's own thread while callers ask for the same pictures.
TEST(clsImages, DeferredPicturesAreMadeOnceOnFirstAskOrAhead) {
    constexpr int kPictures = 40;
    std::atomic<int> made[kPictures] = {};
    const auto maker = [&made](int i) {
        // Each maker counts its calls and fills an 8 by 6 context with red level i, so the pixel
        // read later shows which maker made the context, e.g. picture 5 reads RGB(5, 0, 0).
        return [&made, i] {
            ++made[i];
            auto dc = std::make_unique<DeviceContext>(8, 6);
            dc->bitmap().fill({0, 0, 8, 6}, host::gdi::RGB(i, 0, 0));
            return dc;
        };
    };
    clsImages images;
    for (int i = 0; i < kPictures; ++i)
        ASSERT_TRUE(images.AddDeferredImage("背景" + std::to_string(i), maker(i), 8, 6));
    // A second entry under a used name is refused, and so is a null maker.
    EXPECT_FALSE(images.AddDeferredImage("背景0", maker(0), 8, 6));
    EXPECT_FALSE(images.AddDeferredImage("空", nullptr, 8, 6));
    // The size comes from the add call, so reading it leaves made[3] at 0.
    EXPECT_EQ(images.GetImageWidth("背景3"), 8);
    EXPECT_EQ(images.GetImageHeight("背景3"), 6);
    EXPECT_EQ(made[3], 0) << "the size needs no picture";

    // Asking for picture 5 makes it at once; the thread started next must not make it again.
    EXPECT_EQ(images.GetImageHDC("背景5").bitmap().pixel(7, 5), host::gdi::RGB(5, 0, 0));
    EXPECT_EQ(made[5], 1);
    images.MakeDeferredImagesAhead();
    // Asking from the last picture down runs against the store's thread, which makes them from the
    // first, so callers and the thread can reach the same picture at the same time.
    for (int i = kPictures - 1; i >= 0; --i)
        EXPECT_EQ(images.GetImageHDC("背景" + std::to_string(i)).bitmap().pixel(0, 0),
                  host::gdi::RGB(i, 0, 0));
    // Every maker ran exactly once, picture 5 included, whichever side reached it first.
    for (int i = 0; i < kPictures; ++i)
        EXPECT_EQ(made[i], 1) << i;
}

TEST(clsImages, AStoreEndingWhileMakingAheadStopsItsThreadFirst) {
    std::atomic<int> made = 0;
    std::atomic<bool> makingThreadEnded = false;
    {
        clsImages images;
        // Two hundred 64 by 64 pictures keep the thread busy long enough for the store to end
        // mid-run.
        for (int i = 0; i < 200; ++i)
            images.AddDeferredImage(
                std::to_string(i),
                [&made, &makingThreadEnded] {
                    // Only the making thread runs this maker, so this ties the flag to that
                    // thread's end.
                    threadEnd.ended = &makingThreadEnded;
                    ++made;
                    return std::make_unique<DeviceContext>(64, 64);
                },
                64, 64);
        images.MakeDeferredImagesAhead();
        // Waits until making has begun, so the store ends while its thread is at work.
        ASSERT_TRUE(eventually([&made] { return made > 0; }));
    }
    // Reading the flag after the block shows the thread ended before the store's destructor
    // returned.
    EXPECT_TRUE(makingThreadEnded) << "the making thread has ended once the store is gone";
}

// A picture stored to be made only on first use: the store's own thread
// leaves it, concurrent first callers get the one context made once, and a
// store ending before anyone asks never makes it.
TEST(clsImages, PicturesMadeOnlyOnFirstUseAreMadeOnceByTheFirstCaller) {
    std::atomic<int> made = 0;
    std::atomic<int> callersStarted = 0;
    // The maker waits until all 8 callers have started, so each of them asks while the single
    // making is still under way; made counts how often it ran.
    const auto maker = [&made, &callersStarted] {
        ++made;
        // Every caller has asked before the picture is done.
        EXPECT_TRUE(eventually([&callersStarted] { return callersStarted == 8; }));
        return std::make_unique<DeviceContext>(8, 6);
    };
    {
        clsImages images;
        std::atomic<bool> lastMade = false;
        // Plain deferred pictures are stored before and after the Ahead::No one, so the store's
        // thread has to pass it.
        ASSERT_TRUE(images.AddDeferredImage(
            "背景", [] { return std::make_unique<DeviceContext>(8, 6); }, 8, 6));
        ASSERT_TRUE(images.AddDeferredImage("仮面", maker, 8, 6, clsImages::Ahead::No));
        ASSERT_TRUE(images.AddDeferredImage(
            "後景",
            [&lastMade] {
                lastMade = true;
                return std::make_unique<DeviceContext>(8, 6);
            },
            8, 6));
        images.MakeDeferredImagesAhead();
        // The store's thread makes in the order stored: the last one made, it has passed the mask.
        ASSERT_TRUE(eventually([&lastMade] { return lastMade.load(); }));
        EXPECT_EQ(made, 0) << "not made ahead";

        // One slot per caller, so no two callers write to the same place.
        std::vector<DeviceContext*> seen(8);
        std::vector<std::jthread> callers;
        for (auto& context : seen)
            callers.emplace_back([&images, &context, &callersStarted] {
                ++callersStarted;
                context = &images.GetImageHDC("仮面");
            });
        // Clearing destroys the jthreads, which joins them, so every slot is filled before it is
        // read.
        callers.clear();
        // Eight concurrent first asks ran the maker once, and all of them got the same context.
        EXPECT_EQ(made, 1);
        for (DeviceContext* context : seen)
            EXPECT_EQ(context, seen.front());
    }
    {
        // A second store holds only the Ahead::No picture, is told to make ahead and then ends
        // with no caller; made stays at 1 from the first block, so this maker never ran.
        clsImages images;
        images.AddDeferredImage("仮面", maker, 8, 6, clsImages::Ahead::No);
        images.MakeDeferredImagesAhead();
    }
    EXPECT_EQ(made, 1) << "nothing is made for a store that is gone";
}

// Images() raises ObjectNotSet while nothing is installed; ScopedInstall puts a store into gImages
// for its scope and removes it at the end.
TEST(Images, IsReachableOnlyWhileInstalled) {
    EXPECT_EQ(errorOf([] { Images(); }), ErrorNumber::ObjectNotSet);
    {
        host::runtime::ScopedInstall installed(gImages, std::make_unique<clsImages>());
        EXPECT_EQ(&Images(), installed.get());
    }
    EXPECT_EQ(errorOf([] { Images(); }), ErrorNumber::ObjectNotSet);
}

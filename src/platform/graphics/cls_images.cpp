/*
 * Keeps named pictures in images_, which owns each Stored record in the order added, with byName_
 * pointing into those records. A picture is either given as a context or made later by its Maker;
 * GetImageHDC and the ahead thread both go through makeOnce, whose once_flag lets the first caller
 * run the maker while any other waits. MakeDeferredImagesAhead hands record pointers to ahead_,
 * which the destructor stops and joins before the records are released.
 */
#include "platform/graphics/cls_images.h"

#include "host/gdi/blit.h"
#include "host/runtime/runtime_error.h"

using host::runtime::ErrorNumber;
using host::runtime::RuntimeError;

// Stopped and joined first because the thread holds raw pointers to the records; contexts are then
// released in the order added.
clsImages::~clsImages() {
    if (ahead_.joinable()) {
        ahead_.request_stop();
        ahead_.join();
    }
    byName_.clear();
    for (auto& image : images_)
        image.reset();
}

void clsImages::SetImage(host::gdi::Drawable& pPB, const std::string& ImageName) const {
    host::gdi::DeviceContext& source = GetImageHDC(ImageName);
    host::gdi::BitBlt(pPB.hDC(), 0, 0, 800, 600, source, 0, 0, host::gdi::SRCCOPY);
    pPB.Refresh();
}

bool clsImages::AddImage(const std::string& ImageName, std::unique_ptr<host::gdi::DeviceContext>& ImageHDC,
                         std::int32_t pWidth, std::int32_t pHeight) {
    // Both refusals come before store, so on false ImageHDC is not moved from.
    if (!ImageHDC || byName_.contains(ImageName)) return false;
    return store(ImageName, std::move(ImageHDC), nullptr, Ahead::No, pWidth, pHeight);
}

bool clsImages::AddDeferredImage(const std::string& ImageName, Maker make, std::int32_t pWidth,
                                 std::int32_t pHeight, Ahead ahead) {
    if (!make || byName_.contains(ImageName)) return false;
    return store(ImageName, nullptr, std::move(make), ahead, pWidth, pHeight);
}

bool clsImages::store(const std::string& ImageName, std::unique_ptr<host::gdi::DeviceContext> context,
                      Maker make, Ahead ahead, std::int32_t pWidth, std::int32_t pHeight) {
    auto stored = std::make_unique<Stored>();
    stored->image.Name(ImageName);
    stored->image.Width(pWidth);
    stored->image.Height(pHeight);
    stored->image.HDC(std::move(context));
    stored->make = std::move(make);
    stored->ahead = ahead;
    // These raw pointers stay valid as images_ grows because each record lives in its own
    // allocation.
    byName_.emplace(ImageName, stored.get());
    images_.push_back(std::move(stored));
    return true;
}

void clsImages::MakeDeferredImagesAhead() {
    std::vector<Stored*> waiting;
    for (const auto& stored : images_)
        if (stored->make && stored->ahead == Ahead::Yes) waiting.push_back(stored.get());
    if (waiting.empty()) return;
    // A jthread given a new one stops and joins the one before.
    ahead_ = std::jthread([waiting = std::move(waiting)](const std::stop_token& stop) {
        for (Stored* stored : waiting) {
            if (stop.stop_requested()) return;
            try {
                makeOnce(*stored);
            } catch (...) {
                // Whoever asks for the picture next makes it and sees the failure.
                return;
            }
        }
    });
}

void clsImages::makeOnce(Stored& stored) {
    // If make throws, call_once leaves the flag unset so the next caller runs it again; records
    // from AddImage have no maker and just return.
    std::call_once(stored.made, [&stored] {
        if (!stored.make) return;
        stored.image.HDC(stored.make());
        stored.make = nullptr;
    });
}

std::int32_t clsImages::GetImageHeight(const std::string& ImageName) const {
    return find(ImageName).image.Height();
}

std::int32_t clsImages::GetImageWidth(const std::string& ImageName) const {
    return find(ImageName).image.Width();
}

host::gdi::DeviceContext& clsImages::GetImageHDC(const std::string& ImageName) const {
    Stored& stored = find(ImageName);
    makeOnce(stored);
    return *stored.image.HDC();
}

clsImages::Stored& clsImages::find(const std::string& ImageName) const {
    const auto it = byName_.find(ImageName);
    if (it == byName_.end())
        throw RuntimeError(ErrorNumber::InvalidCall, "no picture named \"" + ImageName + "\"");
    return *it->second;
}

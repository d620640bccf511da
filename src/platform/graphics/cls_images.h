#pragma once

#include "platform/graphics/cls_hdc_image.h"

#include "host/gdi/device_context.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

// Every picture of the game by name, each held as a device context with its
// size. The store owns the contexts it accepts and deletes them, in the order
// they were added, when it ends. Names are compared exactly. A picture may be
// stored before it is made: it is made once, by the first thread that asks
// for its context, or ahead of that on the store's own thread if so stored.
class clsImages {
  public:
    clsImages() = default;
    ~clsImages();
    clsImages(const clsImages&) = delete;
    clsImages& operator=(const clsImages&) = delete;

    // Copies 800 x 600 pixels from the top-left of the named picture to the
    // top-left of the box, then refreshes the box.
    void SetImage(host::gdi::Drawable& pPB, const std::string& ImageName) const;

    // Stores the context under the name and takes it (ImageHDC becomes null).
    // False for a name already stored or a null context: the store is then
    // unchanged and the context stays with the caller.
    bool AddImage(const std::string& ImageName, std::unique_ptr<host::gdi::DeviceContext>& ImageHDC,
                  std::int32_t pWidth, std::int32_t pHeight);

    using Maker = std::function<std::unique_ptr<host::gdi::DeviceContext>()>;
    // Whether the store's own thread makes a deferred picture ahead of its
    // first use.
    enum class Ahead { Yes, No };
    // Stores a picture of that size that make will give; false as AddImage.
    bool AddDeferredImage(const std::string& ImageName, Maker make, std::int32_t pWidth, std::int32_t pHeight,
                          Ahead ahead = Ahead::Yes);
    // Makes every picture not yet made that is to be made ahead, in the order
    // stored, on a thread of the store's own, while the store keeps answering.
    void MakeDeferredImagesAhead();

    // These raise the invalid-call error (5) for a name not stored.
    std::int32_t GetImageHeight(const std::string& ImageName) const;
    std::int32_t GetImageWidth(const std::string& ImageName) const;
    host::gdi::DeviceContext& GetImageHDC(const std::string& ImageName) const;

  private:
    struct Stored {
        clsHDCImage image;
        Maker make;
        Ahead ahead = Ahead::No;
        std::once_flag made;
    };

    bool store(const std::string& ImageName, std::unique_ptr<host::gdi::DeviceContext> context, Maker make,
               Ahead ahead, std::int32_t pWidth, std::int32_t pHeight);
    Stored& find(const std::string& ImageName) const;
    static void makeOnce(Stored& stored);

    std::vector<std::unique_ptr<Stored>> images_;
    std::unordered_map<std::string, Stored*> byName_;
    // Last, so it is stopped and joined before the pictures go.
    std::jthread ahead_;
};

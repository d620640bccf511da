#include "platform/assets/asset_table.h"
#include "platform/assets/cls_load_data.h"
#include "platform/assets/kept_image_records.h"
#include "platform/files/gfile.h"
#include "platform/graphics/images.h"

#include "host/gdi/device_context.h"
#include "host/sys/paths.h"
#include "host/ui/picture_box.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using host::gdi::Bitmap;
using host::gdi::kBlack;
using host::gdi::kWhite;
namespace fs = std::filesystem;

namespace {

const auto kRed = host::gdi::RGB(255, 0, 0);

// A 3 x 2 picture white in its left column, as a masked record is
// made: the white noted and turned black.
PreparedImage madeRecord(Bitmap::Format format) {
    PreparedImage made;
    made.picture = std::make_unique<host::gdi::DeviceContext>(3, 2, format);
    made.picture->bitmap().fill({1, 0, 3, 2}, format == Bitmap::Format::Colour ? kRed : kBlack);
    made.keyed = std::make_shared<const KeyedPixels>(made.picture->bitmap(), kWhite);
    made.width = 3;
    made.height = 2;
    return made;
}

std::vector<host::gdi::COLORREF> pixelsOf(const Bitmap& bitmap) {
    std::vector<host::gdi::COLORREF> pixels;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            pixels.push_back(bitmap.pixel(x, y));
    return pixels;
}

// Each copy is the record as first made, in a picture of its own: a copy
// drawn on leaves the kept record and the other copies as they were.
TEST(KeptImageRecords, EachCopyIsTheRecordAsFirstMadeInAPictureOfItsOwn) {
    for (const Bitmap::Format format : {Bitmap::Format::Colour, Bitmap::Format::Monochrome}) {
        SCOPED_TRACE(format == Bitmap::Format::Colour ? "colour" : "monochrome");
        KeptImageRecords kept;
        int made = 0;
        const auto make = [&] {
            ++made;
            return madeRecord(format);
        };
        PreparedImage first = kept.Copy(7, make);
        const std::vector<host::gdi::COLORREF> asMade = pixelsOf(first.picture->bitmap());
        first.picture->bitmap().fill({0, 0, 3, 2}, kWhite);
        const PreparedImage second = kept.Copy(7, make);
        EXPECT_EQ(made, 1);
        EXPECT_NE(second.picture, first.picture);
        EXPECT_EQ(second.picture->bitmap().monochrome(), format == Bitmap::Format::Monochrome);
        EXPECT_EQ(pixelsOf(second.picture->bitmap()), asMade);
        EXPECT_EQ(second.width, 3);
        EXPECT_EQ(second.height, 2);
        ASSERT_NE(second.keyed, nullptr);
        EXPECT_EQ(pixelsOf(second.keyed->Mask()->bitmap()),
                  (std::vector<host::gdi::COLORREF>{kWhite, kBlack, kBlack, kWhite, kBlack, kBlack}));
    }
}

// A record whose making fails keeps nothing: the next ask makes it again.
// Other records are kept apart.
TEST(KeptImageRecords, ARecordWhoseMakingFailedIsMadeAgainWhenNextAskedFor) {
    KeptImageRecords kept;
    int made = 0;
    EXPECT_THROW(kept.Copy(3, [&]() -> PreparedImage { throw std::runtime_error("unreadable"); }),
                 std::runtime_error);
    const auto make = [&] {
        ++made;
        return madeRecord(Bitmap::Format::Colour);
    };
    kept.Copy(3, make);
    kept.Copy(3, make);
    kept.Copy(4, make);
    EXPECT_EQ(made, 2);
}

// A program folder of its own holding the image archive, installed while it lasts.
class ProgramFolderWithArchive {
  public:
    explicit ProgramFolderWithArchive(const std::string& name)
        : path_(fs::temp_directory_path() / ("quorvel-kept-" + std::to_string(::getpid()) + "-" + name)) {
        fs::remove_all(path_);
        fs::create_directories(path_ / "Data");
        fs::copy_file(host::sys::programFolder() / "Data" / "quorvelimage.kpz", archive());
        installed_.emplace(host::sys::installedProgramFolder, std::make_unique<fs::path>(path_));
    }
    ~ProgramFolderWithArchive() {
        installed_.reset();
        fs::remove_all(path_);
    }
    fs::path archive() const { return path_ / "Data" / "quorvelimage.kpz"; }

  private:
    fs::path path_;
    std::optional<host::runtime::ScopedInstall<fs::path>> installed_;
};

// A picture store loaded from the archive, its records kept in kept.
class LoadedStore {
  public:
    explicit LoadedStore(std::shared_ptr<KeptImageRecords> kept) : load_(1, std::move(kept)) {
        load_.SetData(box_, frame_);
        load_.LoadImage();
    }
    Bitmap& picture(const std::string& name) { return images_->GetImageHDC(name).bitmap(); }

  private:
    host::runtime::ScopedInstall<clsImages> images_{gImages, std::make_unique<clsImages>()};
    host::runtime::ScopedInstall<clsFile> file_{gFile, std::make_unique<clsFile>()};
    host::ui::PictureBox box_;
    host::gdi::DeviceContext frame_{1, 1};
    clsLoadData load_;
};

// Loads sharing kept records: a later store's pictures and masks are those
// of the first load, also where its archive no longer holds them (the
// records are not read again), and drawing on a picture of one store leaves
// another's as it was. Cases: a masked record, a background, a picture made
// at load for the title.
TEST(KeptImageRecords, LoadsSharingKeptRecordsGetTheFirstLoadsPicturesEachInItsOwnStore) {
    const auto kept = std::make_shared<KeptImageRecords>();
    const auto records = AssetTable::ImageRecords();
    struct Case {
        std::string name;
        bool masked;
    };
    const Case cases[] = {
        {std::string(records[0].name), true}, {std::string(records[146].name), false}, {"チェック", true}};
    ASSERT_TRUE(records[146].stretched);
    std::vector<std::vector<host::gdi::COLORREF>> pictures;
    std::vector<std::vector<host::gdi::COLORREF>> masks;
    {
        ProgramFolderWithArchive folder("first");
        LoadedStore store(kept);
        for (const Case& c : cases) {
            pictures.push_back(pixelsOf(store.picture(c.name)));
            masks.push_back(c.masked ? pixelsOf(store.picture(c.name + "mask"))
                                     : std::vector<host::gdi::COLORREF>{});
        }
    }
    ProgramFolderWithArchive folder("later");
    LoadedStore other(kept);
    const auto size = fs::file_size(folder.archive());
    std::ofstream(folder.archive(), std::ios::binary | std::ios::trunc) << std::string(size, '\x5a');
    LoadedStore store(kept);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(pixelsOf(store.picture(cases[i].name)), pictures[i]);
        if (cases[i].masked) {
            EXPECT_EQ(pixelsOf(store.picture(cases[i].name + "mask")), masks[i]);
        }
        store.picture(cases[i].name).fill({0, 0, 50, 50}, kRed);
        EXPECT_EQ(pixelsOf(other.picture(cases[i].name)), pictures[i]);
    }
}

} // namespace

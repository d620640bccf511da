/*
 * Tests clsFile's reads and writes against a fresh folder per test that is installed as the
 * program folder, so the backslash paths the calls take resolve inside it. The fixture records
 * each StartProcess and IOProcess event as text, letting a chunked transfer's announced chunk
 * count and per-chunk progress be compared as a whole list, while silent services collect any
 * message meant for the player. Delimited-item splitting, append logging under a fixed clock and
 * time zone, and existence, size, time and delete queries are covered as well.
 */
#include "host/sys/clock.h"
#include "host/sys/paths.h"
#include "platform/files/cls_file.h"
#include "platform/files/delimited_items.h"
#include "platform/services/silent_services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FileService : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clears leftovers of an earlier run of the same test before creating the Data folder the
        // archive reads use.
        fs::remove_all(folder);
        fs::create_directories(folder / "Data");
        // The subscriptions last as long as the fixture; each test clears events just before the
        // call it checks.
        file.StartProcess.subscribe(
            [this](std::int16_t& max) { events.push_back("Start " + std::to_string(max)); });
        file.IOProcess.subscribe([this](std::int32_t& now, std::int32_t& max) {
            events.push_back("IO " + std::to_string(now) + "/" + std::to_string(max));
        });
    }
    void TearDown() override { fs::remove_all(folder); }

    void put(const std::string& name, const std::string& contents) {
        std::ofstream(folder / name, std::ios::binary) << contents;
    }
    std::string contents(const std::string& name) {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Bytes follow i*7+3, so a chunk read from the wrong offset or in the wrong order shows up as
    // a mismatch.
    static clsFile::Bytes pattern(std::size_t n) {
        clsFile::Bytes bytes(n);
        for (std::size_t i = 0; i < n; ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
        return bytes;
    }
    void putBytes(const std::string& name, const clsFile::Bytes& bytes) {
        put(name, std::string(bytes.begin(), bytes.end()));
    }

    ScopedSilentServices silent;
    clsFile file;
    // Named by process and test, so repeated or parallel runs do not share a folder; it is
    // declared before programFolder, which is built from it.
    fs::path folder =
        fs::temp_directory_path() / ("quorvel-file-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Installed for the fixture's lifetime; the previous program folder is restored when it goes.
    host::runtime::ScopedInstall<fs::path> programFolder{host::sys::installedProgramFolder,
                                                         std::make_unique<fs::path>(folder)};
    std::vector<std::string> events;
};

} // namespace

TEST_F(FileService, ChunkedReadRaisesOneEventPerChunkAndKeepsTheLastByte) {
    // Start carries (size - start - 1) / chunk, the chunk count minus one: 20001 bytes give
    // 20000/10000 = 2, exactly 10000 give 0, and 1001 bytes past a 150-byte header give 1. The IO
    // events then count from 0 up to that number, one per chunk.
    struct {
        std::size_t fileSize;
        std::int32_t chunk, start;
        std::vector<std::string> events;
    } cases[] = {
        {20001, 10000, 0, {"Start 2", "IO 0/2", "IO 1/2", "IO 2/2"}},
        {10000, 10000, 0, {"Start 0", "IO 0/0"}},
        {10001, 10000, 0, {"Start 1", "IO 0/1", "IO 1/1"}},
        {150 + 999, 1000, 150, {"Start 0", "IO 0/0"}},
        {150 + 1000, 1000, 150, {"Start 0", "IO 0/0"}},
        {150 + 1001, 1000, 150, {"Start 1", "IO 0/1", "IO 1/1"}},
        {1, 1, 0, {"Start 0", "IO 0/0"}},
    };
    for (const auto& c : cases) {
        auto bytes = pattern(c.fileSize);
        putBytes("Data/archive.kpz", bytes);
        events.clear();
        auto read = file.APIReadFileBinary("\\Data\\archive.kpz", c.chunk, c.start, true);
        ASSERT_TRUE(read.has_value()) << c.fileSize;
        EXPECT_EQ(*read, clsFile::Bytes(bytes.begin() + c.start, bytes.end())) << c.fileSize;
        EXPECT_EQ(events, c.events) << c.fileSize;
    }
    // With events off the read still succeeds but raises nothing.
    events.clear();
    EXPECT_TRUE(file.APIReadFileBinary("\\Data\\archive.kpz", 1, 0, false).has_value());
    EXPECT_TRUE(events.empty());
}

TEST_F(FileService, ReadsThatCannotDeliverAnswerNothing) {
    put("empty.dat", "");
    put("header.dat", std::string(150, 'h'));
    EXPECT_FALSE(file.APIReadFileBinary("\\missing.dat", 1000, 150, true));
    EXPECT_FALSE(file.APIReadFileBinary("\\empty.dat", 1000, 0, true));
    EXPECT_FALSE(file.APIReadFileBinary("\\header.dat", 1000, 150, true)); // a header-only save
    EXPECT_FALSE(file.APIReadFileBinary("\\header.dat", 1000, -1, true));
    EXPECT_FALSE(file.FileReadBinary("\\missing.dat"));
    EXPECT_FALSE(file.FileReadBinary("\\empty.dat"));
    EXPECT_FALSE(file.APIReadFileBinaryASSize("\\missing.dat", 150));
    // A folder is no file, for every read.
    EXPECT_FALSE(file.APIReadFileBinary("\\Data", 1000, 0, true));
    EXPECT_FALSE(file.FileReadBinary("\\Data"));
    EXPECT_FALSE(file.APIReadFileBinaryASSize("\\Data", 150));
    EXPECT_TRUE(events.empty());
    // Only files that cannot be found or opened are announced, as the game did.
    ASSERT_EQ(silent->messages().size(), 4u);
    EXPECT_EQ(silent->messages()[0].text, "Error:ファイルを作れません");
}

// The opened file holds what the read from byte 0 holds and raises the same
// events.
TEST_F(FileService, OpenedFileReadsAsTheChunkedReadWithTheSameEvents) {
    struct {
        std::size_t fileSize;
        std::int32_t chunk;
    } cases[] = {{20001, 10000}, {10000, 10000}, {10001, 10000}, {1, 1}, {70000, 4096}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileSize);
        putBytes("Data/archive.kpz", pattern(c.fileSize));
        events.clear();
        const auto whole = file.APIReadFileBinary("\\Data\\archive.kpz", c.chunk, 0, true);
        const std::vector<std::string> readEvents = events;
        events.clear();
        const auto opened = file.OpenFileBinary("\\Data\\archive.kpz", c.chunk, true);
        ASSERT_TRUE(whole && opened);
        EXPECT_EQ(events, readEvents);
        // The opened file reports its size and fills a buffer from an offset; reading all of it
        // from 0 must match the chunked read.
        clsFile::Bytes read(opened->size());
        ASSERT_TRUE(opened->read(0, read));
        EXPECT_EQ(read, *whole);
    }
    events.clear();
    EXPECT_TRUE(file.OpenFileBinary("\\Data\\archive.kpz", 1, false));
    EXPECT_TRUE(events.empty());

    put("empty.dat", "");
    EXPECT_FALSE(file.OpenFileBinary("\\missing.dat", 1000, true));
    EXPECT_FALSE(file.OpenFileBinary("\\empty.dat", 1000, true));
    EXPECT_FALSE(file.OpenFileBinary("\\Data", 1000, true));
    EXPECT_TRUE(events.empty());
    // The missing file and the folder are announced, the empty file is not.
    ASSERT_EQ(silent->messages().size(), 2u);
    EXPECT_EQ(silent->messages()[0].text, "Error:ファイルを作れません");
}

TEST_F(FileService, HeaderReadIsZeroFilledPastTheEnd) {
    put("1.dat", "abc");
    // The header read returns exactly the size asked for, here three file bytes followed by two
    // zeros.
    auto header = file.APIReadFileBinaryASSize("\\1.dat", 5);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(*header, (clsFile::Bytes{'a', 'b', 'c', 0, 0}));
}

TEST_F(FileService, ChunkedWriteAnnouncesStartEvenWithoutEvents) {
    // Start is raised even with events off: (2000-1)/1000 gives 1, 2001 gives 2, 999 gives 0, and
    // an empty write still announces Start 0 and leaves an empty file.
    struct {
        std::size_t size;
        bool onEvent;
        std::vector<std::string> events;
    } cases[] = {
        {2000, false, {"Start 1"}},
        {2000, true, {"Start 1", "IO 0/1", "IO 1/1"}},
        {2001, true, {"Start 2", "IO 0/2", "IO 1/2", "IO 2/2"}},
        {999, true, {"Start 0", "IO 0/0"}},
        {0, false, {"Start 0"}},
    };
    for (const auto& c : cases) {
        auto bytes = pattern(c.size);
        events.clear();
        ASSERT_TRUE(file.APIWriteFileBinary("\\save.dat", bytes, 1000, c.onEvent)) << c.size;
        EXPECT_EQ(events, c.events) << c.size;
        EXPECT_EQ(contents("save.dat"), std::string(bytes.begin(), bytes.end())) << c.size;
        // FileSize agrees with the bytes written, 0 in the empty case.
        EXPECT_EQ(file.FileSize("\\save.dat"), static_cast<std::int32_t>(c.size));
    }
}

TEST_F(FileService, FailedWriteKeepsTheOldFile) {
    put("save.dat", "old save");
    // A missing folder fails the write with no message; the reason stays readable from
    // WriteFailure until a later write succeeds and clears it.
    EXPECT_FALSE(file.APIWriteFileBinary("\\NoFolder\\save.dat", pattern(10), 1000, false));
    // The caller tells the player, once, with the reason.
    EXPECT_TRUE(silent->messages().empty());
    EXPECT_EQ(file.WriteFailure(), "フォルダがありません: " + (folder / "NoFolder" / "save.dat").string());
    ASSERT_TRUE(file.APIWriteFileBinary("\\save2.dat", pattern(10), 1000, false));
    EXPECT_EQ(file.WriteFailure(), "");

    // A write that fails half-way (here: a folder stands where the file goes) changes nothing.
    fs::create_directories(folder / "slot");
    EXPECT_FALSE(file.FileWriteBinary("\\slot", pattern(10)));
    EXPECT_TRUE(fs::is_directory(folder / "slot"));
    EXPECT_EQ(contents("save.dat"), "old save");
    // The four entries are Data, save.dat, save2.dat and slot.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4); // no temporaries
}

TEST_F(FileService, BinaryWriteReplacesALongerFile) {
    put("dump.bin", "0123456789");
    // Ten bytes are replaced by two, so the write truncates rather than overwriting only the
    // start.
    ASSERT_TRUE(file.FileWriteBinary("\\dump.bin", clsFile::Bytes{'a', 'b'}));
    EXPECT_EQ(contents("dump.bin"), "ab");
}

TEST_F(FileService, TextWriteAndRead) {
    // Each non-empty write gets a CRLF appended, even when it already ends in one; empty data
    // leaves an empty file.
    struct {
        std::string data;
        std::string file;
    } writes[] = {
        {"line1\r\nline2", "line1\r\nline2\r\n"},
        {"line1\r\n", "line1\r\n\r\n"},
        {"", ""},
        {"日本語", "日本語\r\n"},
    };
    for (const auto& w : writes) {
        ASSERT_TRUE(file.FileWrite("\\dump.txt", w.data));
        EXPECT_EQ(contents("dump.txt"), w.file) << w.data;
    }

    // Items split at commas and line ends with surrounding spaces trimmed, quotes keep their
    // comma, the blank line becomes an empty item, and every item comes back followed by CRLF.
    put("items.txt", "a, b ,\"c, d\"\r\n\r\nlast");
    EXPECT_EQ(file.FileRead("\\items.txt"), "a\r\nb\r\nc, d\r\n\r\nlast\r\n");
    put("empty.txt", "");
    // An empty file reads as an empty string, whereas a missing one gives no value.
    EXPECT_EQ(file.FileRead("\\empty.txt"), "");
    EXPECT_FALSE(file.FileRead("\\missing.txt"));
}

TEST(DelimitedItems, CommasLineEndsAndQuotes) {
    // A comma right before a line end yields an empty item, but a final line end adds none; a lone
    // CRLF is a single empty item.
    struct {
        const char* text;
        std::vector<std::string> items;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a,b\r\nc\r\n", {"a", "b", "c"}},
        {"a,\r\nb", {"a", "", "b"}},
        {"\"x,y\" , z\n", {"x,y", "z"}},
        {"\r\n", {""}},
        {"1,2,3", {"1", "2", "3"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(delimitedItems(c.text), c.items) << c.text;
}

TEST_F(FileService, AppendWritesStampTextAndDashes) {
    using namespace std::chrono;
    auto stamp = sys_days{year{2024} / 4 / 1} + hours{9} + minutes{5} + seconds{7};
    // The stamp is local time; pin the zone so the expected text is fixed.
    const char* tz = std::getenv("TZ");
    std::string savedTz = tz ? tz : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // Installs a manual wall clock fixed at stamp for this test, so the written stamp text is
    // known in advance.
    host::runtime::ScopedInstall clock(host::sys::installedWallClock,
                                       std::make_unique<host::sys::ManualWallClock>(stamp));

    ASSERT_TRUE(file.FileWriteAppend("\\error.log", "first", true, true));
    ASSERT_TRUE(file.FileWriteAppend("\\error.log", "second", false, false));
    // Expected output: the stamp line, the first text, a line of 39 dashes and the second text,
    // each ended by CRLF.
    EXPECT_EQ(contents("error.log"),
              "2024/04/01 09:05:07\r\nfirst\r\n" + std::string(39, '-') + "\r\nsecond\r\n");

    // Puts TZ back as it was, or removes it if it had been unset, then reloads the zone.
    if (tz) {
        ::setenv("TZ", savedTz.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

TEST_F(FileService, ExistenceSizeDeleteAndTimes) {
    put("a.dat", "12345");
    fs::create_directories(folder / "folder");
    EXPECT_TRUE(file.IsFile("\\a.dat"));
    EXPECT_FALSE(file.IsFile("\\folder"));
    EXPECT_FALSE(file.IsFile("\\b.dat"));
    EXPECT_EQ(file.FileSize("\\a.dat"), 5);
    // -1 marks a file that does not exist.
    EXPECT_EQ(file.FileSize("\\b.dat"), -1);

    std::string time = "unchanged";
    // A failed query leaves the caller's string untouched.
    EXPECT_FALSE(file.GetTime("\\b.dat", 3, time));
    EXPECT_EQ(time, "unchanged");
    EXPECT_TRUE(file.GetTime("\\a.dat", 9, time));
    // Kind 9 gives this fixed text; kinds 1 to 3 give the file's times as y/m/d h:m:s with month
    // and day lacking leading zeros.
    EXPECT_EQ(time, "1601/1/1 0:0:0");
    for (std::int32_t kind : {1, 2, 3}) {
        ASSERT_TRUE(file.GetTime("\\a.dat", kind, time));
        EXPECT_THAT(time, ::testing::MatchesRegex(
                              "[0-9]{4}/[1-9][0-9]?/[1-9][0-9]? [0-9]{1,2}:[0-9]{1,2}:[0-9]{1,2}"));
    }

    EXPECT_TRUE(file.FileDelete("\\a.dat"));
    EXPECT_FALSE(file.IsFile("\\a.dat"));
    EXPECT_TRUE(file.FileDelete("\\a.dat")); // nothing left to delete
}

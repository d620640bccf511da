/*
 * Checks breakIntoBoxLines, which splits text into lines no wider than a given number of columns.
 * A long line breaks after the last space, slash or colon that fits, keeping that character at the
 * line's end, or in mid-word when none fits; non-ASCII characters take two columns, and line
 * breaks already in the text stay.
 */
#include "app/shell/startup/box_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(BoxLines, LongLinesBreakAtTheirLastSpaceSlashOrColonWithinTheWidthAndNothingIsLost) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t columns;
        std::string lines;
    };
    const Case cases[] = {
        {"a start-up failure",
         "/home/player/quorvel/Data/Data.kpz: the master data is damaged (section 23 row 4: policy 99 is "
         "outside 1 to 6)",
         40,
         "/home/player/quorvel/Data/Data.kpz: the \nmaster data is damaged (section 23 row \n4: policy 99 "
         "is outside 1 to 6)"},
        {"a path alone", "/tmp/a/b/c", 5, "/tmp/\na/b/c"},
        {"a word wider than the box", "abcdefghij", 4, "abcd\nefgh\nij"},
        {"wide characters take two columns", "あいうえお", 4, "あい\nうえ\nお"},
        {"the text's own line breaks stay", "short\nabc def", 4, "shor\nt\nabc \ndef"},
        {"a line that fits", "Quorvel cannot start.", 64, "Quorvel cannot start."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string broken = breakIntoBoxLines(c.text, c.columns);
        EXPECT_EQ(broken, c.lines);
        // Removing every line break from both texts must give the same string, so breaking only
        // inserts newlines and drops nothing.
        std::string read = broken;
        std::erase(read, '\n');
        std::string original = c.text;
        std::erase(original, '\n');
        EXPECT_EQ(read, original);
    }
}

} // namespace

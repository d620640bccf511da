/*
 * Checks that DialogTypes::checkComplete compares the registered dialog rows with the listed
 * message types. It must throw std::logic_error naming every gap, or return when there is none.
 */
#include "app/shell/dialog/dialog_types.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The table's check once every screen has registered: each gap named.
TEST(DialogTypesTest, TheCheckAfterRegistrationNamesEveryTypeWithoutARowAndEveryRowOfNoType) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> listed;
        std::vector<std::int32_t> registered;
        std::string gaps;
    };
    // Missing rows come first in listed order, then extra rows, joined by "; ". The first case
    // shows that the order of registration does not matter.
    const std::vector<Case> cases = {
        {"every listed type has its row", {2, 13, 31}, {31, 2, 13}, ""},
        {"a listed type without a row", {2, 13, 31}, {2, 31}, "message type 13 has no dialog row"},
        {"a row of a type not listed",
         {2},
         {2, 90},
         "message type 90 has a dialog row but is no message type"},
        {"both, every gap named",
         {2, 13, 31},
         {2, 90},
         "message type 13 has no dialog row; message type 31 has no dialog row; "
         "message type 90 has a dialog row but is no message type"},
    };
    for (const Case& c : cases) {
        DialogTypes types;
        for (const std::int32_t type : c.registered)
            types.add(type, {});
        // If the call returns, the case must expect no gaps; if it throws, the message must equal
        // the expected text exactly.
        try {
            types.checkComplete(c.listed);
            EXPECT_EQ(c.gaps, "") << c.name;
        } catch (const std::logic_error& error) {
            EXPECT_EQ(error.what(), c.gaps) << c.name;
        }
    }
}

} // namespace

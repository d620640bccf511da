/*
 * Checks declaredMembers against small header texts held in string literals. The first test runs
 * four layouts of one declaration through the scanner and requires exactly one Member each time,
 * with owner F, the expected return text and const flag, and public access. The second test feeds
 * a header full of decoys and requires only four names, in order. namesOf and memberNamed turn the
 * results into vectors that can be compared, or into one member that can be checked field by
 * field.
 */
#include "state/facade_declarations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using facadescan::declaredMembers;
using facadescan::Member;

// Keeps the scanner's order, so comparing with an expected vector checks both which members were
// found and the order they came in.
std::vector<std::string> namesOf(const std::vector<Member>& members) {
    std::vector<std::string> names;
    for (const Member& m : members)
        names.push_back(m.name);
    return names;
}

// A missing name records a non-fatal failure and returns a default Member held in a function-local
// static. The chained field check that follows still reads a valid object and reports its own
// mismatch.
const Member& memberNamed(const std::vector<Member>& members, const std::string& name) {
    const auto found =
        std::find_if(members.begin(), members.end(), [&name](const Member& m) { return m.name == name; });
    EXPECT_NE(found, members.end()) << name << " was not found";
    static const Member none;
    return found == members.end() ? none : *found;
}

// A declaration is found whatever the layout puts between its words.
TEST(FacadeDeclarations, ADeclarationIsFoundHoweverItIsLaidOut) {
    // Each case holds a label for the trace, a header with one declaration, and the expected
    // return text and const flag.
    struct LayoutCase {
        const char* name;
        const char* header;
        const char* returns;
        bool isConst;
    };
    // Every case expects owner F and a public member: the first, second and fourth are declared
    // under "public:", and the third is public because a struct's members are public by default.
    // The fourth also requires that the body's statement yields no second member.
    const LayoutCase cases[] = {
        {.name = "the return type on a line of its own",
         .header = "class F {\n  public:\n    virtual CommandResult\n"
                   "    SetItemsDonatedToTheKingdom(const host::runtime::Collection<std::string>& clUnitID) "
                   "= 0;\n};",
         .returns = "CommandResult",
         .isConst = false},
        {.name = "the name, the parameters and the const each on a line",
         .header =
             "class F {\n  public:\n    virtual std::optional<host::runtime::Collection<clsGetGridData>>\n"
             "    SetItemsDonatedToTheKingdom\n    (std::int16_t Number)\n    const = 0;\n};",
         .returns = "std::optional<host::runtime::Collection<clsGetGridData>>",
         .isConst = true},
        {.name = "an attribute, a comment and tabs between the words",
         .header = "struct F {\n[[nodiscard]]\tCommandResult /* answers */ SetItemsDonatedToTheKingdom(\n"
                   "// the units\nconst std::string& id);\n};",
         .returns = "CommandResult",
         .isConst = false},
        {.name = "defined in the class",
         .header = "class F {\n  public:\n    CommandResult\n    SetItemsDonatedToTheKingdom() {\n"
                   "        return CommandResult::done(); }\n};",
         .returns = "CommandResult",
         .isConst = false},
    };
    for (const LayoutCase& c : cases) {
        // All cases run in one test, so the trace tags each failure with the case's label.
        SCOPED_TRACE(c.name);
        const std::vector<Member> members = declaredMembers(c.header);

        // Stops the test when the count is not exactly one, because members[0] below would
        // otherwise be out of range or the wrong member.
        ASSERT_EQ(namesOf(members), std::vector<std::string>{"SetItemsDonatedToTheKingdom"});
        EXPECT_EQ(members[0].owner, "F");
        EXPECT_EQ(members[0].returns, c.returns);
        EXPECT_EQ(members[0].isConst, c.isConst);
        EXPECT_TRUE(members[0].isPublic);
    }
}

// What only looks like a declaration is not one: comments, literals,
// preprocessor lines, the statements of a body, data members, enums and
// what is declared outside a class.
TEST(FacadeDeclarations, OnlyTheMemberFunctionsOfAClassBodyAreFound) {
    const std::vector<Member> members = declaredMembers(R"(#pragma once
#define DECLARE CommandResult Macro(int);
CommandResult Free(int);
namespace n {
// CommandResult Commented(int);
/* CommandResult
   Blocked(int); */
class F : public Base {
  public:
    static constexpr const char* kText = "CommandResult Quoted(int); {";
    enum class Kind { A, B };
    F(int value) : value_(value) {}
    virtual ~F() = default;
    F& operator=(const F&) = delete;
    std::function<void(int)> callback;
    bool ok() const { CommandResult Inner(int); return true; }
    struct Row {
        int Nested(int);
    };

  private:
    CommandResult Hidden(int);
    int value_;
};
} // namespace n
)");

    // The scanner must leave out Macro, Free, Commented, Blocked, Quoted, Inner, the enum, the
    // data members, the destructor and operator=. It keeps the constructor F, ok, Nested from the
    // nested struct, and Hidden, in declaration order.
    EXPECT_EQ(namesOf(members), (std::vector<std::string>{"F", "ok", "Nested", "Hidden"}));
    EXPECT_EQ(memberNamed(members, "F").returns, "") << "a constructor answers nothing";
    EXPECT_TRUE(memberNamed(members, "ok").isConst);
    // The owner is the innermost class body, Row, not the enclosing F.
    EXPECT_EQ(memberNamed(members, "Nested").owner, "Row");
    // Hidden follows "private:", so access follows the most recent label.
    EXPECT_FALSE(memberNamed(members, "Hidden").isPublic);
}

} // namespace

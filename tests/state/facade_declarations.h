#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace facadescan {

// A member function a class body declares.
struct Member {
    // The class that declares it.
    std::string owner;
    std::string name;
    // The words before the name, specifiers (virtual, static, ...) left out,
    // written without the layout's spaces: "CommandResult",
    // "const std::string&"; "" for a constructor.
    std::string returns;
    bool isConst = false;
    bool isPublic = false;
};

// The member functions the classes of a header's text declare, however a
// declaration is laid out over lines; comments, literals and preprocessor
// lines are skipped, and the bodies of functions are not read.
std::vector<Member> declaredMembers(std::string_view header);

// The facade's member functions: those of the interfaces in
// src/state/facade/ and the public ones clsData declares, constructors and
// destructors left out.
std::vector<Member> facadeMembers();

} // namespace facadescan

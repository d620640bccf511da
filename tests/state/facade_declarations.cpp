/*
 * Lists the member functions that C++ headers declare, using a small tokenizer and parser.
 * tokenize drops whitespace, comments and preprocessor lines and turns every literal into a single
 * placeholder token. Parser walks the tokens scope by scope, tracks the access labels in class
 * bodies, and hands each class-body statement to asMember to recognise a function. facadeMembers
 * combines every member function from the facade headers with clsData's public ones from
 * cls_data.h, dropping constructors.
 */
#include "state/facade_declarations.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace facadescan {
namespace {

using Tokens = std::vector<std::string>;

bool isWordChar(char c) {
    // The cast keeps a negative char, such as a byte of a UTF-8 literal, out of isalnum, where it
    // would be undefined.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool isWord(const std::string& token) {
    // A token is a word only when it starts with a letter or underscore, so a number such as 0 is
    // not one.
    return !token.empty() && (std::isalpha(static_cast<unsigned char>(token[0])) != 0 || token[0] == '_');
}

// The end of the quoted literal that opens at `at`, escapes honoured.
std::size_t endOfQuoted(std::string_view text, std::size_t at) {
    const char quote = text[at];
    std::size_t i = at + 1;
    // A backslash skips the character after it. For the text "a\"b", the scan steps 1, 2, 4, 5 and
    // returns 6.
    while (i < text.size() && text[i] != quote)
        i += text[i] == '\\' ? 2 : 1;
    // An unclosed literal, or an escape at the very end, is clamped to the text's end.
    return std::min(i + 1, text.size());
}

// The end of the raw string literal whose '"' is at `at`: R"delim( ... )delim".
std::size_t endOfRaw(std::string_view text, std::size_t at) {
    const std::size_t open = text.find('(', at);
    // Without the '(' there is no delimiter to match, so the rest of the text is taken as the
    // literal.
    if (open == std::string_view::npos) return text.size();
    // For R"x(...)x", the delimiter is x and the closing text is )x".
    const std::string close = ")" + std::string(text.substr(at + 1, open - at - 1)) + "\"";
    const std::size_t end = text.find(close, open);
    return end == std::string_view::npos ? text.size() : end + close.size();
}

// The end of the preprocessor line that starts at `at`, continuations included.
std::size_t endOfDirective(std::string_view text, std::size_t at) {
    std::size_t i = at;
    // A backslash skips the newline after it, so a continued directive runs on. The result points
    // at the ending newline, not past it.
    while (i < text.size() && text[i] != '\n')
        i += text[i] == '\\' ? 2 : 1;
    return i;
}

// Words, "::" and single punctuation marks; every literal is one token "\"".
Tokens tokenize(std::string_view text) {
    Tokens tokens;
    // A '#' counts as a directive only while nothing but whitespace has come since the last
    // newline.
    bool lineStart = true;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') lineStart = true;
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            ++i;
        } else if (text.substr(i, 2) == "//") {
            // The newline itself is left for the next pass, so that it sets lineStart.
            i = text.find('\n', i);
            if (i == std::string_view::npos) i = text.size();
        } else if (text.substr(i, 2) == "/*") {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 2;
        } else if (c == '#' && lineStart) {
            i = endOfDirective(text, i);
        } else if (c == '"' || c == '\'') {
            i = endOfQuoted(text, i);
            tokens.emplace_back("\"");
        } else if (isWordChar(c)) {
            std::size_t end = i;
            while (end < text.size() && isWordChar(text[end]))
                ++end;
            const std::string word(text.substr(i, end - i));
            // A word ending in R directly before a quote, as in R, LR or u8R, opens a raw string.
            if (end < text.size() && text[end] == '"' && word.back() == 'R') {
                i = endOfRaw(text, end);
                tokens.emplace_back("\"");
            } else {
                i = end;
                tokens.push_back(word);
            }
        } else if (text.substr(i, 2) == "::") {
            tokens.emplace_back("::");
            i += 2;
        } else {
            tokens.emplace_back(1, c);
            ++i;
        }
        // Any character other than whitespace clears lineStart, so a '#' later on the same line is
        // punctuation.
        if (c != '\n' && std::isspace(static_cast<unsigned char>(c)) == 0) lineStart = false;
    }
    return tokens;
}

// These words are left out of the joined return text.
const std::set<std::string> kSpecifiers{"virtual",   "static", "explicit", "inline",  "constexpr",
                                        "consteval", "friend", "extern",   "typename"};

// The statement's tokens without its attributes ([[nodiscard]]).
Tokens withoutAttributes(const Tokens& statement) {
    Tokens kept;
    for (std::size_t i = 0; i < statement.size(); ++i) {
        if (statement[i] == "[" && i + 1 < statement.size() && statement[i + 1] == "[") {
            // The scan stops on the first ']' of the closing pair. The ++i and the loop's own step
            // then move past both, so "[[ nodiscard ]] int f" keeps "int f".
            while (i + 1 < statement.size() && !(statement[i] == "]" && statement[i + 1] == "]"))
                ++i;
            ++i;
            continue;
        }
        kept.push_back(statement[i]);
    }
    return kept;
}

// The tokens joined as the code writes them, a space only between two words.
std::string joined(const Tokens& tokens, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        if (kSpecifiers.contains(tokens[i])) continue;
        // Token pairs such as "std", "::", "string" join as std::string, while "unsigned" "int"
        // keep their space.
        if (!text.empty() && isWord(tokens[i]) && isWordChar(text.back())) text += ' ';
        text += tokens[i];
    }
    return text;
}

// The member function a statement of a class body declares, if it declares one.
bool asMember(const Tokens& raw, Member& member) {
    const Tokens statement = withoutAttributes(raw);
    // Operator overloads are never recorded.
    if (std::find(statement.begin(), statement.end(), "operator") != statement.end()) return false;
    // The parameter list opens at the first '(' outside template arguments.
    int angles = 0;
    std::size_t open = 0;
    // Counting angle brackets keeps a '(' inside template arguments from being read as the
    // parameter list. So a field such as std::function<void(int)> f finds no list and is rejected.
    while (open < statement.size() && !(statement[open] == "(" && angles == 0)) {
        if (statement[open] == "<") ++angles;
        if (statement[open] == ">") --angles;
        ++open;
    }
    if (open == 0 || open == statement.size() || !isWord(statement[open - 1])) return false;
    // Destructors are left out, since "~" comes right before the name.
    if (open >= 2 && statement[open - 2] == "~") return false;
    int depth = 0;
    std::size_t close = open;
    // The matching ')' is found by depth, so parameters with parentheses of their own don't end
    // the list early. A "const" right after it marks a const member.
    for (; close < statement.size(); ++close) {
        if (statement[close] == "(") ++depth;
        if (statement[close] == ")" && --depth == 0) break;
    }
    member.name = statement[open - 1];
    // Everything before the name, minus the specifiers, is the return text. A constructor gets an
    // empty one.
    member.returns = joined(statement, 0, open - 1);
    member.isConst = close + 1 < statement.size() && statement[close + 1] == "const";
    return true;
}

class Parser {
  public:
    explicit Parser(Tokens tokens) : tokens_(std::move(tokens)) {}

    std::vector<Member> members() {
        // The file scope is neither a class body nor public.
        scope("", false, false);
        return members_;
    }

  private:
    // Reads up to the '}' that closes the scope (or the end).
    void scope(const std::string& owner, bool classBody, bool isPublic) {
        Tokens statement;
        while (at_ < tokens_.size()) {
            const std::string& token = tokens_[at_++];
            // A '}' closes the current scope and returns to the scope that opened it, which goes
            // on from the next token.
            if (token == "}") return;
            // An access label is a single-token statement followed by ':'.
            if (token == ":" && statement.size() == 1 &&
                (statement[0] == "public" || statement[0] == "private" || statement[0] == "protected")) {
                isPublic = statement[0] == "public";
                statement.clear();
            } else if (token == ";") {
                // Only statements in class bodies are recorded, so free functions in a namespace
                // are never taken.
                if (classBody) record(owner, statement, isPublic);
                statement.clear();
            } else if (token == "{") {
                opened(owner, classBody, isPublic, statement);
                statement.clear();
            } else {
                statement.push_back(token);
            }
        }
    }

    // A '{' after the statement: a class or namespace body is read, any
    // other (a function's body, an initializer, an enum) skipped.
    void opened(const std::string& owner, bool classBody, bool isPublic, const Tokens& statement) {
        const auto keyword = std::find_if(statement.begin(), statement.end(), [](const std::string& t) {
            return t == "class" || t == "struct" || t == "union" || t == "namespace" || t == "enum";
        });
        // A '(' means a function definition or similar, even if a class keyword appears in it, so
        // its body is skipped.
        const bool hasParameters = std::find(statement.begin(), statement.end(), "(") != statement.end();
        if (keyword != statement.end() && *keyword != "enum" && !hasParameters) {
            if (*keyword == "namespace") return scope(owner, false, false);
            const Tokens named = withoutAttributes(Tokens(keyword + 1, statement.end()));
            // Struct and union bodies start public, class bodies private. The first token after
            // the keyword is the name, so "class X : public B" gives X, and an unnamed body gives
            // "".
            return scope(named.empty() ? "" : named[0], true, *keyword != "class");
        }
        // A member defined inline is recorded before its body is skipped.
        if (classBody) record(owner, statement, isPublic);
        skipBody();
    }

    void skipBody() {
        // The depth starts at 1 because the opening '{' was already consumed.
        int depth = 1;
        while (at_ < tokens_.size() && depth > 0) {
            if (tokens_[at_] == "{") ++depth;
            if (tokens_[at_] == "}") --depth;
            ++at_;
        }
    }

    void record(const std::string& owner, const Tokens& statement, bool isPublic) {
        Member member;
        if (!asMember(statement, member)) return;
        member.owner = owner;
        member.isPublic = isPublic;
        members_.push_back(member);
    }

    Tokens tokens_;
    std::size_t at_ = 0;
    std::vector<Member> members_;
};

std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

std::vector<Member> declaredMembers(std::string_view header) {
    return Parser(tokenize(header)).members();
}

std::vector<Member> facadeMembers() {
    // The source directory is a string literal joined at compile time with the relative path.
    const std::filesystem::path state = QUORVEL_SOURCE_DIR "/src/state";
    std::vector<Member> facade;
    const auto take = [&facade](const std::vector<Member>& members, bool publicOnly) {
        for (const Member& m : members)
            if (m.name != m.owner && (m.isPublic || !publicOnly)) facade.push_back(m);
    };
    for (const auto& entry : std::filesystem::directory_iterator(state / "facade"))
        if (entry.path().extension() == ".h") take(declaredMembers(fileText(entry.path())), false);
    std::vector<Member> data = declaredMembers(fileText(state / "cls_data.h"));
    // cls_data.h may declare other types, and only clsData's members are kept.
    std::erase_if(data, [](const Member& m) { return m.owner != "clsData"; });
    take(data, true);
    return facade;
}

} // namespace facadescan

// The project's includes that name nothing their file uses, and that the
// file compiles without:
//
//   woj-unused-includes --root SOURCE --build BUILD [--fail] [--no-tests]
//                       [--no-compile] [--jobs N] [--verbose] [FILE ...]
//   woj-unused-includes --root SOURCE --declares HEADER
//
// Each quoted include of a source file or header (FILE ... from SOURCE, or
// every one under it) is weighed first by names, which costs no compiler: the
// names the included header declares at namespace scope (functions, types,
// enumerators, constants, aliases, macros) against the names the file uses.
// An include whose header declares none of them, none that the file
// reaches only through it, and no body of a class the file reaches only
// declared and calls a function returning one of, is a suspect; each file
// is then compiled (-fsyntax-only, with its own flags from
// BUILD/compile_commands.json) without all its suspects at once, and
// without each alone only where that fails. A
// suspect it compiles without is reported: "FILE:LINE: #include "H" names
// nothing the file uses". A clean tree has no suspect, so the check compiles
// nothing.
//
// Exit status: 0, or with --fail 1 when an include is reported; 2 when the
// check itself cannot run (no compile database, or a file that does not
// compile as it stands).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Names = std::set<std::string>;

struct Include {
    std::string name;      // as written
    std::string header;    // the file it finds, from the root ("" when none)
    int line = 0;
};

struct Source {
    std::string path;      // from the root
    std::string text;
    std::vector<Include> includes;
    Names uses;            // names the file writes, not as a member
    Names declares;        // names declared at namespace scope and macros
    Names classes;         // classes and enums it defines (with a body)
    Names forwards;        // classes and enums it declares without one ("class X;")
    std::map<std::string, Names> handles;   // of each of those, the functions it declares
                                            // that return a pointer or reference to one
    Names written;         // every name it writes, members too
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool identStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The text with comments blanked and literals emptied, line breaks kept.
std::string stripped(const std::string& t) {
    std::string out;
    out.reserve(t.size());
    const std::size_t n = t.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = t[i];
        if (c == '/' && i + 1 < n && t[i + 1] == '/') {
            while (i < n && t[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && t[i + 1] == '*') {
            std::size_t j = t.find("*/", i + 2);
            j = j == std::string::npos ? n : j + 2;
            for (std::size_t k = i; k < j; ++k)
                if (t[k] == '\n') out += '\n';
            out += ' ';
            i = j;
        } else if (c == 'R' && i + 1 < n && t[i + 1] == '"' && (i == 0 || !identChar(t[i - 1]) ||
                                                                 t[i - 1] == '8' || t[i - 1] == 'u' ||
                                                                 t[i - 1] == 'U' || t[i - 1] == 'L')) {
            const std::size_t open = t.find('(', i + 2);
            if (open == std::string::npos) { out += c; ++i; continue; }
            const std::string end = ")" + t.substr(i + 2, open - i - 2) + "\"";
            std::size_t j = t.find(end, open + 1);
            j = j == std::string::npos ? n : j + end.size();
            for (std::size_t k = i; k < j; ++k)
                if (t[k] == '\n') out += '\n';
            out += "\"\"";
            i = j;
        } else if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(t[i - 1]))))) {
            std::size_t j = i + 1;
            while (j < n && t[j] != c && t[j] != '\n') j += t[j] == '\\' ? 2 : 1;
            out += "\"\"";
            i = j + 1;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// Tokens of a stripped text without its preprocessor lines; the macros it
// defines go to DEFINES, the names its macros and conditions use to USES.
std::vector<std::string> tokens(const std::string& s, Names& defines, Names& uses) {
    std::vector<std::string> toks;
    const std::size_t n = s.size();
    std::size_t i = 0;
    bool lineStart = true;
    while (i < n) {
        const char c = s[i];
        if (c == '\n') { lineStart = true; ++i; continue; }
        if (std::isspace(static_cast<unsigned char>(c))) { ++i; continue; }
        if (lineStart && c == '#') {
            std::size_t j = i;
            std::string line;
            while (j < n && !(s[j] == '\n' && s[j - 1] != '\\')) line += s[j++];
            std::istringstream in(line.substr(1));
            std::string word;
            in >> word;
            if (word == "define" || word == "if" || word == "ifdef" || word == "ifndef" || word == "elif") {
                std::string rest;
                std::getline(in, rest);
                bool first = word == "define";
                for (std::size_t k = 0; k < rest.size();) {
                    if (!identStart(rest[k])) { ++k; continue; }
                    std::size_t e = k;
                    while (e < rest.size() && identChar(rest[e])) ++e;
                    (first ? defines : uses).insert(rest.substr(k, e - k));
                    first = false;
                    k = e;
                }
            }
            i = j;
            continue;
        }
        lineStart = false;
        if (identStart(c)) {
            std::size_t j = i;
            while (j < n && identChar(s[j])) ++j;
            toks.push_back(s.substr(i, j - i));
            i = j;
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            std::size_t j = i + 1;
            while (j < n && (identChar(s[j]) || s[j] == '.' || s[j] == '\'' ||
                             ((s[j] == '+' || s[j] == '-') && (s[j - 1] == 'e' || s[j - 1] == 'E' ||
                                                                s[j - 1] == 'p' || s[j - 1] == 'P'))))
                ++j;
            toks.push_back("0");
            i = j;
        } else if (c == ':' && i + 1 < n && s[i + 1] == ':') {
            toks.push_back("::");
            i += 2;
        } else if (c == '-' && i + 1 < n && s[i + 1] == '>') {
            toks.push_back("->");
            i += 2;
        } else {
            toks.push_back(std::string(1, c));
            ++i;
        }
    }
    return toks;
}

bool isIdent(const std::string& t) { return !t.empty() && identStart(t[0]); }

const Names& keywords() {
    static const Names k = {
        "alignas", "alignof", "asm", "auto", "bool", "break", "case", "catch", "char", "char8_t", "char16_t",
        "char32_t", "class", "concept", "const", "consteval", "constexpr", "constinit", "const_cast", "continue",
        "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit", "export",
        "extern", "false", "final", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable",
        "namespace", "new", "noexcept", "nullptr", "operator", "override", "private", "protected", "public",
        "register", "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static",
        "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local", "throw", "true",
        "try", "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual", "void", "volatile",
        "wchar_t", "while", "std", "size_t", "int32_t", "int64_t", "uint8_t", "uint32_t", "uint64_t"};
    return k;
}

bool isName(const std::string& t) { return isIdent(t) && !keywords().count(t); }

// The index past the bracket that closes the one at I.
std::size_t pastClose(const std::vector<std::string>& t, std::size_t i, const char* open, const char* close) {
    int depth = 0;
    for (; i < t.size(); ++i) {
        if (t[i] == open) ++depth;
        else if (t[i] == close && --depth == 0) return i + 1;
    }
    return i;
}

// The name one declaration statement (its tokens up to ";" or a body)
// declares at namespace scope; attributes ("[[nodiscard]]") are no part of it.
// A class declared without its body goes to FORWARDS too, with its
// namespace (SCOPE, "woj::qt::").
void declaration(const std::vector<std::string>& given, Names& names, Names& forwards, const std::string& scope) {
    std::vector<std::string> st;
    for (std::size_t k = 0; k < given.size(); ++k) {
        if (given[k] == "[" && k + 1 < given.size() && given[k + 1] == "[") {
            int depth = 0;
            for (; k < given.size(); ++k) {
                if (given[k] == "[") ++depth;
                else if (given[k] == "]" && --depth == 0) break;
            }
            continue;
        }
        st.push_back(given[k]);
    }
    if (st.empty()) return;
    if (st[0] == "using") {
        if (st.size() > 2 && st[2] == "=") names.insert(st[1]);
        else if (st.size() > 1 && st[1] != "namespace") names.insert(st.back());
        return;
    }
    if (st[0] == "typedef") {
        for (auto it = st.rbegin(); it != st.rend(); ++it)
            if (isName(*it)) { names.insert(*it); break; }
        return;
    }
    if (st[0] == "static_assert" || st[0] == "friend") return;
    // A declared but undefined class or enum: "struct X;".
    if ((st[0] == "struct" || st[0] == "class" || st[0] == "union" || st[0] == "enum") &&
        std::find(st.begin(), st.end(), "{}") == st.end()) {
        for (std::size_t k = 1; k < st.size(); ++k)
            if (isName(st[k])) {
                names.insert(st[k]);
                forwards.insert(scope + st[k]);
                break;
            }
        return;
    }
    // Declarators: the name before a "(" of a function, or before "=", "{",
    // "[" or "," of a variable (each of several), at no bracket depth.
    int angle = 0;
    bool paren = false;
    std::string prev;
    for (std::size_t k = 0; k < st.size(); ++k) {
        const std::string& x = st[k];
        if (x == "<") ++angle;
        else if (x == ">" && angle > 0) --angle;
        if (angle > 0) { prev = x; continue; }
        if (x == "(" && !paren) {
            if (isName(prev)) names.insert(prev);
            return;
        }
        if (x == "=" || x == "{}" || x == "[" || x == ",") {
            if (isName(prev)) names.insert(prev);
            if (x != ",") {
                // skip to the next declarator, if any
                int depth = 0;
                for (++k; k < st.size(); ++k) {
                    if (st[k] == "(" || st[k] == "[" || st[k] == "<") ++depth;
                    else if ((st[k] == ")" || st[k] == "]" || st[k] == ">") && depth > 0) --depth;
                    else if (st[k] == "," && depth == 0) break;
                }
            }
            prev.clear();
            continue;
        }
        prev = x;
    }
    if (isName(prev)) names.insert(prev);
}

// The names a header's tokens declare at namespace scope: classes, enums and
// unscoped enumerators, functions, variables and constants, aliases. The
// classes and enums it defines go to CLASSES too, those it declares without
// a body to FORWARDS, both with their namespace ("woj::qt::Canvas": the
// front end's MainWindow is not the model's).
void namespaceNames(const std::vector<std::string>& t, Names& names, Names& classes, Names& forwards) {
    std::vector<std::string> scopes;   // the namespaces it is in, innermost last
    std::string scope;                 // joined, "woj::qt::"
    const auto rescope = [&] {
        scope.clear();
        for (const std::string& x : scopes) scope += x + "::";
    };
    std::vector<std::string> st;
    std::size_t i = 0;
    const std::size_t n = t.size();
    while (i < n) {
        const std::string& x = t[i];
        if (st.empty() && x == "namespace") {
            std::size_t j = i + 1;
            while (j < n && t[j] != "{" && t[j] != ";" && t[j] != "=") ++j;
            if (j < n && t[j] == "=") {   // an alias: past it
                while (j < n && t[j] != ";") ++j;
            } else if (j < n && t[j] == "{") {
                std::string name;
                for (std::size_t k = i + 1; k < j; ++k) name += t[k];
                scopes.push_back(name.empty() ? "(anonymous)" : name);
                rescope();
            }
            i = j + 1;                  // into the namespace
            continue;
        }
        if (st.empty() && x == "}") {   // a namespace's end
            if (!scopes.empty()) scopes.pop_back();
            rescope();
            ++i;
            continue;
        }
        if (st.empty() && x == "template") {
            if (i + 1 < n && t[i + 1] == "<") {
                int depth = 0;
                for (i = i + 1; i < n; ++i) {
                    if (t[i] == "<") ++depth;
                    else if (t[i] == ">" && --depth == 0) { ++i; break; }
                    else if (t[i] == "(") i = pastClose(t, i, "(", ")") - 1;
                }
            } else {
                ++i;
            }
            continue;
        }
        if (st.empty() && x == "extern" && i + 1 < n && t[i + 1] == "\"\"") {   // extern "C" {
            i += 2;
            continue;
        }
        if (x == "{") {
            const std::size_t end = pastClose(t, i, "{", "}");
            const auto has = [&](const char* w) { return std::find(st.begin(), st.end(), w) != st.end(); };
            const auto firstOf = [&](const std::string& w) {
                return static_cast<std::size_t>(std::find(st.begin(), st.end(), w) - st.begin());
            };
            if (has("enum") && firstOf("enum") < firstOf("(")) {
                std::size_t k = firstOf("enum") + 1;
                const bool scoped = k < st.size() && (st[k] == "class" || st[k] == "struct");
                if (scoped) ++k;
                if (k < st.size() && isName(st[k])) {
                    names.insert(st[k]);
                    classes.insert(scope + st[k]);
                }
                if (!scoped) {
                    bool expect = true;
                    int depth = 0;
                    for (std::size_t m = i + 1; m + 1 < end; ++m) {
                        const std::string& y = t[m];
                        if (y == "(" || y == "{") ++depth;
                        else if (y == ")" || y == "}") --depth;
                        else if (depth == 0 && y == ",") { expect = true; continue; }
                        else if (depth == 0 && y == "=") expect = false;
                        if (expect && depth == 0 && isName(y)) { names.insert(y); expect = false; }
                    }
                }
                st.push_back("{}");
                i = end;
                continue;
            }
            const bool klass = (has("struct") || has("class") || has("union")) && !has("(") && !has("=");
            if (klass) {
                std::size_t k = 0;
                for (std::size_t m = 0; m < st.size(); ++m)
                    if (st[m] == "struct" || st[m] == "class" || st[m] == "union") k = m;
                if (k + 1 < st.size() && isName(st[k + 1])) {
                    names.insert(st[k + 1]);
                    classes.insert(scope + st[k + 1]);
                }
                st.push_back("{}");
                i = end;
                continue;
            }
            if (firstOf("(") < firstOf("=")) {   // a function's body
                declaration(st, names, forwards, scope);
                st.clear();
                i = end;
                continue;
            }
            st.push_back("{}");                   // a braced initialiser
            i = end;
            continue;
        }
        if (x == ";") {
            const bool body = !st.empty() && (st[0] == "struct" || st[0] == "class" || st[0] == "union" ||
                                              st[0] == "enum") &&
                              std::find(st.begin(), st.end(), "{}") != st.end();
            if (body) {   // "struct X {...} x;" declares x too
                const auto b = std::find(st.begin(), st.end(), "{}");
                for (auto it = b + 1; it != st.end(); ++it)
                    if (isName(*it)) names.insert(*it);
            } else {
                declaration(st, names, forwards, scope);
            }
            st.clear();
            ++i;
            continue;
        }
        st.push_back(x);
        ++i;
    }
}

// The names a file uses: identifiers not written as a member (after "." or
// "->") nor as the standard library's (after "std::").
Names usedNames(const std::vector<std::string>& t) {
    Names u;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!isName(t[i])) continue;
        if (i > 0 && (t[i - 1] == "." || t[i - 1] == "->")) continue;
        if (i > 1 && t[i - 1] == "::" && t[i - 2] == "std") continue;
        u.insert(t[i]);
    }
    return u;
}

std::vector<Include> includesOf(const std::string& text) {
    std::vector<Include> out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos || line[i] != '#') continue;
        i = line.find_first_not_of(" \t", i + 1);
        if (i == std::string::npos || line.compare(i, 7, "include") != 0) continue;
        const std::size_t open = line.find('"', i + 7);
        if (open == std::string::npos || line.find('<', i + 7) < open) continue;
        const std::size_t close = line.find('"', open + 1);
        if (close == std::string::npos) continue;
        out.push_back({line.substr(open + 1, close - open - 1), "", number});
    }
    return out;
}

// ---- the compile database ------------------------------------------------------

struct Command {
    std::string directory;
    std::vector<std::string> args;   // the compiler and its flags, without -c, -o and the file
    std::string output;              // the object file, which names the target's folder
};

// The JSON string at I (past its opening quote), unescaped.
std::string jsonString(const std::string& s, std::size_t& i) {
    std::string out;
    while (i < s.size() && s[i] != '"') {
        if (s[i] == '\\' && i + 1 < s.size()) {
            ++i;
            switch (s[i]) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'u': out += '?'; i += 4; break;
                default: out += s[i];
            }
        } else {
            out += s[i];
        }
        ++i;
    }
    ++i;
    return out;
}

// A command line split into words as the shell splits it.
std::vector<std::string> shellWords(const std::string& c) {
    std::vector<std::string> words;
    std::string w;
    bool in = false;
    char quote = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const char x = c[i];
        if (quote) {
            if (x == quote) quote = 0;
            else if (x == '\\' && quote == '"' && i + 1 < c.size()) w += c[++i];
            else w += x;
        } else if (x == '\'' || x == '"') {
            quote = x;
            in = true;
        } else if (x == '\\' && i + 1 < c.size()) {
            w += c[++i];
            in = true;
        } else if (std::isspace(static_cast<unsigned char>(x))) {
            if (in) words.push_back(w);
            w.clear();
            in = false;
        } else {
            w += x;
            in = true;
        }
    }
    if (in) words.push_back(w);
    return words;
}

// Each compiled file's command, by its absolute path.
std::map<std::string, Command> compileDatabase(const fs::path& file) {
    std::map<std::string, Command> db;
    const std::string s = readFile(file);
    std::size_t i = 0;
    while ((i = s.find('{', i)) != std::string::npos) {
        const std::size_t end = s.find('}', i);
        std::string directory, command, source;
        std::vector<std::string> arguments;
        std::size_t k = i + 1;
        while (k < end) {
            const std::size_t q = s.find('"', k);
            if (q == std::string::npos || q > end) break;
            k = q + 1;
            const std::string key = jsonString(s, k);
            k = s.find_first_not_of(" \t\r\n:", k);
            if (s[k] == '"') {
                ++k;
                const std::string value = jsonString(s, k);
                if (key == "directory") directory = value;
                else if (key == "command") command = value;
                else if (key == "file") source = value;
            } else if (s[k] == '[') {   // "arguments": [...]
                ++k;
                while (k < end && s[k] != ']') {
                    if (s[k] == '"') { ++k; arguments.push_back(jsonString(s, k)); }
                    else ++k;
                }
            }
            k = s.find_first_of(",}", k);
            if (k == std::string::npos || k >= end) break;
            ++k;
        }
        i = end + 1;
        if (source.empty()) continue;
        std::vector<std::string> words = arguments.empty() ? shellWords(command) : arguments;
        Command c{directory, {}, ""};
        for (std::size_t w = 0; w < words.size(); ++w) {
            const std::string& x = words[w];
            if (x == "-o" && w + 1 < words.size()) c.output = words[w + 1];
            if (x == "-o" || x == "-MF" || x == "-MT" || x == "-MQ") { ++w; continue; }
            if (x == "-c" || x == "-MD" || x == "-MMD" || x == source) continue;
            if (c.args.empty() && fs::path(x).filename() == "ccache") continue;
            c.args.push_back(x);
        }
        fs::path p = source;
        if (p.is_relative()) p = fs::path(directory) / p;
        db[fs::weakly_canonical(p).string()] = c;
    }
    return db;
}

// ---- compiling ------------------------------------------------------------------

// Runs ARGV in DIRECTORY with its output discarded; true when it exits 0.
// Everything the child needs is made before the fork: the checker forks
// from several threads at once.
bool runQuietly(const std::vector<std::string>& argv, const std::string& directory) {
    std::vector<char*> a;
    for (const std::string& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    const char* dir = directory.empty() ? nullptr : directory.c_str();
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        if (dir && chdir(dir) != 0) _exit(127);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 1);
            dup2(null, 2);
        }
        execvp(a[0], a.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Checker {
    fs::path root;
    std::map<std::string, Command> db;
    fs::path scratch;
    std::atomic<int> counter{0};

    // The command a file compiles with: its own; for a test's file (a
    // source compiled in a batch, a header) its folder's test program's, or
    // any test program's (the shared support is theirs); for another header
    // a source's of its folder; else any of the program's.
    const Command* commandFor(const std::string& rel) const {
        const fs::path abs = fs::weakly_canonical(root / rel);
        if (auto it = db.find(abs.string()); it != db.end()) return &it->second;
        const fs::path rp(rel);
        if (rp.begin() != rp.end() && *rp.begin() == "tests") {
            const std::string own = "/test_" + rp.parent_path().filename().string() + ".dir/";
            const Command* anyTest = nullptr;
            for (const auto& [file, c] : db) {
                if (c.output.find(own) != std::string::npos) return &c;
                if (!anyTest && c.output.find("/test_") != std::string::npos) anyTest = &c;
            }
            if (anyTest) return anyTest;
        }
        const std::string dir = abs.parent_path().string() + "/";
        for (const auto& [file, c] : db)
            if (file.rfind(dir, 0) == 0 && file.find('/', dir.size()) == std::string::npos) return &c;
        for (const auto& [file, c] : db)
            if (file.find("/columns/") != std::string::npos) return &c;
        return db.empty() ? nullptr : &db.begin()->second;
    }

    // Whether the file compiles with the lines LEAVE blanked.
    bool compiles(const Source& s, const std::set<int>& leave) {
        const Command* c = commandFor(s.path);
        if (!c) return false;
        std::istringstream in(s.text);
        std::ostringstream out;
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            out << (leave.count(number) ? "" : line) << '\n';
        }
        const fs::path file = scratch / (std::to_string(counter++) + "_" + fs::path(s.path).filename().string());
        {
            std::ofstream f(file, std::ios::binary);
            f << out.str();
        }
        std::vector<std::string> argv = c->args;
        // Its own folder first for what it includes, as from where it stands.
        argv.insert(argv.begin() + 1, {"-iquote", (root / s.path).parent_path().string()});
        argv.push_back("-fsyntax-only");
        argv.push_back("-w");
        if (fs::path(s.path).extension() == ".h") argv.insert(argv.end(), {"-x", "c++"});
        argv.push_back(file.string());
        const bool ok = runQuietly(argv, c->directory);
        fs::remove(file);
        return ok;
    }
};

bool sourceFile(const fs::path& p) {
    const std::string e = p.extension().string();
    return e == ".cpp" || e == ".h" || e == ".hpp" || e == ".cc";
}

}  // namespace

int main(int argc, char** argv) {
    fs::path root = ".", build;
    bool fail = false, tests = true, verbose = false, compile = true;
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::string> only;
    std::string declaresOf;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--root" && i + 1 < argc) root = argv[++i];
        else if (a == "--build" && i + 1 < argc) build = argv[++i];
        else if (a == "--jobs" && i + 1 < argc) jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--fail") fail = true;
        else if (a == "--no-tests") tests = false;
        else if (a == "--no-compile") compile = false;
        else if (a == "--verbose") verbose = true;
        else if (a == "--declares" && i + 1 < argc) declaresOf = argv[++i];
        else if (!a.empty() && a[0] != '-') only.push_back(a);
        else {
            std::cerr << "usage: woj-unused-includes --root SOURCE --build BUILD [--fail] [--no-tests] "
                         "[--no-compile] [--jobs N] [--verbose] [FILE ...]\n"
                         "       woj-unused-includes --root SOURCE --declares HEADER\n";
            return 2;
        }
    }
    root = fs::weakly_canonical(root);

    // Every source file and header of the project, from the root: not a
    // build folder (one holding a CMakeCache.txt) nor a hidden one.
    std::map<std::string, Source> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& p = it->path();
        if (it->is_directory()) {
            const std::string name = p.filename().string();
            if (name.starts_with(".") || fs::exists(p / "CMakeCache.txt")) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || !sourceFile(p)) continue;
        Source s;
        s.path = fs::relative(p, root).generic_string();
        s.text = readFile(p);
        s.includes = includesOf(s.text);
        const std::string plain = stripped(s.text);
        Names macroUses;
        const std::vector<std::string> t = tokens(plain, s.declares, macroUses);
        s.uses = usedNames(t);
        s.uses.insert(macroUses.begin(), macroUses.end());
        namespaceNames(t, s.declares, s.classes, s.forwards);
        for (const std::string& x : t)
            if (isName(x)) s.written.insert(x);
        for (const std::string& fq : s.forwards) {
            const std::size_t colon = fq.rfind("::");
            const std::string name = colon == std::string::npos ? fq : fq.substr(colon + 2);
            for (std::size_t k = 0; k + 3 < t.size(); ++k)
                if (t[k] == name && (t[k + 1] == "*" || t[k + 1] == "&") && isName(t[k + 2]) && t[k + 3] == "(")
                    s.handles[fq].insert(t[k + 2]);
        }
        files[s.path] = std::move(s);
    }
    if (!declaresOf.empty()) {   // what the check takes a header to declare
        if (!files.count(declaresOf)) return 2;
        for (const std::string& n : files[declaresOf].declares) std::cout << n << "\n";
        return 0;
    }
    for (auto& [path, s] : files) {
        for (Include& inc : s.includes) {
            const std::string fromRoot = fs::path(inc.name).lexically_normal().generic_string();
            const std::string fromHere = (fs::path(path).parent_path() / inc.name).lexically_normal().generic_string();
            // As the compiler looks: beside the file first, then from the root.
            if (files.count(fromHere)) inc.header = fromHere;
            else if (files.count(fromRoot)) inc.header = fromRoot;
        }
    }
    // What a file reaches through its includes, without the one include
    // CUT (FILE, HEADER) where one is given.
    using Edge = std::pair<std::string, std::string>;
    const auto reached = [&](const std::string& start, const Edge& cut) {
        std::set<std::string> seen;
        std::vector<std::string> todo{start};
        while (!todo.empty()) {
            const std::string f = todo.back();
            todo.pop_back();
            for (const Include& inc : files[f].includes) {
                if (inc.header.empty() || (f == cut.first && inc.header == cut.second)) continue;
                if (seen.insert(inc.header).second) todo.push_back(inc.header);
            }
        }
        return seen;
    };
    const auto usesAny = [](const Names& uses, const Names& declared) {
        for (const std::string& n : declared)
            if (uses.count(n)) return true;
        return false;
    };
    std::map<std::string, std::set<std::string>> reach;
    for (const auto& [path, s] : files) reach[path] = reached(path, {});
    // A file that needs what the include (FILE, HEADER) brings it: a name of
    // the header, or of one the header reaches, that it reaches no other way.
    // "" when none does.
    const auto neededBy = [&](const std::string& x, const Edge& cut) -> std::string {
        const std::set<std::string> without = reached(x, cut);
        std::set<std::string> brought = reach[cut.second];
        brought.insert(cut.second);
        for (const std::string& g : brought)
            if (g != x && !without.count(g) && usesAny(files[x].uses, files[g].declares)) return g;
        return "";
    };
    // A class the include (FILE, HEADER) completes for X: one the header
    // defines that X reaches, without it, only declared ("class Canvas;"),
    // beside a function returning a Canvas* or Canvas& that X calls. A member
    // access on what the function returns needs the body and names nothing.
    // "" when none.
    const auto completedFor = [&](const std::string& x, const Edge& cut) -> std::string {
        const Names& defined = files[cut.second].classes;
        if (defined.empty()) return "";
        std::set<std::string> without = reached(x, cut);
        without.insert(x);
        std::string declared;
        for (const std::string& g : without) {
            for (const std::string& n : files[g].classes)
                if (defined.count(n)) return "";   // its body reaches X another way
            for (const auto& [n, calls] : files[g].handles)
                if (defined.count(n) && usesAny(files[x].written, calls)) declared = n;
        }
        return declared;
    };

    // The suspects: an include whose header declares nothing the file uses,
    // that brings the file nothing it uses by no other way, and, in a
    // header, brings none of the files that include it anything so.
    struct Suspect {
        const Source* source;
        std::vector<const Include*> includes;
    };
    std::vector<Suspect> suspects;
    std::size_t suspectCount = 0;
    for (const auto& [path, s] : files) {
        if (!only.empty() && std::find(only.begin(), only.end(), path) == only.end()) continue;
        if (!tests && path.starts_with("tests/")) continue;
        Suspect sus{&s, {}};
        for (const Include& inc : s.includes) {
            if (inc.header.empty()) continue;
            const Source& h = files[inc.header];
            if (h.declares.empty() || usesAny(s.uses, h.declares)) continue;
            const Edge edge{path, inc.header};
            std::string by, what = neededBy(path, edge);
            if (what.empty())
                for (const auto& [x, r] : reach)
                    if (r.count(path) && !(what = neededBy(x, edge)).empty()) {
                        by = x;
                        break;
                    }
            std::string by2, completed = what.empty() ? completedFor(path, edge) : "";
            if (what.empty() && completed.empty())
                for (const auto& [x, r] : reach)
                    if (r.count(path) && !(completed = completedFor(x, edge)).empty()) {
                        by2 = x;
                        break;
                    }
            if (what.empty() && completed.empty()) {
                sus.includes.push_back(&inc);
            } else if (verbose && !what.empty()) {
                std::cout << path << ":" << inc.line << ": #include \"" << inc.name << "\" names nothing the file uses, "
                          << (by.empty() ? std::string("but brings it ") : by + " takes ") << what << " through it\n";
            } else if (verbose) {
                std::cout << path << ":" << inc.line << ": #include \"" << inc.name << "\" names nothing the file uses, "
                          << "but completes " << completed << (by2.empty() ? std::string() : " for " + by2)
                          << ", which it reaches only declared\n";
            }
        }
        if (!sus.includes.empty()) {
            suspectCount += sus.includes.size();
            suspects.push_back(sus);
        }
    }

    // Each file compiled without its suspects, all at once first; a suspect
    // it compiles without is reported. Without compiling, each suspect is.
    std::vector<std::vector<const Include*>> unused(suspects.size());
    std::vector<bool> broken(suspects.size(), false);
    if (!compile) {
        for (std::size_t k = 0; k < suspects.size(); ++k) unused[k] = suspects[k].includes;
    } else if (!suspects.empty()) {
        Checker checker;
        checker.root = root;
        if (build.empty() || !fs::exists(build / "compile_commands.json")) {
            std::cerr << "woj-unused-includes: no compile_commands.json in the build folder "
                      << (build.empty() ? std::string("(none given)") : build.string()) << "\n";
            return 2;
        }
        checker.db = compileDatabase(build / "compile_commands.json");
        checker.scratch = fs::temp_directory_path() / ("woj-unused-includes." + std::to_string(getpid()));
        fs::create_directories(checker.scratch);
        std::atomic<std::size_t> next{0};
        const auto work = [&] {
            for (std::size_t k; (k = next++) < suspects.size();) {
                const Suspect& s = suspects[k];
                std::set<int> all;
                for (const Include* inc : s.includes) all.insert(inc->line);
                if (checker.compiles(*s.source, all)) {
                    unused[k] = s.includes;
                    continue;
                }
                for (const Include* inc : s.includes)
                    if (s.includes.size() > 1 && checker.compiles(*s.source, {inc->line})) unused[k].push_back(inc);
                if (unused[k].empty() && !checker.compiles(*s.source, {})) broken[k] = true;
                if (verbose)
                    for (const Include* inc : s.includes)
                        if (std::find(unused[k].begin(), unused[k].end(), inc) == unused[k].end())
                            std::cout << s.source->path << ":" << inc->line << ": #include \"" << inc->name
                                      << "\" names nothing the file uses, but it does not compile without it\n";
            }
        };
        std::vector<std::thread> pool;
        for (unsigned j = 0; j < std::min<std::size_t>(jobs, suspects.size()); ++j) pool.emplace_back(work);
        for (std::thread& t : pool) t.join();
        fs::remove_all(checker.scratch);
    }

    std::size_t found = 0, inFiles = 0;
    int status = 0;
    for (std::size_t k = 0; k < suspects.size(); ++k) {
        if (broken[k]) {
            std::cout << suspects[k].source->path
                      << ": does not compile as it stands with its flags: its includes are not weighed\n";
            status = 2;
        }
        if (unused[k].empty()) continue;
        ++inFiles;
        for (const Include* inc : unused[k]) {
            ++found;
            std::cout << suspects[k].source->path << ":" << inc->line << ": #include \"" << inc->name
                      << "\" names nothing the file uses\n";
        }
    }
    std::cout << found << " include" << (found == 1 ? "" : "s") << " in " << inFiles << " file"
              << (inFiles == 1 ? "" : "s") << " name nothing their file uses"
              << (compile ? " and are not needed to compile it (" + std::to_string(suspectCount) + " by names)"
                          : " (by names; not compiled without them)")
              << "; " << files.size() << " files weighed\n";
    if (status) return status;
    return fail && found ? 1 : 0;
}

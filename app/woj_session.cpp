// Scripted-session driver: runs the real main program on the headless front
// end, taking one user action per script line (see README, Testing).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/text.h"
#include "shell/shell.h"
#include "shell/woj.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"

namespace {

using woj::tk::Model;

// Writes the bytes with fwrite, so any byte value passes through as it is, then adds a newline;
// nothing is flushed here, callers flush where order matters.
void out(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

// Every model string printed passes through here, and edits go back through utf8ToGbk, so the
// script and the transcript share one encoding while the model keeps the other.
std::string utf8(std::string_view gbk) { return woj::gbkToUtf8(gbk); }

// A field's text as lines: CR LF and LF break it, trailing blanks go, and
// so do the blank lines at its end (a report field is padded to 6000 bytes).
std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (char ch : text) {
        if (ch == '\r') continue;
        if (ch == '\n') {
            lines.push_back(woj::trimRight(cur));
            cur.clear();
        } else {
            cur += ch;
        }
    }
    // The last piece is pushed even when empty, and the loop keeps at least one line, so
    // printField's lines.front() always exists. Example: "ab \r\ncd\r\n\r\n  " splits to "ab",
    // "cd", "", "" and the pops leave "ab", "cd".
    lines.push_back(woj::trimRight(cur));
    while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

// Prefers the current dialog and falls back to the active one; every print command that reads a
// dialog goes through this, so they all read the same one.
const woj::tk::Dialog* shownDialog(const Model& m) {
    const woj::tk::Dialog* d = m.currentDialog();
    return d ? d : m.activeDialog();
}

const char* stateName(woj::tk::FieldState s) {
    switch (s) {
    case woj::tk::FieldState::Disabled: return "disabled";
    case woj::tk::FieldState::Enabled: return "enabled";
    case woj::tk::FieldState::ReadOnly: return "read-only";
    case woj::tk::FieldState::Hidden: return "hidden";
    }
    // Reached only by a value outside the four enumerators, since the switch has no default.
    return "?";
}

void printField(const Model& m, const std::string& what) {
    const woj::tk::Dialog* d = shownDialog(m);
    if (what == "title") {
        out("title: " + (d ? utf8(d->title) : std::string("(no dialog)")));
        return;
    }
    if (what == "height") {
        out("height: " + (d ? std::to_string(d->height) : std::string("(no dialog)")));
        return;
    }
    if (what == "canvas") {
        const woj::tk::DisplayList* c = d ? m.dialogCanvas(d->id) : nullptr;
        if (!c) out("canvas: (none)");
        else out("canvas: " + std::to_string(c->clears) + " clears, " + std::to_string(c->items.size()) + " items");
        return;
    }
    if (what == "viewer") {
        const woj::tk::Viewer* v = m.topViewer();
        out("viewer: " + (v ? utf8(v->title) + " | " + utf8(v->path) : std::string("(none)")));
        return;
    }
    // Any other word is taken as a field id; atoi gives 0 for a non-number, so a misspelled
    // keyword looks up field 0.
    const int32_t id = std::atoi(what.c_str());
    const woj::tk::Field* f = d ? d->field(id) : nullptr;
    if (!f) {
        out(what + ": (no field)");
        return;
    }
    std::string text = f->text;
    if (f->kind == woj::tk::FieldKind::ComboBox) {
        // selected is 1-based: 2 of {"A", "B"} prints "B", and 0 or past the end prints an empty
        // value. Check boxes and radios print their checked value as a number.
        text = f->selected >= 1 && f->selected <= static_cast<int32_t>(f->entries.size())
                   ? f->entries[static_cast<std::size_t>(f->selected - 1)] : std::string();
    } else if (f->kind == woj::tk::FieldKind::CheckBox || f->kind == woj::tk::FieldKind::Radio) {
        text = std::to_string(f->checked);
    }
    std::vector<std::string> lines = textLines(text);
    // The first line follows the "id: " prefix and later lines print bare, so a multi-line text
    // stays one block under its id.
    out(what + ": " + utf8(lines.front()));
    for (std::size_t i = 1; i < lines.size(); ++i) out(utf8(lines[i]));
}

class Script {
public:
    explicit Script(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    // One line; false at the end of the script.
    bool step(Model& m) {
        // Strips a trailing CR, skips blank lines and lines whose first non-blank is '#', and runs
        // exactly one command per call; returns true after each command and false once no line is
        // left.
        while (next_ < lines_.size()) {
            std::string line = lines_[next_++];
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::size_t start = line.find_first_not_of(" \t");
            if (start == std::string::npos || line[start] == '#') continue;
            line = line.substr(start);
            run(m, line);
            return true;
        }
        return false;
    }

private:
    void run(Model& m, const std::string& line) {
        std::istringstream in(line);
        std::string cmd;
        in >> cmd;
        int32_t a = 0, b = 0;
        // Defaults to true so commands with no model result (load-dialog, close, print, bad lines)
        // never print "refused"; a false from the model prints "refused" after the command's own
        // output.
        bool done = true;
        if (cmd == "menu" && in >> a) {
            done = m.userMenu(a);
        } else if (cmd == "force-menu" && in >> a) {
            done = m.forceMenu(a);
        } else if (cmd == "load-dialog" && in >> a >> b) {
            woj::openLibraryDialog(a, b, woj::wojState());
        } else if (cmd == "button" && in >> a) {
            done = m.userPress(a);
        } else if ((cmd == "int" || cmd == "real" || cmd == "text") && in >> a) {
            std::string rest;
            std::getline(in, rest);
            // Only spaces are stripped before the value, trailing ones are kept: "text 5   hello
            // world" edits field 5 to "hello world".
            const std::size_t s = rest.find_first_not_of(' ');
            rest = s == std::string::npos ? std::string() : rest.substr(s);
            done = m.userEdit(a, woj::utf8ToGbk(rest));
        } else if (cmd == "list" && in >> a >> b) {
            done = m.userChooseList(a, b);
        } else if (cmd == "check" && in >> a >> b) {
            done = m.userCheck(a, b);
        } else if (cmd == "radio" && in >> a) {
            done = m.userRadio(a);
        } else if (cmd == "focus" && in >> a >> b) {
            done = m.userFocus(a, b);
        } else if (cmd == "close") {
            m.userClose();
        } else if (cmd == "print") {
            std::string what;
            in >> what;
            if (what == "status" && in >> a) {
                const auto& st = m.mainWindow().statusText;
                out("status " + std::to_string(a) + ": " +
                    (a >= 1 && a <= 3 ? utf8(woj::trimRight(st[static_cast<std::size_t>(a - 1)])) : std::string()));
            } else if (what == "menu" && in >> a) {
                const woj::tk::MenuItem* item = m.menuItem(a);
                out("menu " + std::to_string(a) + ": " +
                    (!item ? "(none)" : item->greyed ? "greyed" : "enabled"));
            } else if (what == "state" && in >> a) {
                const woj::tk::Dialog* d = shownDialog(m);
                const woj::tk::Field* f = d ? d->field(a) : nullptr;
                out("state " + std::to_string(a) + ": " + (f ? stateName(f->state) : "(no field)"));
            } else {
                printField(m, what);
            }
        } else {
            out("bad line: " + line);
        }
        if (!done) out("refused: " + line);
        // Flushing after every command keeps this output in order with the message-box lines,
        // which the hook flushes too.
        std::fflush(stdout);
    }

    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: woj-session SCRIPT\n");
        return 2;
    }
    // Binary mode keeps the CR of CRLF lines; step strips it.
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "woj-session: cannot read %s\n", argv[1]);
        return 2;
    }
    std::vector<std::string> lines;
    for (std::string l; std::getline(file, l);) lines.push_back(l);

    Model& m = woj::tk::model();
    // The shared model is reset before the front end is attached, so a run starts from a fresh
    // model.
    m.reset();
    woj::tk::HeadlessFrontEnd front;
    Script script(std::move(lines));
    front.setMessageHook([](const woj::tk::HeadlessFrontEnd::Message& msg) {
        // Each message box becomes one "box title | text" line, both parts trimmed on the right.
        out("box " + utf8(woj::trimRight(msg.title)) + " | " + utf8(woj::trimRight(msg.text)));
        std::fflush(stdout);
    });
    front.setSource([&script](Model& model) { return script.step(model); });
    m.setFrontEnd(&front);
    const int rc = woj::runWoj();
    // front is a local destroyed when main returns, so the model is detached from it first;
    // runWoj's result becomes the exit status.
    m.setFrontEnd(nullptr);
    std::fflush(stdout);
    return rc;
}

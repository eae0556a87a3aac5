#!/usr/bin/env bash
# unused-includes.sh CHECKER: the check of unused includes on a small tree of
# its own. It reports an include whose header declares nothing the file uses
# (a name in a comment or a text is no use), unless the file or one that
# includes it takes a header through it, or the file does not compile
# without it; --fail fails on what it reports, and a clean file passes.
set -uo pipefail
checker=$1
fail=0
tree=$(mktemp -d); trap 'rm -rf "$tree"' EXIT
mkdir "$tree/a"
cat > "$tree/a/used.h" <<'EOF'
#pragma once
int usedFn();
EOF
cat > "$tree/a/unused.h" <<'EOF'
#pragma once
int unusedFn();
enum Colour { red, green };
EOF
cat > "$tree/a/deep.h" <<'EOF'
#pragma once
struct Deep { int x = 0; };
EOF
cat > "$tree/a/carrier.h" <<'EOF'
#pragma once
#include "a/deep.h"
int carrierFn();
EOF
cat > "$tree/a/header.h" <<'EOF'
#pragma once
#include "a/deep.h"
int headerFn();
EOF
cat > "$tree/a/lonely.h" <<'EOF'
#pragma once
#include "a/unused.h"
int lonelyFn();
EOF
cat > "$tree/a/vector.h" <<'EOF'
#pragma once
#include <vector>
int vectorFn();
EOF
cat > "$tree/main.cpp" <<'EOF'
#include "a/used.h"
#include "a/unused.h"
#include "a/carrier.h"
#include "a/vector.h"
// unusedFn, red and green named in a comment only
int main() {
    const char* text = "unusedFn(red)";
    Deep d;
    std::vector<int> v{d.x};
    return usedFn() + static_cast<int>(v.size()) + (text[0] == 'u');
}
EOF
cat > "$tree/client.cpp" <<'EOF'
#include "a/header.h"
#include "a/lonely.h"
Deep deep;
int y = headerFn() + lonelyFn();
EOF
cxx=$(command -v c++ || command -v g++)
printf '[\n{"directory": "%s", "command": "%s -std=c++20 -I%s -o main.o -c %s/main.cpp", "file": "%s/main.cpp"},\n{"directory": "%s", "command": "%s -std=c++20 -I%s -o client.o -c %s/client.cpp", "file": "%s/client.cpp"}\n]\n' \
  "$tree" "$cxx" "$tree" "$tree" "$tree" "$tree" "$cxx" "$tree" "$tree" "$tree" > "$tree/compile_commands.json"

expect() { # WHAT WANT_STATUS WANT_TEXT STATUS TEXT
  if [ "$4" != "$2" ] || [ "$5" != "$3" ]; then
    printf '%s: status %s, said:\n%s\nwanted status %s and:\n%s\n\n' "$1" "$4" "$5" "$2" "$3"
    fail=1
  fi
}

text=$("$checker" --root "$tree" --build "$tree" --fail --jobs 2); status=$?
expect "compiled, --fail" 1 'a/lonely.h:2: #include "a/unused.h" names nothing the file uses
main.cpp:2: #include "a/unused.h" names nothing the file uses
2 includes in 2 files name nothing their file uses and are not needed to compile it (3 by names); 9 files weighed' \
  "$status" "$text"

# By names alone the include of <vector>'s carrier is one too.
text=$("$checker" --root "$tree" --no-compile); status=$?
expect "by names" 0 'a/lonely.h:2: #include "a/unused.h" names nothing the file uses
main.cpp:2: #include "a/unused.h" names nothing the file uses
main.cpp:4: #include "a/vector.h" names nothing the file uses
3 includes in 2 files name nothing their file uses (by names; not compiled without them); 9 files weighed' \
  "$status" "$text"

text=$("$checker" --root "$tree" --build "$tree" --fail client.cpp a/header.h); status=$?
expect "a clean file" 0 '0 includes in 0 files name nothing their file uses and are not needed to compile it (0 by names); 9 files weighed' \
  "$status" "$text"

# A file that does not compile as it stands is said so, and the check fails.
printf '#include "a/unused.h"\nint broken() { return missing(); }\n' > "$tree/broken.cpp"
text=$("$checker" --root "$tree" --build "$tree" broken.cpp); status=$?
expect "a broken file" 2 'broken.cpp: does not compile as it stands with its flags: its includes are not weighed
0 includes in 0 files name nothing their file uses and are not needed to compile it (1 by names); 10 files weighed' \
  "$status" "$text"

# A header that holds a class's body is no suspect where the file reaches
# the class only declared ("struct Pane;") beside a function returning a
# Pane* that the file calls: the member access on what the call returns
# needs the body and names nothing. A class of the same name in another
# namespace is not that class, and a file that calls no such function takes
# nothing from the body.
cat > "$tree/a/frame.h" <<'EOF'
#pragma once
namespace ui {
struct Pane;
struct Frame {
    Pane* pane();
};
}
namespace model {
struct Pane { int rows = 0; };
}
EOF
cat > "$tree/a/pane.h" <<'EOF'
#pragma once
namespace ui {
struct Pane { int width = 0; };
}
EOF
printf '#include "a/frame.h"\n#include "a/pane.h"\nint width(ui::Frame& f) { return f.pane()->width; }\n' > "$tree/pane.cpp"
printf '#include "a/frame.h"\n#include "a/pane.h"\nint none(ui::Frame&) { return 0; }\n' > "$tree/nopane.cpp"
text=$("$checker" --root "$tree" --no-compile pane.cpp nopane.cpp); status=$?
expect "a class's body" 0 'nopane.cpp:2: #include "a/pane.h" names nothing the file uses
1 include in 1 file name nothing their file uses (by names; not compiled without them); 14 files weighed' \
  "$status" "$text"

exit "$fail"

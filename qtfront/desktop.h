// The desktop: a display found before Qt starts (Wayland where its
// compositor answers, else X11), Qt started on it with this front end
// installed, and PROGRAM run there. Where no display can be had it says
// which variable named what and how to run without one, and returns 1.
#pragma once

namespace woj::qt {

int runOnDesktop(int argc, char** argv, int (*program)());

}  // namespace woj::qt

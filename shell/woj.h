// The program's one entry: the main program WOJ on whatever front end is
// installed in the toolkit model (woj::tk::model().setFrontEnd(...)): the
// Qt window for a person, the headless one for tests and scripted sessions.
// The calculations register themselves with the shell (shell/registry.h)
// from static initialisers; link the woj_calcs objects to have them.
#pragma once

namespace woj {

// Start-up, event loop, and the orderly stop on a close request or the
// exit command. Returns the exit status (0).
int runWoj();

}  // namespace woj

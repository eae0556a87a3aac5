// The desktop program: the main program WOJ on the Qt front end.
#include "qtfront/desktop.h"
#include "shell/woj.h"

int main(int argc, char** argv) { return woj::qt::runOnDesktop(argc, argv, woj::runWoj); }

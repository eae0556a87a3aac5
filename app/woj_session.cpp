// Scripted-session driver: runs the program on the headless front end.
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: woj-session SCRIPT\n");
        return 2;
    }
    return 0;
}

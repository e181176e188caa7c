#include <cstdio>

int main() {
    std::puts("Convoy: the game window arrives with the desktop front end.");
    return 0;
}

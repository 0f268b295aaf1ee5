#include <cstdio>

int main() {
    std::puts("corvala " CORVALA_VERSION);
    return 0;
}

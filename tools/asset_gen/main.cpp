// Writes every generated asset of the game into one folder. The output depends
// on nothing but this program, so every build produces the same bytes.
#include <cstdio>
#include <exception>

#include "generators.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    try {
        GenerateImages(argv[1]);
        GenerateAudio(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "asset generation failed: %s\n", e.what());
        return 1;
    }
    return 0;
}

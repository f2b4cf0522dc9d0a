// The generator writes its pictures with the game's own codecs, so what it
// writes is exactly what the game reads.
#include "../../src/platform/picture_codecs.cpp"

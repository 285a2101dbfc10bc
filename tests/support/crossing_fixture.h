// A crossing record with only the fields the picture writers read, for the
// tests of the picture and output files.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"

// Crossing: pierced triangle T, residue number B, direction dir (+1, -1 or
// 0) and reduced (0 kept, otherwise pruned); every other field as defaulted.
inline Intersection Crossing(int T, int B, int dir, int reduced) {
    Intersection x;
    x.T = T;
    x.B = B;
    x.dir = dir;
    x.reduced = reduced;
    return x;
}

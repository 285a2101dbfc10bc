// Rules shared by every picture writer: the rainbow colour ramp, the snapping
// of near-zero coordinates, and the text of a name inside a Python string
// (the number texts are in number_texts.h).
#pragma once

#include "main_atan_zOgonem_Varen130715.h"

#include <string>
#include <vector>

// A colour with components between 0 and 1.
struct ColourRGB {
    double r = 1.0;
    double g = 0.0;
    double b = 0.0;
};

// RainbowRamp: the colour of element k on a ramp from red through yellow,
// green and cyan to blue, in four bands of I elements each.
//
// Inputs:
//   k       position of the element, k >= 0
//   I       band width; a value below 1 is taken as 1, so short chains still
//           get colours instead of a division by zero
//   colour  the colour of the element drawn before (start with ColourRGB{},
//           which is red)
// Outputs:
//   colour  with q = k / I and f = double(k % I) / double(I):
//           q 0: (1, f, 0); q 1: (1 - f, 1, 0); q 2: (0, 1, f);
//           q 3: (0, 1 - f, 1); q 4 or more: unchanged.
void RainbowRamp(int k, int I, ColourRGB& colour);

// SnapNearZero: every coordinate c with CompareEq(c, 0) (|c| < EPS) becomes
// exactly 0.0; each coordinate is tested on its own, points in order.
void SnapNearZero(std::vector<PointR3>& vp);
void SnapNearZero(std::vector<PointR2>& vp);

// PythonStringText: s made safe inside a single-quoted Python string literal
// of a script in UTF-8: a backslash or a single quote gets a backslash before
// it, a control character (0x00-0x1F, 0x7F) is written \xNN with lower-case
// hex digits, so the literal stands for the same text, and a byte that is no
// part of a well-formed UTF-8 sequence is written \udcNN, the surrogate
// escape by which Python gives a file name that byte back. Every other byte
// (ASCII, well-formed UTF-8) is unchanged.
std::string PythonStringText(const std::string& s);

// Rules shared by every picture writer: the rainbow colour ramp, the snapping
// of near-zero coordinates, and the number texts of the file formats.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"

#include <cstddef>
#include <ostream>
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

// DefaultText: a double as a default-formatted stream writes it in the classic
// locale (six significant digits: 0.5, 1, 1e-05, 1.23457e+06).
std::string DefaultText(double x);

// WritesDefaultNumbers: true when f has the default format (flags dec and
// skipws, precision 6, width 0) in the classic locale, so that f << x writes
// DefaultText(x).
bool WritesDefaultNumbers(const std::ostream& f);

// AppendDefaultNumber: appends DefaultText(x) to out.
void AppendDefaultNumber(std::string& out, double x);

// WriteDefaultNumber: f << x, the same characters written faster. A stream
// with the default format gets DefaultText(x); any other stream formats x
// itself.
void WriteDefaultNumber(std::ostream& f, double x);

// TextBuffer: text for a stream f collected in memory and written in pieces
// of up to 8 KiB, for the writers of large files. On a stream with the default
// format (plain) Put appends texts and numbers (DefaultText) and writes the
// collected text to f when it is full; on any other stream Put writes each
// piece at once, as f << does. Either way f receives the characters of
// f << piece << piece ..., the last of them after Flush.
struct TextBuffer {
    std::ostream* f = nullptr;
    bool plain = false;
    std::size_t used = 0;
    char data[8192];
};
// StartText: b writes to f from now on (b must be empty).
void StartText(TextBuffer& b, std::ostream& f);
void Put(TextBuffer& b, const char* text);
void Put(TextBuffer& b, char c);
void Put(TextBuffer& b, double x);
void Flush(TextBuffer& b);

// PointTexts: the text of every point of vp: its x, y and z as DefaultText
// (MathText when math is true), joined by sep. A writer that draws every
// triangle of a surface formats each vertex once this way instead of once per
// triangle it belongs to.
std::vector<std::string> PointTexts(const std::vector<PointR3>& vp, const char* sep, bool math);

// MathText: DefaultText in the form Mathematica reads as the same number: an
// exponent "e" becomes "*^" (1.5e-05 gives 1.5*^-05, 1e+06 gives 1*^+06);
// every other text is unchanged.
std::string MathText(double x);

// PythonStringText: s made safe inside a single-quoted Python string literal
// of a script in UTF-8: a backslash or a single quote gets a backslash before
// it, a control character (0x00-0x1F, 0x7F) is written \xNN with lower-case
// hex digits, so the literal stands for the same text, and a byte that is no
// part of a well-formed UTF-8 sequence is written \udcNN, the surrogate
// escape by which Python gives a file name that byte back. Every other byte
// (ASCII, well-formed UTF-8) is unchanged.
std::string PythonStringText(const std::string& s);

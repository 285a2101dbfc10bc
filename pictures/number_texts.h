// The texts of numbers in the picture and linking-number files: a double as a
// stream with the default format writes it ("%.6g" in the classic locale),
// written without a stream of its own, and the form Mathematica reads.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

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

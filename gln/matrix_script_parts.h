// Parts of the fragment-matrix writers that the matplotlib script of the run
// and the writers of gln_extras.h share: the extremes of a matrix, its rows
// as Python lists, and the axes, squares and markers of the drawing.
#pragma once

#include "GLN.h"

#include <cstddef>
#include <ostream>
#include <vector>

namespace gln_internal {

// The cells of the smallest and the largest value: the first cell in row
// order strictly below (above) 0 and every earlier cell; (0, 0) when there
// is none.
struct FragmentExtremes {
    double min = 0.0;
    double max = 0.0;
    std::size_t imin = 0, jmin = 0, imax = 0, jmax = 0;
};

// Takes the cells of one row i into e, in column order.
void UpdateExtremes(const std::vector<GlnCell>& row, std::size_t i, FragmentExtremes& e);

// The rows as one Python list of lists: "[" items ", " ... "]" per row, rows
// joined by ", ". on_row sees every row before it is written. The text goes
// out through a buffer, flushed after each row.
template <typename OnRow, typename PutCell>
inline void WriteRows(std::ostream& f, const GlnFragmentMatrix& links, std::size_t n, OnRow on_row,
                      PutCell put_cell) {
    std::vector<GlnCell> row;
    TextBuffer b;
    StartText(b, f);
    for (std::size_t i = 0; i < n; ++i) {
        GlnFragmentRow(links, i, n, row);
        on_row(row, i);
        Put(b, '[');
        for (std::size_t j = 0; j < n; ++j) {
            put_cell(b, row[j]);
            if (j + 1 < n) {
                Put(b, ", ");
            }
        }
        Put(b, ']');
        if (i + 1 < n) {
            Put(b, ", ");
        }
        Flush(b);
    }
}

// The colour list; the extremes are found on the way, as they are written
// only after it.
FragmentExtremes WriteColourRows(std::ostream& f, const GlnFragmentMatrix& links, std::size_t n);

// Marker radius by matrix size; the standalone script switches from the
// smallest radius at 25 instead of 20.
double MarkerRadius(std::size_t n, std::size_t first_limit);

inline constexpr const char* PY_IMPORTS =
    "from matplotlib import pyplot as plt \nfrom matplotlib.patches "
    "import Rectangle, Circle \nfrom random import randint\n\n";

inline constexpr const char* PY_MIN_TEXT =
    "currentAxis.text(x_min+0.57*(x_max-x_min), x_min+0.1*(x_max-x_min),  'min GLN = '+str(round(";
inline constexpr const char* PY_MAX_TEXT =
    "currentAxis.text(x_min+0.57*(x_max-x_min), x_min+0.16*(x_max-x_min), 'max GLN = '+str(round(";
inline constexpr const char* PY_TEXT_END = "*100)/100), style='italic', fontsize=12)\n";

// The drawing shared by both scripts, each line led by the indent t ("\t"
// inside draw_gln_matrices, "" at the top level of the standalone script).
//
// Axes from x_min to x_max, the vertical one reversed, and their labels.
void WriteAxes(std::ostream& f, const char* t);

// A unit square per cell at (x_min+i, x_min+j-1), circles of radius R
// centred on the squares of the minimum and the maximum, and two legend
// circles. The cell indices are doubles, as in the matrix, so they print as
// whole numbers without a decimal point.
void WriteShapes(std::ostream& f, const char* t, const FragmentExtremes& e, double R);

// The number of rows and columns written: n limited to the matrix (and its
// row numbers); 0 for n below 1.
std::size_t EffectiveSize(const GlnFragmentMatrix& links, int n);

}  // namespace gln_internal

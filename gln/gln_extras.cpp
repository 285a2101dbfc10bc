// Fragment-matrix writers that the run does not call: the standalone
// matplotlib script of one matrix and both matrices as text.
#include "gln_extras.h"

#include "matrix_script_parts.h"

#include <cmath>
#include <cstddef>

using gln_internal::EffectiveSize;
using gln_internal::FragmentExtremes;
using gln_internal::MarkerRadius;
using gln_internal::PY_IMPORTS;
using gln_internal::PY_MAX_TEXT;
using gln_internal::PY_MIN_TEXT;
using gln_internal::PY_TEXT_END;
using gln_internal::UpdateExtremes;
using gln_internal::WriteAxes;
using gln_internal::WriteColourRows;
using gln_internal::WriteRows;
using gln_internal::WriteShapes;

namespace {

// Python has no literal for the non-finite doubles that C++ writes as nan
// and inf.
void PutPyNumber(TextBuffer& b, double x) {
    if (std::isnan(x)) {
        Put(b, "float('nan')");
    } else if (std::isinf(x)) {
        Put(b, x < 0 ? "-float('inf')" : "float('inf')");
    } else {
        Put(b, x);
    }
}

// The extremes of the first n rows and columns.
FragmentExtremes ExtremesOf(const GlnFragmentMatrix& links, std::size_t n) {
    FragmentExtremes e;
    std::vector<GlnCell> row;
    for (std::size_t i = 0; i < n; ++i) {
        GlnFragmentRow(links, i, n, row);
        UpdateExtremes(row, i, e);
    }
    return e;
}

// One matrix as text: the header with the extremes above the diagonal, then
// one line per cell above the diagonal, row by row.
void WriteMatrixText(std::ostream& f, const GlnFragmentMatrix& links, int tail_size) {
    const std::size_t m = EffectiveSize(links, static_cast<int>(links.t.size()));
    const FragmentExtremes e = ExtremesOf(links, m);
    f << "chain_size " << tail_size << " xmin,ymin,min,xmax,ymax,max " << e.jmin << " " << e.imin
      << " " << e.min << " " << e.jmax << " " << e.imax << " " << e.max << "\n";
    std::vector<GlnCell> row;
    for (std::size_t i = 0; i < m; ++i) {
        GlnFragmentRow(links, i, m, row);
        for (std::size_t j = i + 1; j < m; ++j) {
            f << j << " " << i << " GLN " << row[j].gln << " RGB " << row[j].r << " " << row[j].g
              << " " << row[j].b << "\n";
        }
    }
}

}  // namespace

void PrintGLNmatrixPY_toFile(const GlnFragmentMatrix& links, std::ostream& file_to_write, int n) {
    std::ostream& f = file_to_write;
    const std::size_t m = EffectiveSize(links, n);
    if (m == 0) {
        return;
    }
    f << PY_IMPORTS;
    f << "x_min, x_max = " << links.row_id[0] << ", " << links.row_id[m - 1] << "\n";
    f << "num_squares = " << static_cast<int>(m) << "\n\n";
    f << "colors=[";
    const FragmentExtremes e = WriteColourRows(f, links, m);
    f << "]\n\n";
    f << "gln=[";
    WriteRows(
        f, links, m, [](const std::vector<GlnCell>&, std::size_t) {},
        [](TextBuffer& b, const GlnCell& c) { PutPyNumber(b, c.gln); });
    f << "]\n\n";
    const double imin = static_cast<double>(e.imin);
    const double jmin = static_cast<double>(e.jmin);
    const double imax = static_cast<double>(e.imax);
    const double jmax = static_cast<double>(e.jmax);
    // The status text names the fragment under the pointer: square (i, j)
    // covers x in [x_min+i, x_min+i+1) and y in [x_min+j-1, x_min+j).
    f << "class Formatter(object): \n"
         "\tdef __init__(self, im): \n"
         "\t\tself.im = im \n"
         "\tdef __call__(self, x, y): \n"
         "\t\ti, j = int(x)-x_min, int(y)-x_min+1 \n"
         "\t\tif x < y and 0 <= i < num_squares and 0 <= j < num_squares: \n"
         "\t\t\treturn 'segm from %d to %d, GLN = %.2f ' % (int(x), int(y)+1, "
         "gln[int(x)-x_min][int(y)-x_min+1]) \n"
         "\t\treturn '' \n\n";
    f << "def show_segm(event): \n"
         "\tif event.xdata is not None and event.ydata is not None and event.xdata < "
         "event.ydata: \n"
         "\t\tprint('Segment', event.xdata, event.ydata) \n\n";
    f << "fig = plt.figure() \ncurrentAxis = fig.add_subplot(111) \n\n";
    WriteAxes(f, "");
    f << "data = data = [ range(x_min+num_squares) for i in range(x_min+num_squares) ]\n";
    f << "im = currentAxis.imshow(data) \ncurrentAxis.format_coord = Formatter(im) \n\n";
    WriteShapes(f, "", e, MarkerRadius(m, 25));
    f << PY_MIN_TEXT << "gln[" << imin << "][" << jmin << "]" << PY_TEXT_END;
    f << PY_MAX_TEXT << "gln[" << imax << "][" << jmax << "]" << PY_TEXT_END << "\n";
    f << "cid = fig.canvas.mpl_connect('button_press_event', show_segm) \nplt.show()\n\n";
}

void PrintGLNmatrixes(std::vector<PointR3> vp, const std::vector<Triangle>& vt,
                      const std::vector<ChainAtom>& ac, std::ostream& file_to_write1,
                      std::ostream& file_to_write2, int N, int endbr, int n1, int n2,
                      const std::vector<Intersection>& vi,
                      const std::vector<SelfIntersection>& vsi) {
    (void)vp, (void)vt, (void)N, (void)endbr, (void)vi, (void)vsi;
    GlnFragmentMatrix t1_links, t2_links;
    GlnFragmentMatricesOf(ac, n1, n2, t1_links, t2_links);
    WriteMatrixText(file_to_write1, t1_links, n1);
    WriteMatrixText(file_to_write2, t2_links, n2);
}

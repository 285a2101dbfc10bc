// The fragment matrices of the two tails: the linking number of every piece
// of a tail with the loop, written as matplotlib scripts or as text. Rows are
// produced one at a time, so memory stays linear in the tail length while
// the files grow with its square.
#include "GLN.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

// The cells of the smallest and the largest value: the first cell in row
// order strictly below (above) 0 and every earlier cell; (0, 0) when there
// is none.
struct FragmentExtremes {
    double min = 0.0;
    double max = 0.0;
    std::size_t imin = 0, jmin = 0, imax = 0, jmax = 0;
};

void UpdateExtremes(const std::vector<GlnCell>& row, std::size_t i, FragmentExtremes& e) {
    for (std::size_t j = 0; j < row.size(); ++j) {
        if (row[j].gln > e.max) {
            e.max = row[j].gln;
            e.imax = i;
            e.jmax = j;
        } else if (row[j].gln < e.min) {
            e.min = row[j].gln;
            e.imin = i;
            e.jmin = j;
        }
    }
}

FragmentExtremes ExtremesOf(const GlnFragmentMatrix& links, std::size_t n) {
    FragmentExtremes e;
    std::vector<GlnCell> row;
    for (std::size_t i = 0; i < n; ++i) {
        GlnFragmentRow(links, i, n, row);
        UpdateExtremes(row, i, e);
    }
    return e;
}

// The rows as one Python list of lists: "[" items ", " ... "]" per row, rows
// joined by ", ". on_row sees every row before it is written. The text goes
// out through a buffer, flushed after each row.
template <typename OnRow, typename PutCell>
void WriteRows(std::ostream& f, const GlnFragmentMatrix& links, std::size_t n, OnRow on_row,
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
FragmentExtremes WriteColourRows(std::ostream& f, const GlnFragmentMatrix& links, std::size_t n) {
    FragmentExtremes e;
    WriteRows(
        f, links, n,
        [&e](const std::vector<GlnCell>& row, std::size_t i) { UpdateExtremes(row, i, e); },
        [](TextBuffer& b, const GlnCell& c) {
            Put(b, '(');
            Put(b, c.r);
            Put(b, ',');
            Put(b, c.g);
            Put(b, ',');
            Put(b, c.b);
            Put(b, ')');
        });
    return e;
}

// Marker radius by matrix size; the standalone script switches from the
// smallest radius at 25 instead of 20.
double MarkerRadius(std::size_t n, std::size_t first_limit) {
    if (n <= first_limit) {
        return 0.4;
    }
    if (n <= 50) {
        return 0.6;
    }
    if (n <= 80) {
        return 0.9;
    }
    if (n <= 120) {
        return 1.5;
    }
    if (n <= 200) {
        return 2.0;
    }
    return 4.0;
}

constexpr const char* PY_IMPORTS = "from matplotlib import pyplot as plt \nfrom matplotlib.patches "
                                   "import Rectangle, Circle \nfrom random import randint\n\n";

// The drawing shared by both scripts, each line led by the indent t ("\t"
// inside draw_gln_matrices, "" at the top level of the standalone script).

// Axes from x_min to x_max, the vertical one reversed, and their labels.
void WriteAxes(std::ostream& f, const char* t) {
    f << t << "currentAxis.set_xlim([x_min, x_max]) \n"
      << t << "currentAxis.set_ylim([x_max, x_min]) \n";
    f << t << "currentAxis.set_xlabel('Residue ID (beginning of a segment)') \n"
      << t << "currentAxis.set_ylabel('Residue ID (end of a segment)')\n\n";
}

// A filled circle patch: the head up to its centre, which the caller writes
// with the radius; the tail from the colour of cell (i, j) on. The minimum's
// circles put two blanks after the colour index, the maximum's one. The black
// edge keeps a marker visible on the square of the same colour beneath it:
// matplotlib draws no patch edge unless one is asked for.
void CircleHead(std::ostream& f, const char* t) {
    f << t << "currentAxis.add_patch( \n" << t << "\tCircle( \n" << t << "\t\t";
}

void CircleTail(std::ostream& f, const char* t, double i, double j, const char* after_colour) {
    f << t << "\t\tfacecolor=colors[" << i << "][" << j << after_colour << t
      << "\t\tedgecolor='black', \n"
      << t << "\t\tlinewidth=.7 \n"
      << t << "\t) \n"
      << t << ") \n\n";
}

// A unit square per cell at (x_min+i, x_min+j-1), circles of radius R
// centred on the squares of the minimum and the maximum, and two legend
// circles. The cell indices are doubles, as in the matrix, so they print as
// whole numbers without a decimal point.
void WriteShapes(std::ostream& f, const char* t, const FragmentExtremes& e, double R) {
    const double imin = static_cast<double>(e.imin);
    const double jmin = static_cast<double>(e.jmin);
    const double imax = static_cast<double>(e.imax);
    const double jmax = static_cast<double>(e.jmax);
    f << t << "for i in range(num_squares): \n" << t << "\tfor j in range(num_squares): \n";
    f << t << "\t\tcurrentAxis.add_patch( \n" << t << "\t\t\tRectangle( \n";
    f << t << "\t\t\t\t(x_min+i,x_min+j-1), \n"
      << t << "\t\t\t\t1, 1, \n"
      << t << "\t\t\t\talpha=1, \n"
      << t << "\t\t\t\tfacecolor=colors[i][j], \n"
      << t << "\t\t\t\tlinewidth=0 \n";
    f << t << "\t\t\t) \n" << t << "\t\t) \n\n";
    // Markers on the cells of the minimum and the maximum, then the legend
    // circles beside the two texts.
    CircleHead(f, t);
    f << "(x_min+" << imin + 0.5 << ",x_min+" << (jmin - 1) + 0.5 << "), \n"
      << t << "\t\t" << R << ", \n";
    CircleTail(f, t, imin, jmin, "],  \n");
    CircleHead(f, t);
    f << "(x_min+" << imax + 0.5 << ",x_min+" << (jmax - 1) + 0.5 << "), \n"
      << t << "\t\t" << R << ", \n";
    CircleTail(f, t, imax, jmax, "], \n");
    CircleHead(f, t);
    f << "(x_min+0.532*(x_max-x_min), x_min+0.09*(x_max-x_min)), \n"
      << t << "\t\t0.02*(x_max-x_min), \n";
    CircleTail(f, t, imin, jmin, "],  \n");
    CircleHead(f, t);
    f << "(x_min+0.532*(x_max-x_min), x_min+0.15*(x_max-x_min)), \n"
      << t << "\t\t0.02*(x_max-x_min), \n";
    CircleTail(f, t, imax, jmax, "], \n");
}

constexpr const char* PY_MIN_TEXT =
    "currentAxis.text(x_min+0.57*(x_max-x_min), x_min+0.1*(x_max-x_min),  'min GLN = '+str(round(";
constexpr const char* PY_MAX_TEXT =
    "currentAxis.text(x_min+0.57*(x_max-x_min), x_min+0.16*(x_max-x_min), 'max GLN = '+str(round(";
constexpr const char* PY_TEXT_END = "*100)/100), style='italic', fontsize=12)\n";

std::size_t EffectiveSize(const GlnFragmentMatrix& links, int n) {
    const std::size_t size = std::min(links.t.size(), links.row_id.size());
    return n < 1 ? 0 : std::min(static_cast<std::size_t>(n), size);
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

void GlnFragmentMatricesOf(const std::vector<ChainAtom>& ac, int n1, int n2,
                           GlnFragmentMatrix& t1_links, GlnFragmentMatrix& t2_links) {
    GlnFragmentMatricesOf(ac, GlnValuesOf(ac, n1, n2), t1_links, t2_links);
}

void GlnFragmentMatricesOf(const std::vector<ChainAtom>& ac, const GlnValues& g,
                           GlnFragmentMatrix& t1_links, GlnFragmentMatrix& t2_links) {
    t1_links.t = g.tails.t1_gln;
    t1_links.row_id.clear();
    for (std::size_t r = 0; r < t1_links.t.size(); ++r) {
        t1_links.row_id.push_back(static_cast<double>(ac[r].id));  // ac[0] .. ac[n1-2]
    }
    t2_links.t = g.tails.t2_gln;
    t2_links.row_id.clear();
    for (std::size_t r = 0; r < t2_links.t.size(); ++r) {
        // ac[S-n2] .. ac[S-2]
        t2_links.row_id.push_back(static_cast<double>(ac[g.layout.tail2_begin + r].id));
    }
}

void GlnFragmentRow(const GlnFragmentMatrix& links, std::size_t i, std::size_t n,
                    std::vector<GlnCell>& row) {
    GlnCell blank;
    blank.id = links.row_id[i];
    row.assign(n, blank);
    // The fragment from residue i to residue j sums the segments i .. j-1 in
    // chain order.
    double running = 0.0;
    for (std::size_t j = i + 1; j < n; ++j) {
        running += links.t[j - 1];
        const ColourRGB c = GlnAbsoluteColour(running);
        row[j] = GlnCell{running, c.r, c.g, c.b, links.row_id[i]};
    }
}

void PrintGLNmatrixPY_toFileTornel(const GlnFragmentMatrix& links, std::ostream& file_to_write,
                                   int n) {
    std::ostream& f = file_to_write;
    const std::size_t m = EffectiveSize(links, n);
    if (m == 0) {
        return;
    }
    f << PY_IMPORTS;
    f << "def draw_gln_matrices(win_axis):\n\n";
    f << "\tcurrentAxis = win_axis\n";
    f << "\tx_min, x_max = " << links.row_id[0] << ", " << links.row_id[m - 1] << "\n";
    f.flush();
    f << "\tnum_squares = " << static_cast<int>(m) << "\n\n";
    f << "\tcolors=[";
    const FragmentExtremes e = WriteColourRows(f, links, m);
    f << "]\n\n";
    WriteAxes(f, "\t");
    WriteShapes(f, "\t", e, MarkerRadius(m, 20));
    f << "\t" << PY_MIN_TEXT << e.min << PY_TEXT_END;
    f << "\t" << PY_MAX_TEXT << e.max << PY_TEXT_END << "\n";
}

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

void PrintGLNmatrixesPY(std::vector<PointR3> vp, const std::vector<Triangle>& vt,
                        const std::vector<ChainAtom>& ac, std::ostream& file_to_write1,
                        std::ostream& file_to_write2, int N, int endbr, int n1, int n2,
                        const std::vector<Intersection>& vi,
                        const std::vector<SelfIntersection>& vsi) {
    PrintGLNmatrixesPY(std::move(vp), vt, ac, file_to_write1, file_to_write2, N, endbr, n1, n2, vi,
                       vsi, GlnValuesOf(ac, n1, n2));
}

void PrintGLNmatrixesPY(std::vector<PointR3> vp, const std::vector<Triangle>& vt,
                        const std::vector<ChainAtom>& ac, std::ostream& file_to_write1,
                        std::ostream& file_to_write2, int N, int endbr, int n1, int n2,
                        const std::vector<Intersection>& vi,
                        const std::vector<SelfIntersection>& vsi, const GlnValues& g) {
    (void)vp, (void)vt, (void)N, (void)endbr, (void)n1, (void)n2, (void)vi, (void)vsi;
    GlnFragmentMatrix t1_links, t2_links;
    GlnFragmentMatricesOf(ac, g, t1_links, t2_links);
    // A tail of one residue has no segment and leaves its file empty.
    if (!t1_links.t.empty()) {
        PrintGLNmatrixPY_toFileTornel(t1_links, file_to_write1,
                                      static_cast<int>(t1_links.t.size()));
    }
    if (!t2_links.t.empty()) {
        PrintGLNmatrixPY_toFileTornel(t2_links, file_to_write2,
                                      static_cast<int>(t2_links.t.size()));
    }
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

// The fragment matrices of the two tails: the linking number of every piece
// of a tail with the loop, and the matplotlib script of the run. Rows are
// produced one at a time, so memory stays linear in the tail length while
// the files grow with its square.
#include "GLN.h"
#include "matrix_script_parts.h"

#include <algorithm>
#include <cmath>
#include <utility>

using gln_internal::EffectiveSize;
using gln_internal::FragmentExtremes;
using gln_internal::MarkerRadius;
using gln_internal::PY_IMPORTS;
using gln_internal::PY_MAX_TEXT;
using gln_internal::PY_MIN_TEXT;
using gln_internal::PY_TEXT_END;
using gln_internal::WriteAxes;
using gln_internal::WriteColourRows;
using gln_internal::WriteShapes;

namespace {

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

}  // namespace

namespace gln_internal {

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

void WriteAxes(std::ostream& f, const char* t) {
    f << t << "currentAxis.set_xlim([x_min, x_max]) \n"
      << t << "currentAxis.set_ylim([x_max, x_min]) \n";
    f << t << "currentAxis.set_xlabel('Residue ID (beginning of a segment)') \n"
      << t << "currentAxis.set_ylabel('Residue ID (end of a segment)')\n\n";
}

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

std::size_t EffectiveSize(const GlnFragmentMatrix& links, int n) {
    const std::size_t size = std::min(links.t.size(), links.row_id.size());
    return n < 1 ? 0 : std::min(static_cast<std::size_t>(n), size);
}

}  // namespace gln_internal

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

void PrintGLNmatrixesPY(const std::vector<ChainAtom>& ac, const GlnValues& g,
                        std::ostream& file_to_write1, std::ostream& file_to_write2) {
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

// The form with the parameter list that every linking-number writer shares.
void PrintGLNmatrixesPY(std::vector<PointR3> /*vp*/, const std::vector<Triangle>& /*vt*/,
                        const std::vector<ChainAtom>& ac, std::ostream& file_to_write1,
                        std::ostream& file_to_write2, int /*N*/, int /*endbr*/, int n1, int n2,
                        const std::vector<Intersection>& /*vi*/,
                        const std::vector<SelfIntersection>& /*vsi*/) {
    PrintGLNmatrixesPY(ac, GlnValuesOf(ac, n1, n2), file_to_write1, file_to_write2);
}

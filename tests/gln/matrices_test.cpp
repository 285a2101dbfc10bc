// Tests of the fragment matrices and their scripts. The scripts are written
// row by row; a whole-matrix build, kept here as the reference, must give
// the same bytes.
#include "GLN.h"
#include "gln_extras.h"
#include "gln_fixtures.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// ---- the reference: the whole matrix in memory ----

using Cell = std::array<double, 5>;  // GLN, red, green, blue, residue number of the row
using Matrix = std::vector<std::vector<Cell>>;

// Every cell (0, 1, 1, 1, row id); above the diagonal the running sum of
// the per-segment values and its colour.
Matrix WholeMatrix(const std::vector<double>& t, const std::vector<double>& ids) {
    // The matrix is m by m for m per-segment values. Cell (i, j) above the diagonal holds t[i] +
    // ... + t[j-1]; for t = {0.5, -0.5, 0.5} row 0 reads 0.5, 0, 0.5. The diagonal and every cell
    // below it stay at GLN 0 and white. Column 4 of every cell holds the residue number of its
    // row.
    const std::size_t m = t.size();
    Matrix links(m, std::vector<Cell>(m));
    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t j = 0; j < m; ++j) {
            links[i][j] = {0, 1, 1, 1, ids[i]};
        }
    }
    // The condition i + 1 < m, rather than i < m - 1, keeps an empty t from wrapping the unsigned
    // bound. Each row starts its running sum again from 0.
    for (std::size_t i = 0; i + 1 < m; ++i) {
        double gln = 0.0;
        for (std::size_t j = i + 1; j < m; ++j) {
            gln += t[j - 1];
            // The colour belongs to the running sum of the cell, not to the single segment value
            // t[j - 1].
            const ColourRGB c = GlnAbsoluteColour(gln);
            links[i][j] = {gln, c.r, c.g, c.b, ids[i]};
        }
    }
    return links;
}

// The extremes start at 0 and move only on a strict > or <. The first extreme in row-major order
// therefore wins a tie, and with no positive cell the maximum marker stays on cell (0, 0). The
// same holds for the minimum.
std::string ReferenceScript(const Matrix& links, int n) {
    std::ostringstream f;
    double min = 0, max = 0, imin = 0, jmin = 0, imax = 0, jmax = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (links[i][j][0] > max) {
                max = links[i][j][0];
                imax = i;
                jmax = j;
            } else if (links[i][j][0] < min) {
                min = links[i][j][0];
                imin = i;
                jmin = j;
            }
        }
    }
    // The marker radius depends on the matrix size n: 20 gives 0.4, 21 gives 0.6, and 201 or more
    // gives 4.
    const double R = n <= 20    ? 0.4
                     : n <= 50  ? 0.6
                     : n <= 80  ? 0.9
                     : n <= 120 ? 1.5
                     : n <= 200 ? 2.0
                                : 4.0;
    f << "from matplotlib import pyplot as plt \nfrom matplotlib.patches import Rectangle, Circle "
         "\nfrom random import randint\n\n";
    f << "def draw_gln_matrices(win_axis):\n\n";
    f << "\tcurrentAxis = win_axis\n";
    // The axis runs from the residue number of the first row to that of the last, both read from
    // column 4.
    f << "\tx_min, x_max = " << links[0][0][4] << ", " << links[n - 1][0][4] << std::endl;
    f << "\tnum_squares = " << n << "\n\n";
    // The colours form a Python list of rows, each cell an (r,g,b) tuple, with ", " only between
    // items and none after the last one.
    f << "\tcolors=[";
    for (int i = 0; i < n; ++i) {
        f << "[";
        for (int j = 0; j < n; ++j) {
            f << "(" << links[i][j][1] << "," << links[i][j][2] << "," << links[i][j][3] << ")";
            if (j < n - 1) {
                f << ", ";
            }
        }
        f << "]";
        if (i < n - 1) {
            f << ", ";
        }
    }
    f << "]\n\n";
    f << "\tcurrentAxis.set_xlim([x_min, x_max]) \n\tcurrentAxis.set_ylim([x_max, x_min]) \n";
    f << "\tcurrentAxis.set_xlabel('Residue ID (beginning of a segment)') "
         "\n\tcurrentAxis.set_ylabel('Residue ID (end of a segment)')\n\n";
    f << "\tfor i in range(num_squares): \n\t\tfor j in range(num_squares): \n";
    f << "\t\t\tcurrentAxis.add_patch( \n\t\t\t\tRectangle( \n";
    // The rectangle of cell (i, j) has its corner at (x_min+i, x_min+j-1). The circles below use
    // the same j-1 offset, so each marker lands on the centre of its cell.
    f << "\t\t\t\t\t(x_min+i,x_min+j-1), \n\t\t\t\t\t1, 1, \n\t\t\t\t\talpha=1, "
         "\n\t\t\t\t\tfacecolor=colors[i][j], \n\t\t\t\t\tlinewidth=0 \n";
    f << "\t\t\t\t) \n\t\t\t) \n\n";
    // The minimum marker line has two spaces after its colour index and the maximum marker line
    // has one. The tests rely on this to tell the two apart.
    f << "\tcurrentAxis.add_patch( \n\t\tCircle( \n\t\t\t(x_min+" << imin + 0.5 << ",x_min+"
      << (jmin - 1) + 0.5 << "), \n\t\t\t" << R << ", \n\t\t\tfacecolor=colors[" << imin << "]["
      << jmin << "],  \n\t\t\tedgecolor='black', \n\t\t\tlinewidth=.7 \n\t\t) \n\t) \n\n";
    f << "\tcurrentAxis.add_patch( \n\t\tCircle( \n\t\t\t(x_min+" << imax + 0.5 << ",x_min+"
      << (jmax - 1) + 0.5 << "), \n\t\t\t" << R << ", \n\t\t\tfacecolor=colors[" << imax << "]["
      << jmax << "], \n\t\t\tedgecolor='black', \n\t\t\tlinewidth=.7 \n\t\t) \n\t) \n\n";
    // The legend circles sit at fixed fractions of the axis span and copy the colours of the two
    // markers.
    f << "\tcurrentAxis.add_patch( \n\t\tCircle( \n\t\t\t(x_min+0.532*(x_max-x_min), "
         "x_min+0.09*(x_max-x_min)), \n\t\t\t0.02*(x_max-x_min), \n\t\t\tfacecolor=colors["
      << imin << "][" << jmin
      << "],  \n\t\t\tedgecolor='black', \n\t\t\tlinewidth=.7 \n\t\t) \n\t) \n\n";
    f << "\tcurrentAxis.add_patch( \n\t\tCircle( \n\t\t\t(x_min+0.532*(x_max-x_min), "
         "x_min+0.15*(x_max-x_min)), \n\t\t\t0.02*(x_max-x_min), \n\t\t\tfacecolor=colors["
      << imax << "][" << jmax
      << "], \n\t\t\tedgecolor='black', \n\t\t\tlinewidth=.7 \n\t\t) \n\t) \n\n";
    // The extremes are written at full stream precision; the script rounds them to two decimals
    // when it runs.
    f << "\tcurrentAxis.text(x_min+0.57*(x_max-x_min), x_min+0.1*(x_max-x_min),  'min GLN = "
         "'+str(round("
      << min << "*100)/100), style='italic', fontsize=12)\n";
    f << "\tcurrentAxis.text(x_min+0.57*(x_max-x_min), x_min+0.16*(x_max-x_min), 'max GLN = "
         "'+str(round("
      << max << "*100)/100), style='italic', fontsize=12)\n\n";
    return f.str();
}

// Both reference scripts of a chain: per-segment values from the shared
// definitions, matrices built whole.
void ReferenceScripts(const std::vector<ChainAtom>& ac, int n1, int n2, std::string& s1,
                      std::string& s2) {
    // The layout and per-segment values come from the same functions the writer uses, so only the
    // matrix build can differ. A tail of n residues gives n - 1 segments and rows; with n at most
    // 1 the expected script is empty.
    const GlnLayout layout = GlnLayoutOf(ac.size(), n1, n2);
    const GlnTailValues v = GlnTailValuesOf(ac, layout, GlnLoopPolyline(ac, layout));
    std::vector<double> ids1, ids2;
    // Tail 1 takes the numbers of the first n1 - 1 residues. Tail 2 takes n2 - 1 numbers starting
    // at residue size - n2.
    for (int r = 0; r < n1 - 1; ++r) {
        ids1.push_back(ac[r].id);
    }
    for (int r = 0; r < n2 - 1; ++r) {
        ids2.push_back(ac[ac.size() - n2 + r].id);
    }
    s1 = n1 > 1 ? ReferenceScript(WholeMatrix(v.t1_gln, ids1), n1 - 1) : "";
    s2 = n2 > 1 ? ReferenceScript(WholeMatrix(v.t2_gln, ids2), n2 - 1) : "";
}

// A chain that winds round the loop in both senses: residues on a wobbling
// helix, 3.8 apart along it.
std::vector<ChainAtom> WindingChain(int S) {
    // Residue numbers start at -7 so that negative numbers reach the axis. The radius wobbles and
    // z swings with growing amplitude, which makes the sums change sign.
    std::vector<ChainAtom> ac;
    for (int k = 0; k < S; ++k) {
        const double t = 0.6 * k;
        ac.push_back(GlnAtom(-7 + k, (5 + 2 * std::sin(0.37 * k)) * std::cos(t),
                             (5 + 2 * std::cos(0.23 * k)) * std::sin(t),
                             1.1 * std::sin(0.11 * k) * k));
    }
    return ac;
}

// One chain with its two tail sizes.
struct ScriptCase {
    const char* name;
    std::vector<ChainAtom> ac;
    int n1, n2;
};

TEST(PrintGLNmatrixesPY, RowByRowEqualsTheWholeMatrixBuild) {
    const RealStructure crambin = ReadRealStructure("1crn_A.txt", 16, 26);
    const RealStructure bpti = ReadRealStructure("2ptc_I.txt", 14, 38);
    ASSERT_EQ(crambin.ac.size(), 46u);
    ASSERT_EQ(bpti.ac.size(), 58u);
    // Tails of 21 and 22 residues give 20 and 21 segments, on either side of the first radius
    // step; 51/52 and 201/202 do the same for later steps. The tails of 2 and 1 give a one-segment
    // matrix and an empty script.
    const ScriptCase cases[] = {
        {"1crn_A 16 26", crambin.ac, crambin.n1, crambin.n2},
        {"2ptc_I 14 38", bpti.ac, bpti.n1, bpti.n2},
        {"threaded chain", ThreadedChain(), THREADED_N1, THREADED_N2},
        {"tails of 2 and 1 residues", ThreadedChain(), 2, 1},
        {"sizes 20 and 21", WindingChain(60), 21, 22},
        {"sizes 50, 51", WindingChain(120), 51, 52},
        {"sizes 200 and 201", WindingChain(420), 201, 202},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out1, out2;
        PrintGLNmatrixesPY({}, {}, c.ac, out1, out2, 0, 0, c.n1, c.n2, {}, {});
        std::string s1, s2;
        ReferenceScripts(c.ac, c.n1, c.n2, s1, s2);
        // The comparison goes through == so that a mismatch does not print both whole scripts.
        EXPECT_TRUE(out1.str() == s1);
        EXPECT_TRUE(out2.str() == s2);
    }
}

// The matrix is built from per-segment values with consecutive row numbers from first_id, and its
// size is the number of values.
std::string Script(const std::vector<double>& t, double first_id = 1) {
    GlnFragmentMatrix links;
    links.t = t;
    for (std::size_t r = 0; r < t.size(); ++r) {
        links.row_id.push_back(first_id + static_cast<double>(r));
    }
    std::ostringstream out;
    PrintGLNmatrixPY_toFileTornel(links, out, static_cast<int>(t.size()));
    return out.str();
}

bool Has(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

// One segment gives only the diagonal cell: white, GLN 0, with both extremes 0 and left on (0, 0).
// Because of the j-1 offset its marker sits at y = -0.5.
TEST(PrintGLNmatrixPYToFileTornel, SingleCellMatrix) {
    const std::string text = Script({0.3}, 57);
    EXPECT_TRUE(
        Has(text, "\tx_min, x_max = 57, 57\n\tnum_squares = 1\n\n\tcolors=[[(1,1,1)]]\n\n"));
    EXPECT_TRUE(Has(
        text, "\t\t\t(x_min+0.5,x_min+-0.5), \n\t\t\t0.4, \n\t\t\tfacecolor=colors[0][0],  \n"));
    EXPECT_TRUE(Has(text, "'min GLN = '+str(round(0*100)/100)"));
    EXPECT_TRUE(Has(text, "'max GLN = '+str(round(0*100)/100)"));
}

TEST(PrintGLNmatrixPYToFileTornel, MarksTheFirstExtremesAndColoursByValue) {
    // Cells: (0,1) 0.5, (0,2) 0, (0,3) 0.5, (1,2) -0.5, (1,3) 0, (2,3) 0.5;
    // the last segment enters no cell.
    const std::string ties = Script({0.5, -0.5, 0.5, 7});
    // The minimum -0.5 is at (1, 2), so its marker sits at (1.5, (2-1)+0.5). The maximum 0.5 first
    // appears at (0, 1), ahead of (0, 3) and (2, 3), so it wins the tie.
    EXPECT_TRUE(
        Has(ties, "\t\t\t(x_min+1.5,x_min+1.5), \n\t\t\t0.4, \n\t\t\tfacecolor=colors[1][2],  \n"));
    EXPECT_TRUE(
        Has(ties, "\t\t\t(x_min+0.5,x_min+0.5), \n\t\t\t0.4, \n\t\t\tfacecolor=colors[0][1], \n"));
    EXPECT_TRUE(Has(ties, "\tcolors=[[(1,1,1), (0.5,0.5,1), (1,1,1), (0.5,0.5,1)], "
                          "[(1,1,1), (1,1,1), (1,0.5,0.5), (1,1,1)], "
                          "[(1,1,1), (1,1,1), (1,1,1), (0.5,0.5,1)], "
                          "[(1,1,1), (1,1,1), (1,1,1), (1,1,1)]]\n"));
    // No negative fragment: the minimum marker stays on cell (0, 0).
    const std::string rising = Script({1, 1, 0.25, 0});
    // Row 0 of {1, 1, 0.25, 0} sums to 1, 2 and 2.25, all blue and darker with size. The value
    // 2.25 becomes the maximum.
    EXPECT_TRUE(Has(rising, "[(1,1,1), (0,0,1), (0,0,0.25), (0,0,0.197531)]"));
    EXPECT_TRUE(Has(rising, "facecolor=colors[0][0],  \n"));
    EXPECT_TRUE(Has(rising, "'max GLN = '+str(round(2.25*100)/100)"));
}

TEST(PrintGLNmatrixPYToFileTornel, MarkerRadiusGrowsWithTheSize) {
    const struct {
        int n;
        const char* radius;
    } cases[] = {{20, "0.4"}, {21, "0.6"},  {50, "0.6"}, {51, "0.9"}, {80, "0.9"},
                 {81, "1.5"}, {120, "1.5"}, {121, "2"},  {200, "2"},  {201, "4"}};
    // Sizes on both sides of every radius step.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const std::string text = Script(std::vector<double>(c.n, 0.0));
        EXPECT_TRUE(Has(text, "), \n\t\t\t" + std::string(c.radius) + ", \n"));
    }
    // An empty matrix writes nothing.
    EXPECT_EQ(Script({}), "");
}

// Values that are not numbers (only from coordinates so large that their
// products overflow) meet no band of the scale and are drawn white; they are
// never an extreme, and the standalone script spells them so that Python
// reads them.
TEST(PrintGLNmatrixPYToFile, NonFiniteValuesStayReadable) {
    // The NaN in t[0] spreads into cells (0, 1) and (0, 2). Every comparison with NaN is false, so
    // those cells get no colour band and never become an extreme. The minimum is -0.5 at (1, 2)
    // and the maximum stays 0.
    GlnFragmentMatrix links;
    links.t = {std::nan(""), -0.5, 0};
    links.row_id = {10, 11, 12};
    std::ostringstream tornel, standalone;
    PrintGLNmatrixPY_toFileTornel(links, tornel, 3);
    PrintGLNmatrixPY_toFile(links, standalone, 3);
    const std::string colours = "colors=[[(1,1,1), (1,1,1), (1,1,1)], [(1,1,1), (1,1,1), "
                                "(1,0.5,0.5)], [(1,1,1), (1,1,1), (1,1,1)]]\n";
    EXPECT_TRUE(Has(tornel.str(), "\t" + colours));
    EXPECT_TRUE(Has(tornel.str(), "'min GLN = '+str(round(-0.5*100)/100)"));
    EXPECT_TRUE(Has(tornel.str(), "'max GLN = '+str(round(0*100)/100)"));
    // The script with the drawing function never writes the NaN. The standalone script writes it
    // as float('nan') and refers to the minimum through gln[1][2].
    EXPECT_EQ(tornel.str().find("nan"), std::string::npos);
    EXPECT_TRUE(Has(standalone.str(), "\n" + colours));
    EXPECT_TRUE(Has(standalone.str(), "\ngln=[[0, float('nan'), float('nan')], [0, 0, -0.5], "
                                      "[0, 0, 0]]\n"));
    EXPECT_TRUE(Has(standalone.str(), "'min GLN = '+str(round(gln[1][2]*100)/100)"));
}

TEST(PrintGLNmatrixes, TextListsTheCellsAboveTheDiagonal) {
    std::ostringstream out1, out2;
    PrintGLNmatrixes({}, {}, ThreadedChain(), out1, out2, 0, 0, 4, 1, {}, {});
    const std::vector<ChainAtom> ac = ThreadedChain();
    // With a tail of 4 residues, t1_gln holds 3 values, but the matrix has 3 rows, so the last
    // value enters no cell. Tail 2, with 1 residue, has no cells at all.
    const GlnLayout layout = GlnLayoutOf(ac.size(), 4, 1);
    const GlnTailValues v = GlnTailValuesOf(ac, layout, GlnLoopPolyline(ac, layout));
    ASSERT_EQ(v.t1_gln.size(), 3u);
    // The cells above the diagonal in fill order, the extremes by the
    // strict rule from 0.
    const double cells[3][3] = {
        {1, 0, v.t1_gln[0]}, {2, 0, v.t1_gln[0] + v.t1_gln[1]}, {2, 1, v.t1_gln[1]}};
    double min = 0, max = 0;
    int jmin = 0, imin = 0, jmax = 0, imax = 0;
    std::ostringstream lines;
    // Each text line gives the column, the row, the value and its colour. The header gives column,
    // row and value of the minimum, then the same for the maximum, found by the same strict rule
    // from 0.
    for (const auto& c : cells) {
        if (c[2] > max) {
            max = c[2], jmax = static_cast<int>(c[0]), imax = static_cast<int>(c[1]);
        } else if (c[2] < min) {
            min = c[2], jmin = static_cast<int>(c[0]), imin = static_cast<int>(c[1]);
        }
        const ColourRGB col = GlnAbsoluteColour(c[2]);
        lines << c[0] << " " << c[1] << " GLN " << c[2] << " RGB " << col.r << " " << col.g << " "
              << col.b << "\n";
    }
    std::ostringstream expected;
    expected << "chain_size 4 xmin,ymin,min,xmax,ymax,max " << jmin << " " << imin << " " << min
             << " " << jmax << " " << imax << " " << max << "\n"
             << lines.str();
    // This check makes sure the chain gives a nonzero value, so the extremes in the header are
    // really exercised.
    ASSERT_TRUE(min < 0 || max > 0);
    EXPECT_EQ(out1.str(), expected.str());
    EXPECT_EQ(out2.str(), "chain_size 1 xmin,ymin,min,xmax,ymax,max 0 0 0 0 0 0\n");
}

}  // namespace

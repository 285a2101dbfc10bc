// Gauss linking numbers between the tails and the loop of a chain: the
// closed-form linking number of two segments, the per-segment and cumulative
// values along the tails with their colour scales, and the writers of the
// linking-number lists, notebooks and fragment-matrix scripts.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"
#include "number_texts.h"
#include "picture_rules.h"

#include <cstddef>
#include <ostream>
#include <vector>

// ---- segment linking number ----

// Triple products of a segment pair below this magnitude count as zero: the
// pair lies in one plane and does not wind.
constexpr double CHOP_EPS = 1e-10;

// GVectorProduct: vp = a x b, as VectorProduct computes it. vp must not
// alias a or b. Returns 0.
int GVectorProduct(const double* a, const double* b, double* vp);

// GNormalizedVectorProduct: vp = (a x b) / |a x b|, the length d summed
// (x^2 + y^2) + z^2 before the square root; vp = (0, 0, 0) when
// CompareEq(d, 0) holds (the length, not its square, below EPS). vp must not
// alias a or b. Returns 0.
int GNormalizedVectorProduct(const double* a, const double* b, double* vp);

// GScalarProduct: ScalarProduct of the two vectors,
// (vec1[0]*vec2[0] + vec1[1]*vec2[1]) + vec1[2]*vec2[2].
double GScalarProduct(const double* vec1, const double* vec2);

// GDist: Dist of A and B: the Euclidean distance, exactly 0 when the squared
// distance, summed x, y, z in this order, is below EPS.
double GDist(PointR3 A, PointR3 B);

// linking_oneSegment: the Gauss linking number of segment A1 -> A2 with
// segment B1 -> B2, a signed solid angle over 4*pi.
//
// Corner vectors a = B1-A1, b = B2-A1, c = B2-A2, d = B1-A2; unit normals
// n1..n4 of a x b, b x c, c x d, d x a (zero when shorter than EPS); sign of
// ((B2-B1) x (A2-A1)) . a, 0 when its magnitude is below CHOP_EPS (or it is
// not a number); the four dot products of consecutive normals clamped to
// exactly 1 above 1-EPS, then to exactly -1 below -1+EPS; result
//   (sign * (((asin(as1) + asin(as2)) + asin(as3)) + asin(as4))) / (4*pi).
// Returns:
//   a value in [-0.5, 0.5]; exactly 0.0 when a corner vector is the zero
//   vector (the segments share an end point), for parallel, collinear,
//   coplanar or degenerate segments. Reversing one segment flips the sign.
double linking_oneSegment(PointR3 A1, PointR3 A2, PointR3 B1, PointR3 B2);

// ---- linking numbers along the tails ----
//
// Chain segment i (i = 0 .. S-2 for a chain of S residues) runs from residue
// i to residue i+1. Tail-1 segments come first (they end at the first bridge
// residue, ac[n1-1]), then the loop segments, then the tail-2 segments (they
// start at the second bridge residue, ac[S-n2]). Every tail segment is
// measured against the open loop polyline ac[n1] .. ac[S-n2]: neither the
// segment that leaves the first bridge residue nor the bridge belongs to it.

// Where the segments of the three classes lie in a chain of S residues, for
// tail sizes n1 and n2 that count their bridge residues. Tail sizes that no
// chain of S residues can have are clamped so that the classes never
// overlap and every index stays inside the chain; for every pair that the
// run hands in the numbers are tail1_segments = n1 - 1 and
// tail2_begin = S - n2.
struct GlnLayout {
    std::size_t segments = 0;        // S - 1, or 0 for fewer than two residues
    std::size_t tail1_segments = 0;  // tail-1 segments are 0 .. tail1_segments-1
    std::size_t tail2_begin = 0;     // tail-2 segments are tail2_begin .. segments-1
};

enum GlnSegmentKind { GLN_TAIL1_SEGMENT, GLN_LOOP_SEGMENT, GLN_TAIL2_SEGMENT };

// GlnLayoutOf: the layout of a chain of S residues with tail sizes n1, n2.
GlnLayout GlnLayoutOf(std::size_t S, int n1, int n2);

// GlnKindOf: the class of segment i (i < layout.segments).
GlnSegmentKind GlnKindOf(const GlnLayout& layout, std::size_t i);

// GlnLoopPolyline: the positions of ac[n1] .. ac[S-n2] in chain order (the
// residue after the first bridge residue up to the second bridge residue);
// empty when n1 > S - n2.
std::vector<PointR3> GlnLoopPolyline(const std::vector<ChainAtom>& ac, const GlnLayout& layout);

// GlnOfSegment: the per-segment linking number G1(i): the sum, from 0.0 and
// over the polyline segments k = 1 .. P-1 in order, of
// linking_oneSegment(ac[i].A, ac[i+1].A, loop[k-1], loop[k]); 0 for a
// polyline of fewer than two points.
double GlnOfSegment(const std::vector<ChainAtom>& ac, std::size_t i,
                    const std::vector<PointR3>& loop);

// The per-segment linking numbers of both tails and their extremes.
struct GlnTailValues {
    std::vector<double> t1_gln;  // G1 of tail-1 segment i at index i
    std::vector<double> t2_gln;  // G1 of tail-2 segment i at index i - tail2_begin
    double min = 0.0;            // smallest G1 below 0, else 0
    double max = 0.0;            // largest G1 above 0, else 0
};

// GlnTailValuesOf: G1 of the tail-1 segments in chain order, then of the
// tail-2 segments; after each value, a value below min replaces min, any
// other value raises max when it is larger (strict comparisons).
GlnTailValues GlnTailValuesOf(const std::vector<ChainAtom>& ac, const GlnLayout& layout,
                              const std::vector<PointR3>& loop);

// GlnScaleOf: M, the larger of -min and max; 0 (possibly -0.0) when no tail
// segment exists or every G1 is 0.
double GlnScaleOf(const GlnTailValues& values);

// GlnTailValueAt: G1 of tail segment i, 0 for a loop segment.
double GlnTailValueAt(const GlnTailValues& values, const GlnLayout& layout, std::size_t i);

// GlnCumulativeStep: the running cumulative value Gt after segment i, given
// the value after segment i-1 (0.0 before segment 0) and G1(i). A tail-1
// segment adds g1; a loop segment gives 0; the first tail-2 segment starts
// afresh at g1; every later tail-2 segment adds g1.
double GlnCumulativeStep(const GlnLayout& layout, std::size_t i, double running, double g1);

// GlnRelativeColour: the colour of a per-segment value G on a scale of
// maximum M > 0, bands tested in this order:
//   -M/2 <= G <= 0:  (1, 1 + (2G)/M, 1 + (2G)/M)          white to red
//   G < -M/2:        (1 + ((G + M/2)*1.5)/M, 0, 0)        red darkening
//   0 < G <= M/2:    (1 - (2G)/M, 1 - (2G)/M, 1)          white to blue
//   G > M/2:         (0, 0, 1 - ((G - M/2)*1.5)/M)        blue darkening
// White (1, 1, 1) when M is 0 (every per-segment value is 0, whatever the
// sign bit of M) and when G is not a number: no band holds for it.
ColourRGB GlnRelativeColour(double G, double M);

// GlnAbsoluteColour: the colour of a cumulative or fragment value G:
//   G < -1:        (1/(G*G), 0, 0)
//   -1 <= G <= 0:  (1, 1 + G, 1 + G)
//   0 < G <= 1:    (1 - G, 1 - G, 1)
//   G > 1:         (0, 0, 1/(G*G))
// White when G is not a number.
ColourRGB GlnAbsoluteColour(double G);

// The colour of every loop segment in the lists and notebooks.
constexpr ColourRGB GLN_LOOP_GREY{0.52, 0.52, 0.6};

// GlnPerSegmentColourAt: the colour of segment i in the per-segment writers:
// the loop grey for a loop segment, else the relative colour of G1(i) on the
// scale M.
ColourRGB GlnPerSegmentColourAt(const GlnTailValues& values, const GlnLayout& layout, double M,
                                std::size_t i);

// GlnValues: what every linking-number writer computes from the chain and
// the two tail sizes alone: the layout, the loop polyline and the
// per-segment values of both tails (GlnTailValuesOf). Each writer comes in
// two forms: the first takes these values with only what else it reads, so
// that the files of one structure share one computation; the second, with
// the parameter list that every linking-number writer shares, computes them
// afresh from ac, n1 and n2 and gives the same bytes.
struct GlnValues {
    GlnLayout layout;
    std::vector<PointR3> loop;
    GlnTailValues tails;
};

// GlnValuesOf: the values of ac with tail sizes n1, n2.
GlnValues GlnValuesOf(const std::vector<ChainAtom>& ac, int n1, int n2);

// GlnCumulativeColourAt: moves the running cumulative value over segment i
// (with G1(i) taken from the shared values) and gives the segment's colour in
// the cumulative writers: the loop grey for a loop segment, else the absolute
// colour of Gt(i). Segments must be visited in chain order from 0 with
// running 0.0.
ColourRGB GlnCumulativeColourAt(const GlnValues& g, std::size_t i, double& running);

// GlnRoundThousandth: x to the nearest multiple of 0.001, halves away from
// zero: std::round(1000*x) / 1000, with no conversion through an integer
// type.
double GlnRoundThousandth(double x);

// ---- linking-number lists ----
//
// One line per chain segment i = 0 .. S-2, nothing else:
//   "odzera " i <f1> id <f2> "RGB " r " " g " " b " \tGLN " value "\n"
// with the fillers <f1>, <f2> = "   id ", "   " for i < 10; "  id ", "  "
// for i < 100; " id ", " " beyond. Loop segments are listed with the loop
// grey and 0. Band components are rounded to 0.001 (GlnRoundThousandth);
// values are never rounded. Both lists read only ac and the values (in the
// shared parameter list ac, n1 and n2).

// PrintTrianglesList_GLN1: each tail segment with G1 and its relative colour
// on the scale M of both tails.
void PrintTrianglesList_GLN1(const std::vector<ChainAtom>& ac, const GlnValues& g,
                             std::ostream& file_to_write);
void PrintTrianglesList_GLN1(std::vector<PointR3> vp, const std::vector<Triangle>& vt,
                             const std::vector<ChainAtom>& ac, std::ostream& file_to_write, int N,
                             int endbr, int n1, int n2, const std::vector<Intersection>& vi,
                             const std::vector<SelfIntersection>& vsi);

// PrintTrianglesList_GLNt: each tail segment with the cumulative value Gt
// and its absolute colour.
void PrintTrianglesList_GLNt(const std::vector<ChainAtom>& ac, const GlnValues& g,
                             std::ostream& file_to_write);
void PrintTrianglesList_GLNt(std::vector<PointR3> vp, const std::vector<Triangle>& vt,
                             const std::vector<ChainAtom>& ac, std::ostream& file_to_write, int N,
                             int endbr, int n1, int n2, const std::vector<Intersection>& vi,
                             const std::vector<SelfIntersection>& vsi);

// ---- linking-number notebooks ----
//
// The Mathematica surface scene of the structure (WriteMathSurfaceScene)
// with its chain segments coloured by linking number: loop segments in the
// loop grey, tail segments by the colour below, unrounded. The records of
// the bridge, the surface and the crossings are those of PrintTrianglesMath.
// vp is a private copy; the shared parameter list's N and vsi are not read.

// PrintTrianglesMath_GLN1: tail segments in the relative colour of G1.
void PrintTrianglesMath_GLN1(std::vector<PointR3> vp, const std::vector<Triangle>& vt,
                             const std::vector<ChainAtom>& ac, int endbr,
                             const std::vector<Intersection>& vi, const GlnValues& g,
                             std::ostream& file_to_write);
void PrintTrianglesMath_GLN1(std::vector<PointR3> vp, const std::vector<Triangle>& vt,
                             const std::vector<ChainAtom>& ac, std::ostream& file_to_write, int N,
                             int endbr, int n1, int n2, const std::vector<Intersection>& vi,
                             const std::vector<SelfIntersection>& vsi);

// PrintTrianglesMath_GLNt: tail segments in the absolute colour of Gt.
void PrintTrianglesMath_GLNt(std::vector<PointR3> vp, const std::vector<Triangle>& vt,
                             const std::vector<ChainAtom>& ac, int endbr,
                             const std::vector<Intersection>& vi, const GlnValues& g,
                             std::ostream& file_to_write);
void PrintTrianglesMath_GLNt(std::vector<PointR3> vp, const std::vector<Triangle>& vt,
                             const std::vector<ChainAtom>& ac, std::ostream& file_to_write, int N,
                             int endbr, int n1, int n2, const std::vector<Intersection>& vi,
                             const std::vector<SelfIntersection>& vsi);

// ---- fragment matrices ----
//
// The fragment matrix of a tail of m segments has m x m cells; rows and
// columns stand for the tail's residues from its free end (tail 1: ac[0] ..
// ac[n1-2]; tail 2: ac[S-n2] .. ac[S-2]). Cell (i, j) above the diagonal
// holds the linking number of the fragment from residue i to residue j,
// t[i] + t[i+1] + ... + t[j-1] added in this order, with its absolute
// colour; cells on and below the diagonal hold 0 and white. Every cell also
// holds the residue number of its row.

// One cell: the value, its colour and the residue number of its row.
struct GlnCell {
    double gln = 0.0;
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;
    double id = 0.0;
};

// A fragment matrix, held as what its rows are built from, so that a writer
// needs memory linear in the tail length: the rows are produced one at a
// time by GlnFragmentRow.
struct GlnFragmentMatrix {
    std::vector<double> t;       // per-segment values of the tail, m of them
    std::vector<double> row_id;  // residue number of each row, m of them
};

// GlnFragmentMatricesOf: the matrices of tail 1 and tail 2 (empty for a
// tail of one residue).
void GlnFragmentMatricesOf(const std::vector<ChainAtom>& ac, int n1, int n2,
                           GlnFragmentMatrix& t1_links, GlnFragmentMatrix& t2_links);
void GlnFragmentMatricesOf(const std::vector<ChainAtom>& ac, const GlnValues& g,
                           GlnFragmentMatrix& t1_links, GlnFragmentMatrix& t2_links);

// GlnFragmentRow: the n cells of row i (i < n <= m) of the matrix.
void GlnFragmentRow(const GlnFragmentMatrix& links, std::size_t i, std::size_t n,
                    std::vector<GlnCell>& row);

// PrintGLNmatrixesPY: both fragment matrices as matplotlib scripts defining
// draw_gln_matrices(win_axis): tail 1 to file_to_write1 when n1 > 1, tail 2
// to file_to_write2 when n2 > 1; a tail of one residue writes nothing. Reads
// only ac and the values (in the shared parameter list ac, n1 and n2).
void PrintGLNmatrixesPY(const std::vector<ChainAtom>& ac, const GlnValues& g,
                        std::ostream& file_to_write1, std::ostream& file_to_write2);
void PrintGLNmatrixesPY(std::vector<PointR3> vp, const std::vector<Triangle>& vt,
                        const std::vector<ChainAtom>& ac, std::ostream& file_to_write1,
                        std::ostream& file_to_write2, int N, int endbr, int n1, int n2,
                        const std::vector<Intersection>& vi,
                        const std::vector<SelfIntersection>& vsi);

// PrintGLNmatrixPY_toFileTornel: one matrix of size n as a script that
// defines draw_gln_matrices(win_axis): the axes from the residue number of
// row 0 to that of row n-1 (vertical axis reversed), a unit square per cell
// at (x_min + i, x_min + j - 1) in the cell's colour, a circle on the cell of
// the minimum and one on the cell of the maximum (the first cell in row
// order that is strictly below, resp. above, every earlier one and 0), two
// legend circles and the texts 'min GLN = ' and 'max GLN = '. The marker
// radius grows with n: 0.4 up to 20, 0.6 up to 50, 0.9 up to 80, 1.5 up to
// 120, 2 up to 200, 4 beyond. The rows are produced and written one at a
// time. n larger than the matrix is taken as its size; an empty matrix
// writes nothing.
void PrintGLNmatrixPY_toFileTornel(const GlnFragmentMatrix& links, std::ostream& file_to_write,
                                   int n);

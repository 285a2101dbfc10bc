// The steps of the planar layout, declared for the tests; the run calls only
// PrepareBaricentre and EvenBarricentre.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"
#include "messages.h"
#include "triangle_index.h"

#include <cstddef>
#include <vector>

// An augmented matrix: rows of n coefficients followed by the right-hand side.
using GaussMatrix = std::vector<std::vector<double>>;

// CreateNPolygon: N corners (R cos(i*phi), R sin(i*phi)), phi = 2pi/N,
// counter-clockwise from (R, 0). Empty for N <= 0.
std::vector<PointR2> CreateNPolygon(int N, double R);

// CreateNPolygon2: N points (a cos(i*phi), b sin(i*phi)) on an ellipse.
// CreateNPolygon(N, R) is CreateNPolygon2(N, R, R).
std::vector<PointR2> CreateNPolygon2(int N, double a, double b);

// CreateMatrixesK: appends one row per interior vertex i = N..m-1 to M (not
// cleared), n = m - N coefficients and the right-hand side: -1.0 for each
// interior j != i sharing an edge with i, the number of distinct neighbours
// of i on the diagonal, and the sum over boundary j = 0..N-1 ascending of
// res[j] where i-j is an edge (res: one coordinate of the boundary corners;
// corners missing from res count nothing). A vertex in no triangle gets the
// row u = 0. Nothing for m <= N. Always 0.
int CreateMatrixesK(GaussMatrix& M, const std::vector<Triangle>& vt, const std::vector<double>& res,
                    int N, int m);

// The same rows, read from idx, the incidence index of vt: a vertex j != i
// shares an edge with i exactly when it is one of i's neighbours, so one
// neighbour list per row decides every coefficient and boundary term. The
// form without idx builds the index for the call.
int CreateMatrixesK(GaussMatrix& M, const std::vector<Triangle>& vt, const TriangleIndex& idx,
                    const std::vector<double>& res, int N, int m);

// Gauss: forward elimination in place, column by column. The pivot of column
// s is the first row from s downward with |entry| > 1e-5 (not the largest),
// exchanged up when it lies below; each lower row with |entry| > 1e-5 is
// reduced by q = entry / pivot over columns s..n, rows with a smaller entry
// stay untouched. Returns 0 (also for no rows), or -1 when a column has no
// usable pivot (M then partly eliminated) or a row does not hold n+1 entries.
int Gauss(GaussMatrix& M);

// ReadGaussSolutions: back substitution on an eliminated M, rows from the
// last up, d = rhs - M[i][j]*v[j] for j ascending, then v[i] = d / M[i][i].
// Empty (after "ZERO in Gauss Matrix (" j ").\n" on standard output, or msg,
// for the first such row j) when a diagonal entry is within EPS of 0; empty
// without a message for no rows or a row that does not hold n+1 entries.
std::vector<double> ReadGaussSolutions(const GaussMatrix& M);
std::vector<double> ReadGaussSolutions(const GaussMatrix& M, MessageSink& msg);

// The run solves the layout's systems in a compact store: the coefficient
// matrix of the uniform-weight systems holds a handful of entries per row,
// and elimination adds only a few more (fill), so the dense n x (n + 1) rows
// above would need gigabytes for loops of ten thousand points. The compact
// store keeps only the entries that are or have become nonzero and does the
// arithmetic of Gauss and ReadGaussSolutions on them in the same order, so
// every solution value is the same double (a zero may differ in its sign,
// and the layout writes every zero as 0).

// One stored coefficient: its column and value.
struct SparseEntry {
    int col;
    double value;
};

// A system of n equations with one shared coefficient matrix and any number
// of right-hand sides (the layout's x and y systems have the same matrix).
struct SparseSystem {
    int n = 0;
    // rows[p]: the stored entries of physical row p, ascending by column,
    // from head[p] on; entries before head[p] lie left of the column being
    // eliminated and are never read again.
    std::vector<std::vector<SparseEntry>> rows;
    std::vector<std::size_t> head;
    // rhs[c][p]: right-hand side c of physical row p.
    std::vector<std::vector<double>> rhs;
    // After a successful elimination, order[s] is the physical row that
    // stands at place s (the pivot row of column s); empty before.
    std::vector<int> order;
};

// CreateSparseK: the rows of CreateMatrixesK for the interior vertices
// N..m-1, one right-hand side per element of res (each summed as there), in
// a new compact store. Stores nothing for m <= N.
SparseSystem CreateSparseK(const std::vector<Triangle>& vt, const TriangleIndex& idx,
                           const std::vector<std::vector<double>>& res, int N, int m);

// ToSparse: a compact store of an augmented matrix (entries that are +0
// left out), with its last column as the one right-hand side. Empty (n = 0)
// for a matrix with a row that does not hold n + 1 entries.
SparseSystem ToSparse(const GaussMatrix& M);

// GaussSparse: the elimination of Gauss on the compact store (first row from
// s down with |entry| > 1e-5 as pivot, rows with |entry| > 1e-5 reduced by
// q = entry / pivot, every right-hand side with the same q), stopping when
// the rows hold more than max_entries entries in all. Returns 0; -1 when a
// column has no usable pivot; -2 when the entries exceed max_entries.
int GaussSparse(SparseSystem& S, long long max_entries);

// ReadSparseSolutions: ReadGaussSolutions on an eliminated compact store for
// right-hand side c, with the same message for a diagonal entry within EPS
// of 0 (on msg). Empty for no rows, an uneliminated store or a c it does not
// hold.
std::vector<double> ReadSparseSolutions(const SparseSystem& S, std::size_t c, MessageSink& msg);

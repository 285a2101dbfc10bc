// The dense form of the layout's linear systems, which the run does not call:
// augmented matrices, their elimination and back substitution, and the
// conversion to the compact store that the tests compare the run's with.
#pragma once

#include "baricentre_steps.h"
#include "messages.h"
#include "triangle_index.h"

#include <vector>

// An augmented matrix: rows of n coefficients followed by the right-hand side.
using GaussMatrix = std::vector<std::vector<double>>;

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
std::vector<double> ReadGaussSolutions(const GaussMatrix& M, MessageSink& msg = StandardMessages());

// ToSparse: a compact store of an augmented matrix (entries that are +0
// left out), with its last column as the one right-hand side. Empty (n = 0)
// for a matrix with a row that does not hold n + 1 entries.
SparseSystem ToSparse(const GaussMatrix& M);

// The steps of the planar layout, declared for the tests; the run calls only
// PrepareBaricentre and EvenBarricentre. The dense form of the linear systems
// is in dense_layout.h.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"
#include "messages.h"
#include "triangle_index.h"

#include <cstddef>
#include <vector>

// CreateNPolygon: N corners (R cos(i*phi), R sin(i*phi)), phi = 2pi/N,
// counter-clockwise from (R, 0). Empty for N <= 0.
std::vector<PointR2> CreateNPolygon(int N, double R);

// CreateNPolygon2: N points (a cos(i*phi), b sin(i*phi)) on an ellipse.
// CreateNPolygon(N, R) is CreateNPolygon2(N, R, R).
std::vector<PointR2> CreateNPolygon2(int N, double a, double b);

// Smallest magnitude the elimination accepts as a pivot, and above which it
// reduces a row; entries of this magnitude or less are left in place.
constexpr double LAYOUT_PIVOT_MIN = 1e-5;

// The run solves the layout's systems in a compact store: the coefficient
// matrix of the uniform-weight systems holds a handful of entries per row,
// and elimination adds only a few more (fill), so the dense n x (n + 1) rows
// of dense_layout.h would need gigabytes for loops of ten thousand points. The compact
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

// LayoutBlockBytes: what a heap block of the given size takes from the
// allocator: the size with the block's header of 8 bytes, rounded up to 16,
// at least 32 (the 64-bit GNU C library's malloc); 0 for no block.
long long LayoutBlockBytes(std::size_t bytes);

// LayoutStoreBytes: the bytes that the elimination of S holds before its
// first step: the blocks of every row (by capacity) and right-hand side, and
// the arrays of one element per row that the elimination keeps (row and
// bucket arrays, heads, and three arrays of places), each as
// LayoutBlockBytes counts it.
long long LayoutStoreBytes(const SparseSystem& S);

// GaussSparse: the elimination of Gauss on the compact store (first row from
// s down with |entry| > 1e-5 as pivot, rows with |entry| > 1e-5 reduced by
// q = entry / pivot, every right-hand side with the same q). It counts the
// bytes of every heap block that the store and the elimination hold, from
// LayoutStoreBytes(S) on, and tests the count before a row's block grows:
// when it would pass max_bytes, the elimination stops before that block is
// taken. (The lists of rows waiting for a column, a few bytes a row, are
// counted as they grow and tested right after.)
// Returns 0; -1 when a column has no usable pivot; -2 when the bytes would
// exceed max_bytes (then S is partly eliminated and its order empty).
// peak_bytes: the most bytes held at any moment, the growth that was
// refused included.
int GaussSparse(SparseSystem& S, long long max_bytes);
int GaussSparse(SparseSystem& S, long long max_bytes, long long& peak_bytes);

// ReadSparseSolutions: ReadGaussSolutions on an eliminated compact store for
// right-hand side c, with the same message for a diagonal entry within EPS
// of 0 (on msg). Empty for no rows, an uneliminated store or a c it does not
// hold.
std::vector<double> ReadSparseSolutions(const SparseSystem& S, std::size_t c, MessageSink& msg);

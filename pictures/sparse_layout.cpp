// The layout's linear systems in a compact store: only the coefficients that
// are or become nonzero are kept, and the elimination and back substitution
// do the arithmetic of the dense forms in the same order.
#include "baricentre_steps.h"
#include "surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

SparseSystem CreateSparseK(const std::vector<Triangle>& vt, const TriangleIndex& idx,
                           const std::vector<std::vector<double>>& res, int N, int m) {
    SparseSystem S;
    if (m <= N) {
        return S;
    }
    const int n = m - N;
    S.n = n;
    S.rows.resize(static_cast<std::size_t>(n));
    S.head.assign(static_cast<std::size_t>(n), 0);
    S.rhs.assign(res.size(), std::vector<double>(static_cast<std::size_t>(n), 0.0));
    std::vector<int> nb;
    std::vector<int> boundary;
    for (int i = N; i < m; ++i) {
        const std::size_t r = static_cast<std::size_t>(i - N);
        std::vector<SparseEntry>& row = S.rows[r];
        FindNeighbours(vt, idx, i, nb);
        if (nb.empty()) {
            row.push_back({i - N, 1.0});  // pinned to the origin
            continue;
        }
        boundary.clear();
        for (int j : nb) {
            if (j == i) {
                continue;
            }
            if (j >= N && j < m) {
                row.push_back({j - N, -1.0});
            } else if (j >= 0 && j < N) {
                boundary.push_back(j);
            }
        }
        row.push_back({i - N, static_cast<double>(nb.size())});
        std::sort(row.begin(), row.end(),
                  [](const SparseEntry& a, const SparseEntry& b) { return a.col < b.col; });
        std::sort(boundary.begin(), boundary.end());
        for (std::size_t c = 0; c < res.size(); ++c) {
            double sum = 0.0;
            for (int j : boundary) {
                if (j < static_cast<int>(res[c].size())) {
                    sum += res[c][static_cast<std::size_t>(j)];
                }
            }
            S.rhs[c][r] = sum;
        }
    }
    return S;
}

namespace {

// Row k minus q times the pivot row, over the columns right of s. The dense
// elimination computes every column s..n; here a column that neither row
// stores is left out, which matches it: a column absent from both holds +0 in
// the dense rows and +0 - (+0 * q) is +0 for any finite q. A column that
// only one row stores is computed with the other's +0, as the dense rows do.
// A q that is not finite would turn even those +0 into NaN, so then every
// column is computed. Column s itself is not: it is never read again.
// The caller has reserved out for ReducedSize entries, so nothing is
// allocated here.
void ReduceRow(std::vector<SparseEntry>& out, const std::vector<SparseEntry>& row, std::size_t a,
               const std::vector<SparseEntry>& pivot, std::size_t b, double q, int s, int n) {
    out.clear();
    if (std::isfinite(q)) {
        while (a < row.size() || b < pivot.size()) {
            if (b == pivot.size() || (a < row.size() && row[a].col < pivot[b].col)) {
                out.push_back({row[a].col, row[a].value - 0.0 * q});
                ++a;
            } else if (a == row.size() || pivot[b].col < row[a].col) {
                out.push_back({pivot[b].col, 0.0 - pivot[b].value * q});
                ++b;
            } else {
                out.push_back({row[a].col, row[a].value - pivot[b].value * q});
                ++a;
                ++b;
            }
        }
        return;
    }
    for (int j = s + 1; j < n; ++j) {
        double x = 0.0;
        double y = 0.0;
        if (a < row.size() && row[a].col == j) {
            x = row[a++].value;
        }
        if (b < pivot.size() && pivot[b].col == j) {
            y = pivot[b++].value;
        }
        out.push_back({j, x - y * q});
    }
}

// The most entries that ReduceRow writes for the same arguments: the
// merged columns of both rows, or every column right of s.
std::size_t ReducedSize(const std::vector<SparseEntry>& row, std::size_t a,
                        const std::vector<SparseEntry>& pivot, std::size_t b, double q, int s,
                        int n) {
    if (std::isfinite(q)) {
        return (row.size() - a) + (pivot.size() - b);
    }
    return static_cast<std::size_t>(n - s - 1);
}

template <typename T> long long HeldBytes(const std::vector<T>& v) {
    return LayoutBlockBytes(v.capacity() * sizeof(T));
}

// What the elimination may spend and has spent. held: the bytes of every
// heap block that the store and the elimination hold at this moment, the
// allocator's overhead included (what the process needs for them, give or
// take the heap's fragmentation); peak: the most held at any moment, a
// growth that was refused included. Growth is tested against max_bytes
// before a row's block is taken, so a system too large for the bound stops
// before its memory is spent.
struct ByteBudget {
    long long max_bytes = 0;
    long long held = 0;
    long long peak = 0;
};

// Notes what is held now; false when it is past the bound.
bool WithinBudget(ByteBudget& budget) {
    budget.peak = std::max(budget.peak, budget.held);
    return budget.held <= budget.max_bytes;
}

// Notes a new block of `grown` bytes taken while every block held so far is
// still held (a block that grows holds its old and its new block at once);
// false when that would pass the bound, and the block is then not taken.
bool CanTakeBlock(ByteBudget& budget, long long grown) {
    budget.peak = std::max(budget.peak, budget.held + grown);
    return budget.held + grown <= budget.max_bytes;
}

// The arrays of the elimination beside the store.
struct Elimination {
    // place[p]: the place of physical row p; order: the row at each place.
    std::vector<int> order;
    std::vector<int> place;
    // bucket[c]: the rows whose first entry still to be read lies in column c.
    std::vector<std::vector<int>> bucket;
    // Each reduced row is built in this spare block and then copied into the
    // block of the row it replaces. (Had the two blocks changed hands, a
    // large block built for a long row would pass to the next short one and
    // stay there, and every long row would take a new one: long thin loops
    // would hold tens of times their entries.)
    std::vector<SparseEntry> reduced;
};

// Adds row p to the bucket of its first entry still to be read, counting
// what the bucket's growth takes (tested by the caller).
void EnterBucket(const SparseSystem& S, std::vector<std::vector<int>>& bucket, std::size_t p,
                 ByteBudget& budget) {
    const std::vector<SparseEntry>& row = S.rows[p];
    if (S.head[p] < row.size()) {
        std::vector<int>& b = bucket[static_cast<std::size_t>(row[S.head[p]].col)];
        budget.held -= HeldBytes(b);
        b.push_back(static_cast<int>(p));
        budget.held += HeldBytes(b);
    }
}

// Every row at its own place and in the bucket of its first entry, in row
// order. Returns 0; -2 past the bound.
int StartElimination(const SparseSystem& S, Elimination& e, ByteBudget& budget) {
    const std::size_t un = static_cast<std::size_t>(S.n);
    e.order.resize(un);
    e.place.resize(un);
    e.bucket.resize(un);
    for (std::size_t p = 0; p < un; ++p) {
        e.order[p] = static_cast<int>(p);
        e.place[p] = static_cast<int>(p);
        EnterBucket(S, e.bucket, p, budget);
    }
    return WithinBudget(budget) ? 0 : -2;
}

// The pivot of a column from the rows of its bucket: of the rows whose
// entry there is usable (|entry| > LAYOUT_PIVOT_MIN), the one that stands
// first; every row above the column's place is a pivot row already. -1 when
// no row is usable.
int ChoosePivot(const SparseSystem& S, const std::vector<int>& rows,
                const std::vector<int>& place) {
    int pr = -1;
    for (int p : rows) {
        const double v =
            S.rows[static_cast<std::size_t>(p)][S.head[static_cast<std::size_t>(p)]].value;
        if (std::fabs(v) > LAYOUT_PIVOT_MIN &&
            (pr < 0 || place[static_cast<std::size_t>(p)] < place[static_cast<std::size_t>(pr)])) {
            pr = p;
        }
    }
    return pr;
}

// Exchanges the places of pivot row pr and the row at place s, when pr
// stands below s.
void MovePivotToPlace(Elimination& e, int pr, int s) {
    const std::size_t upr = static_cast<std::size_t>(pr);
    const int r = e.place[upr];
    if (r > s) {
        const int other = e.order[static_cast<std::size_t>(s)];
        e.order[static_cast<std::size_t>(s)] = pr;
        e.order[static_cast<std::size_t>(r)] = other;
        e.place[static_cast<std::size_t>(other)] = r;
        e.place[upr] = s;
    }
}

// Grows the spare block to at least size entries. False when its growth
// would pass the bound (the block then stays as it was).
bool ReserveSpare(std::vector<SparseEntry>& reduced, std::size_t size, ByteBudget& budget) {
    if (size <= reduced.capacity()) {
        return true;
    }
    // While the spare block grows, its old and new blocks are both held.
    if (!CanTakeBlock(budget, LayoutBlockBytes(size * sizeof(SparseEntry)))) {
        return false;
    }
    budget.held -= HeldBytes(reduced);
    reduced.reserve(size);
    budget.held += HeldBytes(reduced);
    return true;
}

// Copies the reduced entries into the block of row. False when the row
// must grow and its new block would pass the bound (the row then stays as
// it was).
bool StoreReducedRow(std::vector<SparseEntry>& row, const std::vector<SparseEntry>& reduced,
                     ByteBudget& budget) {
    if (reduced.size() <= row.capacity()) {
        row.assign(reduced.begin(), reduced.end());
        return true;
    }
    // A row that outgrows its block moves to one a quarter larger than it
    // needs. Rows grow a few entries at a time: blocks of the exact size
    // would each be given up at the row's next step, and the heap would fill
    // with freed blocks that no row fits any more (half as much again as the
    // rows hold, for a ring of 12000 points at -d 2).
    const std::size_t capacity = reduced.size() + reduced.size() / 4;
    if (!CanTakeBlock(budget, LayoutBlockBytes(capacity * sizeof(SparseEntry)))) {
        return false;
    }
    std::vector<SparseEntry> larger;
    larger.reserve(capacity);
    larger.assign(reduced.begin(), reduced.end());
    budget.held -= HeldBytes(row);
    row.swap(larger);
    budget.held += HeldBytes(row);
    return true;
}

// Row p minus q times pivot row pr, with q = (entry of p) / pivot in column
// s: its entries right of s, read from head 0 on, and every right-hand
// side. Returns 0; -2 when a block it needs would pass the bound.
int SubtractPivotRow(SparseSystem& S, std::size_t up, std::size_t upr, double q, int s,
                     std::vector<SparseEntry>& reduced, ByteBudget& budget) {
    std::vector<SparseEntry>& row = S.rows[up];
    const std::vector<SparseEntry>& pivot = S.rows[upr];
    const std::size_t a = S.head[up] + 1;
    const std::size_t b = S.head[upr] + 1;
    if (!ReserveSpare(reduced, ReducedSize(row, a, pivot, b, q, s, S.n), budget)) {
        return -2;
    }
    ReduceRow(reduced, row, a, pivot, b, q, s, S.n);
    if (!StoreReducedRow(row, reduced, budget)) {
        return -2;
    }
    S.head[up] = 0;
    for (std::vector<double>& rhs : S.rhs) {
        rhs[up] = rhs[up] - rhs[upr] * q;
    }
    return 0;
}

// One column of the elimination: its pivot moved to place s, every other
// row of its bucket reduced by the pivot row when its entry there is usable
// (a smaller entry stays, unreduced and unread), each row then entered in
// the bucket of its next entry, and the column's bucket given up. Returns 0;
// -1 when no row of the bucket is usable as pivot; -2 past the bound.
int EliminateColumn(SparseSystem& S, int s, Elimination& e, ByteBudget& budget) {
    std::vector<int>& rows = e.bucket[static_cast<std::size_t>(s)];
    const int pr = ChoosePivot(S, rows, e.place);
    if (pr < 0) {
        return -1;
    }
    MovePivotToPlace(e, pr, s);
    const std::size_t upr = static_cast<std::size_t>(pr);
    const double pv = S.rows[upr][S.head[upr]].value;
    for (int p : rows) {
        if (p == pr) {
            continue;
        }
        const std::size_t up = static_cast<std::size_t>(p);
        const double v = S.rows[up][S.head[up]].value;
        if (std::fabs(v) > LAYOUT_PIVOT_MIN) {
            const double q = v / pv;
            if (SubtractPivotRow(S, up, upr, q, s, e.reduced, budget) != 0) {
                return -2;
            }
        } else {
            ++S.head[up];
        }
        EnterBucket(S, e.bucket, up, budget);
        if (!WithinBudget(budget)) {
            return -2;
        }
    }
    budget.held -= HeldBytes(rows);
    std::vector<int>().swap(rows);
    return 0;
}

// The elimination of S (n > 0) within budget: GaussSparse's result.
int Eliminate(SparseSystem& S, ByteBudget& budget) {
    budget.held = LayoutStoreBytes(S);
    if (!WithinBudget(budget)) {
        return -2;
    }
    Elimination e;
    if (StartElimination(S, e, budget) != 0) {
        return -2;
    }
    for (int s = 0; s < S.n; ++s) {
        const int status = EliminateColumn(S, s, e, budget);
        if (status != 0) {
            return status;
        }
    }
    S.order = e.order;
    return 0;
}

}  // namespace

long long LayoutBlockBytes(std::size_t bytes) {
    if (bytes == 0) {
        return 0;
    }
    const std::size_t block = (bytes + 8 + 15) / 16 * 16;
    return static_cast<long long>(block < 32 ? 32 : block);
}

long long LayoutStoreBytes(const SparseSystem& S) {
    const std::size_t un = static_cast<std::size_t>(S.n > 0 ? S.n : 0);
    // The row and bucket arrays, the heads, the right-hand sides, and the
    // three place arrays of the elimination (order, place, and its copy in
    // S.order).
    long long bytes = LayoutBlockBytes(un * sizeof(std::vector<SparseEntry>)) +
                      LayoutBlockBytes(un * sizeof(std::vector<int>)) +
                      LayoutBlockBytes(un * sizeof(std::size_t)) +
                      3 * LayoutBlockBytes(un * sizeof(int));
    for (const std::vector<double>& rhs : S.rhs) {
        bytes += LayoutBlockBytes(rhs.size() * sizeof(double));
    }
    for (const std::vector<SparseEntry>& row : S.rows) {
        bytes += HeldBytes(row);
    }
    return bytes;
}

int GaussSparse(SparseSystem& S, long long max_bytes) {
    long long peak = 0;
    return GaussSparse(S, max_bytes, peak);
}

int GaussSparse(SparseSystem& S, long long max_bytes, long long& peak_bytes) {
    S.order.clear();
    peak_bytes = 0;
    if (S.n <= 0) {
        return 0;
    }
    ByteBudget budget;
    budget.max_bytes = max_bytes;
    const int status = Eliminate(S, budget);
    peak_bytes = budget.peak;
    return status;
}

std::vector<double> ReadSparseSolutions(const SparseSystem& S, std::size_t c, MessageSink& msg) {
    const std::size_t n = S.order.size();
    if (n == 0 || n != static_cast<std::size_t>(S.n) || c >= S.rhs.size()) {
        return {};
    }
    // The pivot of place j is the first entry of its row from head on.
    const auto pivotOf = [&S](std::size_t j) -> const SparseEntry& {
        const std::size_t p = static_cast<std::size_t>(S.order[j]);
        return S.rows[p][S.head[p]];
    };
    for (std::size_t j = 0; j < n; ++j) {
        if (CompareEq(pivotOf(j).value, 0.0)) {
            msg << "ZERO in Gauss Matrix (" << j << ").\n";
            return {};
        }
    }
    // The dense substitution also subtracts M[i][j] * v[j] for the +0
    // entries not stored; with a finite v[j] that can change only the sign of
    // a zero d, and so of a zero solution.
    std::vector<double> v(n, 0.0);
    for (std::size_t i = n; i-- > 0;) {
        const std::size_t p = static_cast<std::size_t>(S.order[i]);
        const std::vector<SparseEntry>& row = S.rows[p];
        double d = S.rhs[c][p];
        for (std::size_t a = S.head[p] + 1; a < row.size(); ++a) {
            d = d - row[a].value * v[static_cast<std::size_t>(row[a].col)];
        }
        v[i] = d / row[S.head[p]].value;
    }
    return v;
}

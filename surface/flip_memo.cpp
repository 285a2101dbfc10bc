// The flip memo of the edge-flip passes and the quick test for duplicate
// triangles: what lets a pass skip work whose outcome is already known.
#include "flip_memo.h"

#include <algorithm>
#include <utility>

namespace surface_internal {

std::array<int, 3> SortedVertices(const Triangle& t) {
    std::array<int, 3> v{t.pa, t.pb, t.pc};
    if (v[0] > v[1]) {
        std::swap(v[0], v[1]);
    }
    if (v[1] > v[2]) {
        std::swap(v[1], v[2]);
    }
    if (v[0] > v[1]) {
        std::swap(v[0], v[1]);
    }
    return v;
}

// True when two triangles of vt hold the same three vertex indices; idx
// must match vt. Two such triangles are both listed for their smallest
// vertex, so only the triangles listed there are compared.
bool HasDoubleTriangles(const std::vector<Triangle>& vt, const TriangleIndex& idx) {
    for (std::size_t t = 0; t < vt.size(); ++t) {
        const std::array<int, 3> key = SortedVertices(vt[t]);
        if (key[0] < 0 || static_cast<std::size_t>(key[0]) >= idx.incident.size()) {
            return true;  // not indexed: leave the answer to the full search
        }
        for (int u : idx.incident[static_cast<std::size_t>(key[0])]) {
            if (static_cast<std::size_t>(u) > t && SortedVertices(vt[u]) == key) {
                return true;
            }
        }
    }
    return false;
}

namespace {

// Sizes the memo for the list; forgets everything when the list has
// changed its length (a removal of duplicates renumbers the triangles).
void FitMemo(FlipMemo& memo, const std::vector<Triangle>& vt, const TriangleIndex& idx) {
    if (memo.quietSince.size() != vt.size()) {
        memo.orderChanged.assign(vt.size(), 0);
        memo.quietSince.assign(vt.size(), 0);
        memo.otherRead.assign(vt.size(), -1);
        memo.clean = false;
    }
    if (memo.incidenceChanged.size() < idx.incident.size()) {
        memo.incidenceChanged.resize(idx.incident.size(), 0);
    }
}

bool InMemo(const FlipMemo& memo, int v) {
    return v >= 0 && static_cast<std::size_t>(v) < memo.incidenceChanged.size();
}

// True when triangle i would come out of this pass as it came out of its
// last examination: unchanged, without a flip.
bool StillQuiet(const FlipMemo& memo, const Triangle& T, std::size_t i) {
    const long long since = memo.quietSince[i];
    if (since == 0 || memo.orderChanged[i] >= since) {
        return false;
    }
    for (const int v : {T.pa, T.pb, T.pc}) {
        if (!InMemo(memo, v) || memo.incidenceChanged[static_cast<std::size_t>(v)] >= since) {
            return false;
        }
    }
    const int other = memo.otherRead[i];
    return other < 0 || memo.orderChanged[static_cast<std::size_t>(other)] < since;
}

void NoteIncidence(FlipMemo& memo, const Triangle& T) {
    for (const int v : {T.pa, T.pb, T.pc}) {
        if (InMemo(memo, v)) {
            memo.incidenceChanged[static_cast<std::size_t>(v)] = memo.clock;
        }
    }
}

}  // namespace

void BeginPass(FlipMemo* memo, const std::vector<Triangle>& vt, const TriangleIndex& idx) {
    if (memo != nullptr) {
        FitMemo(*memo, vt, idx);
    }
}

bool StillQuiet(const FlipMemo* memo, const std::vector<Triangle>& vt, std::size_t i) {
    return memo != nullptr && StillQuiet(*memo, vt[i], i);
}

void NoteOrder(FlipMemo* memo, std::size_t i, const Triangle& stored, const Triangle& now) {
    if (memo != nullptr && (now.pa != stored.pa || now.pb != stored.pb || now.pc != stored.pc)) {
        memo->orderChanged[i] = ++memo->clock;
    }
}

void NoteQuiet(FlipMemo* memo, std::size_t i, int other) {
    if (memo != nullptr) {
        memo->quietSince[i] = ++memo->clock;
        memo->otherRead[i] = other;
    }
}

void NoteFlip(FlipMemo* memo, std::size_t i, int other, const Triangle& T, const Triangle& O,
              const Triangle& Ti, const Triangle& To) {
    if (memo == nullptr) {
        return;
    }
    const std::size_t o = static_cast<std::size_t>(other);
    ++memo->clock;
    for (const Triangle& changed : {T, O, Ti, To}) {
        NoteIncidence(*memo, changed);
    }
    memo->orderChanged[i] = memo->clock;
    memo->orderChanged[o] = memo->clock;
    memo->quietSince[i] = 0;
    memo->quietSince[o] = 0;
}

bool KnownFreeOfDoubles(const FlipMemo* memo, int flips) {
    // A pass without flips leaves the set of triangles as it was.
    return memo != nullptr && memo->clean && flips == 0;
}

void EndPass(FlipMemo* memo, const std::vector<Triangle>& vt, const TriangleIndex& idx) {
    if (memo != nullptr) {
        FitMemo(*memo, vt, idx);
        memo->clean = true;
    }
}

}  // namespace surface_internal

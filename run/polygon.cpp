// The loop polygon and the two tails, its densification, chain measures and chain smoothing.
#include "polygon.h"

#include <cmath>
#include <cstddef>

namespace {

// Appends the k points that cut the segment from a to b into k + 1 equal
// pieces, in the direction from a to b; nothing when k <= 0.
void AppendCutPoints(std::vector<PointR3>& out, PointR3 a, PointR3 b, int k) {
    if (k <= 0) {
        return;
    }
    const double pieces = static_cast<double>(k) + 1.0;  // k + 1 without int overflow
    for (long j = 1; j <= k; ++j) {
        const double jd = static_cast<double>(j);
        // grouping fixed: ((b - a) * j) / (k + 1) + a, per coordinate
        PointR3 p;
        p.x = ((b.x - a.x) * jd) / pieces + a.x;
        p.y = ((b.y - a.y) * jd) / pieces + a.y;
        p.z = ((b.z - a.z) * jd) / pieces + a.z;
        out.push_back(p);
    }
}

// Points that cutting a segment of length d with step max_lenght inserts:
// the integer part of d / max_lenght, as a double so that absurd lengths
// count without overflow (an infinite length counts infinitely many). None
// for a step of 0 or below, a quotient below 1 or a NaN quotient.
double CutCount(double d, double max_lenght) {
    if (!(max_lenght > 0.0)) {
        return 0.0;
    }
    const double q = d / max_lenght;
    if (!(q >= 1.0)) {
        return 0.0;
    }
    return std::floor(q);
}

void PrintTooManyPoints(double count, MessageSink& msg) {
    msg << "ERROR(10): Problem with data - the loop polygon would have ";
    // Counts that a long long holds print as integers, absurd ones as the
    // stream writes a double (1e+300, inf).
    if (count < 1e15) {
        msg << static_cast<long long>(count);
    } else {
        msg << count;
    }
    msg << " points, more than MAX_POLYGON_POINTS = " << MAX_POLYGON_POINTS
        << " (coordinates too far apart or -cl maximum too small). The end.\n";
}

}  // namespace

std::vector<PointR3> CreatePolygonAndTails(const std::vector<ChainAtom>& chain,
                                           std::vector<ChainAtom>& tail1,
                                           std::vector<ChainAtom>& tail2, int begin, int end,
                                           int control_dist, int& error, MessageSink& msg) {
    error = 0;
    tail1.clear();
    tail2.clear();
    std::vector<PointR3> vp;
    // An empty chain holds no loop residue: the caller reports the short loop.
    if (chain.empty()) {
        return vp;
    }

    if (begin < chain.front().id || begin > chain.back().id || end < chain.front().id ||
        end > chain.back().id || begin > end) {
        msg << "ERROR(6): Wrong arguments in the program'(begin,end)=(" << begin << "," << end
            << ")'. The end.\n";
        error = 1;
        return vp;
    }

    // First tail up to and including the first residue numbered at least begin;
    // the last residue is numbered at least begin, so the walk stops inside the chain.
    std::size_t b = 0;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        tail1.push_back(chain[i]);
        if (chain[i].id >= begin) {
            b = i;
            break;
        }
    }

    std::size_t j = b;
    while (j < chain.size() && chain[j].id <= end) {
        vp.push_back(chain[j].A);
        ++j;
    }

    if (control_dist != 0 && !vp.empty()) {
        const double d = Dist(vp.front(), vp.back());
        if (CompareGt(d, MAX_CYST)) {
            msg << "ERROR(8): There is no MOSTEK CYSTEINOWY - distance between chosen "
                   "atoms is greater than "
                << MAX_CYST << " (" << d << ").\n";
            vp.clear();
            error = 1;
            return vp;
        }
        if (CompareGt(MIN_CYST, d)) {
            msg << "ERROR(8): There is no MOSTEK CYSTEINOWY - distance between chosen "
                   "atoms is smaller than "
                << MIN_CYST << " (" << d << ").\n";
            vp.clear();
            error = 1;
            return vp;
        }
    }

    // Second tail from the second bridge residue (index j - 1) to the chain's end;
    // j > b >= 0 whenever the loop is not empty, and j >= 1 otherwise.
    for (std::size_t i = (j > 0 ? j - 1 : 0); i < chain.size(); ++i) {
        tail2.push_back(chain[i]);
    }
    return vp;
}

int MakePolygonDense(std::vector<PointR3>& vp, double max_lenght, MessageSink& msg) {
    if (vp.empty()) {
        return -1;
    }
    // Count the points first: a far-off coordinate or a tiny step would
    // otherwise ask for millions of points before anything is checked.
    std::vector<int> cuts(vp.size(), 0);  // points inserted after point i; the last is the bridge
    double count = static_cast<double>(vp.size());
    for (std::size_t i = 0; i + 1 < vp.size(); ++i) {
        const double d = Dist(vp[i], vp[i + 1]);
        if (d > max_lenght) {
            const double k = CutCount(d, max_lenght);
            count += k;
            if (count <= MAX_POLYGON_POINTS) {
                cuts[i] = static_cast<int>(k);
            }
        }
    }
    // The bridge runs from the last point back to the first, without the strict
    // length test of the edges: a bridge of exactly max_lenght gets its midpoint.
    const double kb = CutCount(Dist(vp.back(), vp.front()), max_lenght);
    count += kb;
    if (count > MAX_POLYGON_POINTS) {
        PrintTooManyPoints(count, msg);
        return -1;
    }
    cuts.back() = static_cast<int>(kb);

    std::vector<PointR3> out;
    out.reserve(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i + 1 < vp.size(); ++i) {
        out.push_back(vp[i]);
        AppendCutPoints(out, vp[i], vp[i + 1], cuts[i]);
    }
    out.push_back(vp.back());
    const int endbridge = static_cast<int>(out.size()) - 1;
    AppendCutPoints(out, vp.back(), vp.front(), cuts.back());

    vp = out;
    return endbridge;
}

double Length(const std::vector<PointR3>& vp, int N, MessageSink& msg) {
    if (N <= 1) {
        return 0.0;
    }
    if (static_cast<std::size_t>(N) > vp.size()) {
        msg << "ERROR(23): Internal error in Length(). \n";
        return -1.0;
    }
    double length = 0.0;
    for (int i = 0; i + 1 < N; ++i) {
        length += Dist(vp[i], vp[i + 1]);
    }
    length += Dist(vp[0], vp[N - 1]);
    return length;
}

double RadiusGiration(const std::vector<ChainAtom>& chain) {
    if (chain.empty()) {
        return 0.0;
    }
    const PointR3 centre = CentreOfPoints_inChain(chain);
    double sum = 0.0;
    for (const ChainAtom& atom : chain) {
        const double d = Dist(centre, atom.A);
        sum += d * d;
    }
    return std::sqrt(sum / static_cast<double>(chain.size()));
}

int SmoothChain(std::vector<ChainAtom>& chain, int k) {
    if (chain.size() < 3) {
        return 0;
    }
    for (int pass = 0; pass < k; ++pass) {
        // Every new position is computed from the positions before the pass.
        std::vector<ChainAtom> smoothed = chain;
        for (std::size_t i = 1; i + 1 < chain.size(); ++i) {
            const PointR3 p = chain[i - 1].A;
            const PointR3 q = chain[i].A;
            const PointR3 r = chain[i + 1].A;
            // grouping fixed: ((p + q) + r) / 3, per coordinate
            smoothed[i].A.x = ((p.x + q.x) + r.x) / 3.0;
            smoothed[i].A.y = ((p.y + q.y) + r.y) / 3.0;
            smoothed[i].A.z = ((p.z + q.z) + r.z) / 3.0;
        }
        chain = smoothed;
    }
    return 0;
}

// The chain check: residue numbers in order and sane distances of consecutive alpha carbons.
#include "chain_checks.h"

#include <cstddef>

namespace {

// Starting values of the running minimum and maximum of the consecutive distances.
constexpr double kStartMinDist = 200.0;
// With fewer than two residues the loop reads no pair, so both extremes keep these starting values
// and both pair indices stay 0.
constexpr double kStartMaxDist = 0.0;

}  // namespace

// Residue order is checked pair by pair during the one pass that also tracks the extreme
// distances, so an out-of-order pair returns -1 before any distance is judged. For example, with
// ids 5, 7, 6 the pair at i=1 fails even if pair 0 already set a tiny minimum.
int ChainControl(const std::vector<ChainAtom>& chain, int cd, MessageSink& msg) {
    double min_dist = kStartMinDist;
    double max_dist = kStartMaxDist;
    std::size_t min_pair = 0;
    std::size_t max_pair = 0;

    // Writing i + 1 < size rather than i < size - 1 keeps an empty chain from wrapping the
    // unsigned bound.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        if (chain[i].id > chain[i + 1].id) {
            msg << "ERROR(3): problem with data - id " << chain[i + 1].id << " is following id "
                << chain[i].id << ". The end.\n";
            return -1;
        }
        // Strict comparisons: among equal distances the earliest pair is kept,
        // and a NaN distance changes neither extreme.
        const double d = Dist(chain[i].A, chain[i + 1].A);
        if (d < min_dist) {
            min_dist = d;
            min_pair = i;
        }
        if (d > max_dist) {
            max_dist = d;
            max_pair = i;
        }
    }

    // The minimum is tested before the maximum, so when both fail only the too-small message is
    // written.
    const double min_allowed = (cd == 0) ? ABS_MIN_AC_DIST : MIN_AC_DIST;
    if (min_dist < min_allowed) {
        msg << "ERROR(2): problem with data - dist between ids " << chain[min_pair].id << "-"
            << chain[min_pair + 1].id << " is too small: " << min_dist
            << (cd == 0 ? " < ABS_MIN_AC_DIST = " : " < MIN_AC_DIST = ") << min_allowed
            << ". The end.\n";
        return -2;
    }
    // When cd is 0 the maximum is never tested. max_pair is still tracked so that the message
    // names the earliest pair at that distance.
    if (cd != 0 && max_dist > MAX_AC_DIST) {
        msg << "ERROR(2): problem with data - dist between ids " << chain[max_pair].id << "-"
            << chain[max_pair + 1].id << " is too big: " << max_dist
            << " > MAX_AC_DIST = " << MAX_AC_DIST << ". The end.\n";
        return -2;
    }
    return 1;
}

bool BridgeResiduesInChain(const std::vector<ChainAtom>& chain, int begin, int end,
                           MessageSink& msg) {
    if (chain.empty()) {
        return true;
    }
    for (const int r : {begin, end}) {
        // The range test reads front and back as the smallest and largest ids, which holds only
        // for a chain in ascending order. A number outside that range is skipped without any
        // message.
        if (r < chain.front().id || r > chain.back().id) {
            continue;
        }
        bool found = false;
        // This is a linear search for each of the two numbers, and it stops at the first match.
        for (const ChainAtom& atom : chain) {
            if (atom.id == r) {
                found = true;
                break;
            }
        }
        // Without this check the loop would silently start or end at the
        // next residue that is numbered.
        if (!found) {
            msg << "ERROR(16): Wrong arguments - no residue of the chain is numbered " << r
                << ", so it cannot close the loop. The end.\n";
            return false;
        }
    }
    return true;
}

bool SameResidueNumbers(const std::vector<ChainAtom>& chain, const std::vector<int>& reference,
                        MessageSink& msg) {
    // Counts are compared first, so the loop below may index reference at every i.
    if (chain.size() != reference.size()) {
        msg << "ERROR(15): Problem with data - this frame has " << chain.size()
            << " residues, the first frame " << reference.size() << ". The end.\n";
        return false;
    }
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (chain[i].id != reference[i]) {
            // The position is reported 1-based, so the first residue is 1.
            msg << "ERROR(15): Problem with data - residue " << i + 1
                << " of this frame is numbered " << chain[i].id << ", in the first frame "
                << reference[i] << ". The end.\n";
            return false;
        }
    }
    return true;
}

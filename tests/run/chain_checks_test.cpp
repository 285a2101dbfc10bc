// Tests of the chain check: id order and consecutive alpha-carbon distances.
#include "main_atan_zOgonem_zOrientacja_Varen130715.h"
#include "messages_of.h"

#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <vector>

namespace {

// A chain of residues on the x axis at the given coordinates, ids 1, 2, 3, ...
// Steps from or to x = 0 are exact (sqrt(d*d) == d in IEEE arithmetic), so the
// boundary cases put one end at the origin.
std::vector<ChainAtom> ChainAlongX(const std::vector<double>& xs) {
    // Each residue sits at (x, 0, 0), so the distance between neighbours is the difference of
    // their x values. For example, xs {0, 4.21} gives one step of 4.21.
    std::vector<ChainAtom> chain;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // Ids come from the position plus one, so they rise by exactly one. Tests that need
        // repeated or falling ids overwrite them after the call.
        chain.push_back(ChainAtom{static_cast<int>(i) + 1, "", {xs[i], 0, 0}});
    }
    return chain;
}

// One row of the distance-control table: the x positions of the chain, the distance-control
// argument, the expected return value and the exact message text.
struct ControlCase {
    const char* name;
    std::vector<double> xs;
    // Passed straight through to ChainControl. The rows use 1, 0 and -1, and -1 is expected to
    // behave like 1.
    int cd;
    // Across these tests, 1 means the chain passed, -2 a distance failure (ERROR(2)) and -1 an
    // id-order failure (ERROR(3)).
    int result;
    // The full expected text, including the closing "The end.\n". It is empty whenever the row
    // expects a pass.
    const char* message;
};

// clang-format off
const ControlCase kControlCases[] = {
    {"steps 3.8 and one 4.2 pass", {-7.6, -3.8, 0, 4.2, 8.0}, 1, 1, ""},
    {"a step of 4.21 is too big", {-7.6, -3.8, 0, 4.21, 8.0}, 1, -2,
     "ERROR(2): problem with data - dist between ids 3-4 is too big: 4.21 > MAX_AC_DIST = 4.2. "
     "The end.\n"},
    {"without distance control a step of 4.21 passes", {-7.6, -3.8, 0, 4.21, 8.0}, 0, 1, ""},
    {"a step of 2 passes", {-3.8, 0, 2.0, 5.8}, 1, 1, ""},
    {"a step of 1.5 is too small", {-3.8, 0, 1.5, 5.3}, 1, -2,
     "ERROR(2): problem with data - dist between ids 2-3 is too small: 1.5 < MIN_AC_DIST = 2. "
     "The end.\n"},
    {"too small wins over too big", {0, 5.0, 6.5}, 1, -2,
     "ERROR(2): problem with data - dist between ids 2-3 is too small: 1.5 < MIN_AC_DIST = 2. "
     "The end.\n"},
    {"without distance control 1.5 passes", {-3.8, 0, 1.5, 5.3}, 0, 1, ""},
    {"without distance control 0.05 is too small", {-3.8, 0, 0.05, 30.05}, 0, -2,
     "ERROR(2): problem with data - dist between ids 2-3 is too small: 0.05 < ABS_MIN_AC_DIST = "
     "0.1. The end.\n"},
    {"without distance control 0.1 passes", {-3.8, 0, 0.1}, 0, 1, ""},
    {"a distance under the tolerance prints as 0", {-3.8, 0, 0.003}, 0, -2,
     "ERROR(2): problem with data - dist between ids 2-3 is too small: 0 < ABS_MIN_AC_DIST = "
     "0.1. The end.\n"},
    {"the earliest of equal maxima is reported", {0, 3, 8, 11, 16}, 1, -2,
     "ERROR(2): problem with data - dist between ids 2-3 is too big: 5 > MAX_AC_DIST = 4.2. "
     "The end.\n"},
    {"the earliest of equal minima is reported", {0, 3, 4, 7, 8}, 1, -2,
     "ERROR(2): problem with data - dist between ids 2-3 is too small: 1 < MIN_AC_DIST = 2. "
     "The end.\n"},
    {"a step beyond the starting minimum", {0, 300}, 1, -2,
     "ERROR(2): problem with data - dist between ids 1-2 is too big: 300 > MAX_AC_DIST = 4.2. "
     "The end.\n"},
    {"one residue passes", {0}, 1, 1, ""},
    // -cd below 0 is warned about as 1, and checks as 1 does.
    {"a negative distance control checks the big steps", {-7.6, -3.8, 0, 4.21, 8.0}, -1, -2,
     "ERROR(2): problem with data - dist between ids 3-4 is too big: 4.21 > MAX_AC_DIST = 4.2. "
     "The end.\n"},
    {"a negative distance control checks the small steps", {-3.8, 0, 1.5, 5.3}, -1, -2,
     "ERROR(2): problem with data - dist between ids 2-3 is too small: 1.5 < MIN_AC_DIST = 2. "
     "The end.\n"},
};
// clang-format on

TEST(ChainControl, MatchesTable) {
    // The rows pin down which step is reported. In {0, 5, 6.5} the big step 5 comes first, yet the
    // small step 1.5 is the one named. Of equal maxima or minima, the earliest pair of ids is the
    // one named.
    for (const ControlCase& c : kControlCases) {
        SCOPED_TRACE(c.name);
        const std::vector<ChainAtom> chain = ChainAlongX(c.xs);
        // Starts at 0, which no row expects. If the lambda never assigned it, the comparison with
        // c.result would fail.
        int result = 0;
        // The call runs inside the lambda so that the sink's collected text can be compared with
        // the row's message, and the return value is captured at the same time.
        EXPECT_EQ(MessagesOf([&](MessageSink& m) { result = ChainControl(chain, c.cd, m); }),
                  c.message);
        EXPECT_EQ(result, c.result);
    }
}

// Steps are 1.0, 3.8 and 3.8 with distance control on, so the first step alone would give
// ERROR(2). The expected -1 and ERROR(3) show that the falling id takes precedence.
TEST(ChainControl, IdOrderFailureWinsOverDistances) {
    // too short a step at the start, decreasing ids at the end
    std::vector<ChainAtom> chain = ChainAlongX({0, 1.0, 4.8, 8.6});
    // Ids become 1, 2, 3, 2, so the last residue's id is lower than the one before it.
    chain[3].id = 2;
    std::ostringstream msg;
    EXPECT_EQ(ChainControl(chain, 1, msg), -1);
    EXPECT_EQ(msg.str(), "ERROR(3): problem with data - id 2 is following id 3. The end.\n");
}

TEST(ChainControl, EqualIdsAndEmptyChainPass) {
    std::vector<ChainAtom> chain = ChainAlongX({0, 3.8, 7.6});
    // Ids become 1, 1, 3. Equal neighbours are expected to pass, so only a decrease counts as out
    // of order.
    chain[1].id = 1;
    std::ostringstream msg;
    EXPECT_EQ(ChainControl(chain, 1, msg), 1);
    // The same stream serves both calls, so the final empty check covers the empty chain as well.
    EXPECT_EQ(ChainControl({}, 1, msg), 1);
    EXPECT_EQ(msg.str(), "");
}

TEST(ChainControl, NanDistanceIsIgnored) {
    std::vector<ChainAtom> chain = ChainAlongX({0, 3.8, 7.6, 11.4});
    // This makes both distances touching the third residue NaN. Any < or > comparison with NaN is
    // false in IEEE arithmetic, which matches the expected silent pass.
    chain[2].A.y = std::numeric_limits<double>::quiet_NaN();
    std::ostringstream msg;
    EXPECT_EQ(ChainControl(chain, 1, msg), 1);
    EXPECT_EQ(msg.str(), "");
}

// A chain numbered by ids, one residue per id, 3.8 apart on the x axis.
std::vector<ChainAtom> ChainNumbered(const std::vector<int>& ids) {
    // Residues are 3.8 apart, inside the accepted 2 to 4.2 range of the control table, so only the
    // ids differ between cases.
    std::vector<ChainAtom> chain;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        chain.push_back(ChainAtom{ids[i], "", {3.8 * static_cast<double>(i), 0, 0}});
    }
    return chain;
}

// One row for BridgeResiduesInChain. The rows show that only an id missing from inside the chain's
// id range is refused. Ids outside the range, or an empty chain, pass. When both ids are missing,
// only the begin is reported.
struct BridgeCase {
    const char* name;
    std::vector<int> ids;
    int begin, end;
    bool in_chain;
    const char* message;
};

// clang-format off
const BridgeCase kBridgeCases[] = {
    {"both present", {1, 2, 3, 4, 9}, 1, 9, true, ""},
    {"end in a numbering gap", {1, 2, 3, 4, 9}, 1, 7, false,
     "ERROR(16): Wrong arguments - no residue of the chain is numbered 7, so it cannot close the "
     "loop. The end.\n"},
    {"begin reported before end", {1, 4, 9}, 2, 7, false,
     "ERROR(16): Wrong arguments - no residue of the chain is numbered 2, so it cannot close the "
     "loop. The end.\n"},
    {"outside the chain is left to the loop builder", {3, 4, 5}, 1, 9, true, ""},
    {"empty chain", {}, 1, 2, true, ""},
};
// clang-format on

TEST(BridgeResiduesInChain, MatchesTable) {
    for (const BridgeCase& c : kBridgeCases) {
        SCOPED_TRACE(c.name);
        std::ostringstream msg;
        // A fresh stream is used per row, so each row's message is checked alone.
        EXPECT_EQ(BridgeResiduesInChain(ChainNumbered(c.ids), c.begin, c.end, msg), c.in_chain);
        EXPECT_EQ(msg.str(), c.message);
    }
}

// The first call adds nothing to msg, so the stream holds exactly the two failures in order. The
// length mismatch is reported before any numbering. The differing place is counted from 1:
// position 2 holds 5 where the first frame had 2.
TEST(SameResidueNumbers, CountFirstThenFirstDifferingPlace) {
    const std::vector<int> first = {1, 2, 3};
    std::ostringstream msg;
    EXPECT_TRUE(SameResidueNumbers(ChainNumbered({1, 2, 3}), first, msg));
    EXPECT_FALSE(SameResidueNumbers(ChainNumbered({1, 2}), first, msg));
    EXPECT_FALSE(SameResidueNumbers(ChainNumbered({1, 5, 3}), first, msg));
    EXPECT_EQ(msg.str(),
              "ERROR(15): Problem with data - this frame has 2 residues, the first frame 3. The "
              "end.\n"
              "ERROR(15): Problem with data - residue 2 of this frame is numbered 5, in the first "
              "frame 2. The end.\n");
}

}  // namespace

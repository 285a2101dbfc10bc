// Tests of the classification string built from the kept crossings.
#include "intersections_zOrient_Varen130715.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Builds crossing records with only dir set; the other fields keep their defaults.
std::vector<Intersection> Dirs(const std::vector<int>& dirs) {
    std::vector<Intersection> v;
    for (int d : dirs) {
        Intersection e;
        e.dir = d;
        v.push_back(e);
    }
    return v;
}

struct ClassCase {
    std::vector<int> tail1;
    std::vector<int> tail2;
    int orient;
    const char* expected;
};

// From the rows: a tail whose signs alternate gives its first sign and its length, and a tail with
// two equal neighbouring signs gets an S and its signs. Orient 0 writes * for each sign, orient -1
// reads as 1, and dirs other than 1 and -1 print no sign. N or C marks the tail that stands alone.
const ClassCase kClassCases[] = {
    // The table of worked examples.
    {{}, {}, 1, " L0"},
    {{}, {}, 0, " L0"},
    {{-1}, {}, 1, "L-1N"},
    {{1}, {}, 1, "L+1N"},
    {{1, -1}, {}, 1, "L+2N"},
    {{1, -1, 1}, {}, 1, "L+3N"},
    {{1, 1}, {}, 1, "LS2++N"},
    {{-1, 1, 1}, {}, 1, "LS3-++N"},
    {{}, {1}, 1, "L+1C"},
    {{}, {-1, -1}, 1, "LS2--C"},
    {{1}, {-1}, 1, "LL+1,-1"},
    {{1, -1, 1}, {-1}, 1, "LL+3,-1"},
    {{1, 1, -1}, {-1}, 1, "LSL3++-,-1"},
    {{1}, {-1, -1}, 1, "LLS+1,2--"},
    {{1, 1}, {-1, 1, 1}, 1, "LSLS2++,3-++"},
    {{1}, {}, 0, "L*1N"},
    {{}, {-1, -1}, 0, "LS2**C"},
    {{}, {1, -1}, 0, "L*2C"},
    {{1, 1}, {-1}, 0, "LSL2**,*1"},
    {{0}, {}, 1, "L1N"},
    {{0, 0}, {}, 1, "LS2N"},
    {{1, 0, 1}, {}, 1, "L+3N"},
    // Further edges.
    {{}, {}, -1, " L0"},
    {{}, {-1}, 1, "L-1C"},
    {{}, {-1, 1, -1, 1}, 1, "L-4C"},
    {{1, -1, -1, 1}, {}, 1, "LS4+--+N"},
    {{1, -1}, {-1, -1}, 0, "LLS*2,2**"},
    {{1, 1}, {-1, 1, 1}, -1, "LSLS2++,3-++"},
    {{-1, 1}, {}, -1, "L-2N"},
    {{1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1}, {}, 1, "L+12N"},
    {{1, 0, 0, -1}, {}, 1, "LS4+-N"},
    {{5, -7}, {}, 1, "L2N"},
};

TEST(GiveClassification, MatchesTable) {
    int row = 0;
    for (const ClassCase& c : kClassCases) {
        // The rows carry no names, so the trace shows the row index and its orient.
        SCOPED_TRACE(testing::Message() << "row " << row++ << ", orient " << c.orient);
        EXPECT_EQ(GiveClassification(Dirs(c.tail1), Dirs(c.tail2), c.orient), c.expected);
    }
}

}  // namespace

// Tests of the crossing token lists and of the residue neighbourhood lists.
#include "intersections_zOrient_Varen130715.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Builds a crossing with only the residue number B, the direction and the reduced mark set; the
// other members of Intersection stay default-initialised.
Intersection Token(int B, int dir, int reduced) {
    Intersection e;
    e.B = B;
    e.dir = dir;
    e.reduced = reduced;
    return e;
}

// In mode 2 the expected text opens a span before each token marked 2 or 1 and closes one after
// each token marked 3 or 1, so a 2 ... 3 pair can enclose another pair, as the "nested pairs" row
// shows.
const std::string kOpen = "<span class=\"reduced\"> [ ";
const std::string kClose = "] </span> ";

// Residues 12 (+, kept), 15 (-, first of a pair), 18 (+, second of it) and
// 40 (-, pruned near an end).
const std::vector<Intersection> kExample = {Token(12, 1, 0), Token(15, -1, 2), Token(18, 1, 3),
                                            Token(40, -1, 1)};

// One row of the table: the arguments passed to the writers and the whole text they must produce,
// starting with sp.
struct TokenCase {
    const char* name;
    std::vector<Intersection> vi;
    int orient;
    int reducedAlso;
    const char* sp;
    std::string expected;
};

// In these rows the output starts with sp and a space and puts a space after every token. The sign
// comes from dir, a star replaces it when orient is 0, and dir 0 gives no sign. Modes 0 and -1
// print only the tokens marked 0, modes 1 and 3 print every token alike, and mode 2 wraps the
// pruned ones.
const TokenCase kTokenCases[] = {
    {"kept only", kExample, 1, 0, "X", "X +12 "},
    {"all alike", kExample, 1, 1, "X", "X +12 -15 +18 -40 "},
    {"pruned ones marked", kExample, 1, 2, "X",
     "X +12 " + kOpen + "-15 +18 " + kClose + kOpen + "-40 " + kClose},
    {"negative mode omits pruned", kExample, 1, -1, "X", "X +12 "},
    {"mode 3 acts as 1", kExample, 1, 3, "X", "X +12 -15 +18 -40 "},
    {"empty list, X", {}, 1, 2, "X", "X "},
    {"empty list, bar", {}, 1, 0, "|", "| "},
    {"direction 0 has no sign", {Token(12, 0, 0)}, 1, 0, "X", "X 12 "},
    {"direction 0 has no sign at orient -1", {Token(12, 0, 0)}, -1, 0, "X", "X 12 "},
    {"orient -1 signs like 1", {Token(12, 1, 0), Token(13, -1, 0)}, -1, 0, "|", "| +12 -13 "},
    {"orient 0 stars every token", kExample, 0, 1, "X", "X *12 *15 *18 *40 "},
    {"orient 0 stars direction 0", {Token(7, 0, 0)}, 0, 0, "X", "X *7 "},
    {"nested pairs",
     {Token(10, 1, 2), Token(12, -1, 2), Token(14, 1, 3), Token(20, -1, 3)},
     1,
     2,
     "X",
     "X " + kOpen + "+10 " + kOpen + "-12 +14 " + kClose + "-20 " + kClose},
    {"pruned near an end alone", {Token(5, -1, 1)}, 1, 2, "X", "X " + kOpen + "-5 " + kClose},
    {"negative residue number", {Token(-3, 1, 0)}, 1, 0, "X", "X +-3 "},
};

// Each row goes through three paths. With the fourth argument 1 the text goes to the file stream
// and msg stays empty. With 0 it goes to msg and the file stream stays empty. The STDOUT variant
// also writes it to msg. All three return 0.
TEST(WriteIntersections, TokenListsMatchTable) {
    for (const TokenCase& c : kTokenCases) {
        SCOPED_TRACE(c.name);
        std::ostringstream file;
        std::ostringstream msg;
        EXPECT_EQ(WriteIntersections(c.vi, c.orient, c.reducedAlso, 1, file, c.sp, msg), 0);
        EXPECT_EQ(msg.str(), "");
        EXPECT_EQ(file.str(), c.expected);

        std::ostringstream unused;
        std::ostringstream msg2;
        EXPECT_EQ(WriteIntersections(c.vi, c.orient, c.reducedAlso, 0, unused, c.sp, msg2), 0);
        EXPECT_EQ(msg2.str(), c.expected);
        EXPECT_EQ(unused.str(), "");

        std::ostringstream msg3;
        EXPECT_EQ(WriteIntersectionsSTDOUT(c.vi, c.orient, c.reducedAlso, c.sp, msg3), 0);
        EXPECT_EQ(msg3.str(), c.expected);
    }
}

// A residue with its number, its name and its position.
ChainAtom Atom(int id, const char* ac, double x, double y, double z) {
    return ChainAtom{id, ac, PointR3{x, y, z}};
}

TEST(FindNeighAcids, StrictRadiusInChainOrder) {
    // Neighbours lie strictly within 10 of the crossing point. Residues 9 and 10 sit at exactly 10
    // (6*6 + 8*8 = 100) and are left out. Residue 12 is at sqrt(35.88 + 64), about 9.994, so it
    // counts.
    const std::vector<ChainAtom> chain = {
        Atom(9, "CYS", 10, 0, 0),      // exactly 10.0 away: no neighbour
        Atom(10, "ALA", 6, 8, 0),      // exactly 10.0 away as well
        Atom(11, "GLY", 0, 0, 0),      // at the crossing point
        Atom(12, "", 5.99, 8, 0),      // just inside, no name
        Atom(13, "SER", 0.001, 0, 0),  // within the zero band of Dist
    };
    // The first crossing already holds an entry, which shows that neighbours are appended after
    // it. The second crossing sits at x = 100, out of reach of every residue.
    Intersection e;
    e.P = {0, 0, 0};
    e.acids = {"old"};
    std::vector<Intersection> vi = {e, e};
    vi[1].acids.clear();
    vi[1].P = {100, 0, 0};
    // Each neighbour is written as its number followed by its name, in chain order. The unnamed
    // residue 12 gives the bare number.
    EXPECT_EQ(FindNeighAcids(chain, vi), 0);
    EXPECT_EQ(vi[0].acids, (std::vector<std::string>{"old", "11GLY", "12", "13SER"}));
    EXPECT_TRUE(vi[1].acids.empty());

    // A second call appends the same three names again, because nothing clears or deduplicates
    // acids.
    EXPECT_EQ(FindNeighAcids(chain, vi), 0);
    EXPECT_EQ(vi[0].acids,
              (std::vector<std::string>{"old", "11GLY", "12", "13SER", "11GLY", "12", "13SER"}));

    // An empty crossing list or an empty chain returns 0 and changes nothing, so the count stays
    // at 7.
    std::vector<Intersection> none;
    EXPECT_EQ(FindNeighAcids(chain, none), 0);
    EXPECT_EQ(FindNeighAcids({}, vi), 0);
    EXPECT_EQ(vi[0].acids.size(), 7u);
}

// Each crossing takes one line: B, the two names in parentheses, a colon, two spaces and every
// neighbour followed by ", ". A rule line follows, and it is written even for an empty list.
TEST(WriteNeighbours, OneLinePerCrossingThenTheRule) {
    Intersection a;
    a.B = 12;
    a.ac1 = "ALA";
    a.ac2 = "GLY";
    a.acids = {"10CYS", "11ALA", "12ALA", "13GLY", "14SER"};
    Intersection b;
    b.B = 30;
    b.ac1 = "";
    b.ac2 = "";
    std::ostringstream msg;
    EXPECT_EQ(WriteNeighbours({a, b}, msg), 0);
    EXPECT_EQ(msg.str(), "12(ALA,GLY):  10CYS, 11ALA, 12ALA, 13GLY, 14SER, \n"
                         "30(,):  \n"
                         "------\n");

    std::ostringstream msg2;
    EXPECT_EQ(WriteNeighbours({}, msg2), 0);
    EXPECT_EQ(msg2.str(), "------\n");
}

// Residue names come from the input file: a control byte in one is written
// \xNN, so that each crossing keeps its one line.
TEST(WriteNeighbours, ControlBytesOfNamesAreEscaped) {
    // Newline, carriage return, escape, 0x01 and 0x7f are each written as a backslash, x and two
    // lowercase hex digits. Printable bytes such as '[' are kept as they are.
    Intersection a;
    a.B = 3;
    a.ac1 = "A\nB";
    a.ac2 = "\x1b[0";
    a.acids = {"2L\rS", "3S\x01R", "4G\x7fY"};
    std::ostringstream msg;
    EXPECT_EQ(WriteNeighbours({a}, msg), 0);
    EXPECT_EQ(msg.str(), "3(A\\x0aB,\\x1b[0):  2L\\x0dS, 3S\\x01R, 4G\\x7fY, \n"
                         "------\n");
}

}  // namespace

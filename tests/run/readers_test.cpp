// Tests of the chain-file reader and the two trajectory frame readers: the
// records they read, the format recognised, the messages of bad records.
#include "main_atan_zOgonem_zOrientacja_Varen130715.h"
#include "messages_of.h"
#include "reader_frames.h"
#include "scratch_directory.h"

#include <climits>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One record as a reader should return it; trajectory rows give ac as "", as their records carry
// no residue name, and the comparison is of strings, so "" means an empty name.
struct Expected {
    int id;
    const char* ac;
    double x, y, z;
};

// ASSERT_EQ on the size stops the check before indexing past the shorter vector; each coordinate
// is compared exactly, so 3.8 in the file must give the same double as the literal 3.8 here.
void ExpectChain(const std::vector<ChainAtom>& chain, const std::vector<Expected>& expected) {
    ASSERT_EQ(chain.size(), expected.size());
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // The trace names the atom's index, so a failure points at the record that differs.
        SCOPED_TRACE("atom " + std::to_string(i));
        EXPECT_EQ(chain[i].id, expected[i].id);
        EXPECT_EQ(chain[i].ac, expected[i].ac);
        EXPECT_EQ(chain[i].A.x, expected[i].x);
        EXPECT_EQ(chain[i].A.y, expected[i].y);
        EXPECT_EQ(chain[i].A.z, expected[i].z);
    }
}

// ---- chain file ----

struct ChainFileCase {
    const char* name;
    // Written verbatim to a file; rows with NUL bytes build the string with an explicit length, as
    // a C string literal would stop at the first NUL.
    std::string content;
    // The records expected back: every row marked refused expects none, and the row of two atoms
    // with id 5 and positions 0.001 apart also expects none, with an ERROR(1) message and refused
    // left false.
    std::vector<Expected> chain;
    // The full text sent to the message sink, "" when nothing is sent: ERROR(17) for a file ending
    // inside a record, ERROR(27) for a line that begins as a record but does not read, ERROR(13)
    // for a bad line with records after it, ERROR(18) for a NUL byte or an over-long word,
    // ERROR(20) for a line of four words.
    std::string message;
    // Whether ChainRead must set its refused flag; rows that leave it out expect false.
    bool refused = false;
};

// The message for a file cut inside the record of line 2, without the line
// and its end.
const std::string kCut58 = "ERROR(17): Problem with data - the file ends inside the record of "
                           "line 2, which lacks a word (is the file cut short?): \"";
const std::string kEnd = "\". The end.\n";

// clang-format off
const ChainFileCase kChainFileCases[] = {
    {"two records with a final newline", "1 0 0 0 ALA\n2 3.8 0 0 GLY\n",
     {{1, "ALA", 0, 0, 0}, {2, "GLY", 3.8, 0, 0}}, ""},
    {"last record without a line end is kept", "1 0 0 0 ALA\n2 3.8 0 0 GLY",
     {{1, "ALA", 0, 0, 0}, {2, "GLY", 3.8, 0, 0}}, ""},
    {"records packed on one line and spread over lines", "1 0 0\n0 ALA 2 3.8\n0 0 GLY ",
     {{1, "ALA", 0, 0, 0}, {2, "GLY", 3.8, 0, 0}}, ""},
    {"one record with a newline", "7 1 2 3 CYS\n", {{7, "CYS", 1, 2, 3}}, ""},
    {"one record without a newline", "7 1 2 3 CYS", {{7, "CYS", 1, 2, 3}}, ""},
    {"a file cut inside its last record is refused", "7 1 2 3 CYS\n8 1 2", {},
     "ERROR(17): Problem with data - the file ends inside the record of line 2, which lacks a "
     "word (is the file cut short?): \"8 1 2\". The end.\n", true},
    {"a last record without its name is refused", "7 1 2 3 CYS\r\n8 1 2 3\r\n\r\n", {},
     "ERROR(17): Problem with data - the file ends inside the record of line 2, which lacks a "
     "word (is the file cut short?): \"8 1 2 3\". The end.\n", true},
    {"a record cut short over two lines", "7 1 2 3 CYS\n8 1\n2", {},
     "ERROR(17): Problem with data - the file ends inside the record of line 2, which lacks a "
     "word (is the file cut short?): \"8 1\". The end.\n", true},
    {"a file of one record cut short", "58 15.63", {},
     "ERROR(17): Problem with data - the file ends inside the record of line 1, which lacks a "
     "word (is the file cut short?): \"58 15.63\". The end.\n", true},
    {"a record cut short before a line that is no record", "7 1 2 3 CYS\n8 1 2\nEND\n", {},
     "ERROR(27): Problem with data - line 2 begins as a record but does not read as one: "
     "\"8 1 2\". The end.\n", true},
    // A last word that a number stopped short of: the file ends inside the
    // record, with or without a line end after it.
    {"a file cut after a sign", "7 1 2 3 CYS\n58 15.63 -", {}, kCut58 + "58 15.63 -" + kEnd, true},
    {"a file cut after a plus sign", "7 1 2 3 CYS\n58 15.63 +", {}, kCut58 + "58 15.63 +" + kEnd, true},
    {"a file cut after a point", "7 1 2 3 CYS\n58 15.63 .", {}, kCut58 + "58 15.63 ." + kEnd, true},
    {"a file cut after a sign and a point", "7 1 2 3 CYS\n58 15.63 -.\n", {},
     kCut58 + "58 15.63 -." + kEnd, true},
    {"a file cut after an exponent mark", "7 1 2 3 CYS\n58 1e", {}, kCut58 + "58 1e" + kEnd, true},
    {"a file cut after an exponent's sign", "7 1 2 3 CYS\n58 15.63 1e-", {},
     kCut58 + "58 15.63 1e-" + kEnd, true},
    {"a file cut after a capital exponent's sign", "7 1 2 3 CYS\n58 15.63 1 2.5E+ \n", {},
     kCut58 + "58 15.63 1 2.5E+ " + kEnd, true},
    {"a file cut after the sign of a number's rest", "7 1 2 3 CYS\n58 15.63 1.-", {},
     kCut58 + "58 15.63 1.-" + kEnd, true},
    {"a file cut after the sign of a residue number", "7 1 2 3 CYS\n-", {},
     "ERROR(17): Problem with data - the file ends inside the record of line 2, which lacks a "
     "word (is the file cut short?): \"-\". The end.\n", true},
    {"a file of one sign", "+", {},
     "ERROR(17): Problem with data - the file ends inside the record of line 1, which lacks a "
     "word (is the file cut short?): \"+\". The end.\n", true},
    {"a number beyond double at the end is no cut", "7 1 2 3 CYS\n58 15.63 1e400", {},
     "ERROR(27): Problem with data - line 2 begins as a record but does not read as one: "
     "\"58 15.63 1e400\". The end.\n", true},
    {"a sign followed by a word is no cut", "7 1 2 3 CYS\n58 15.63 - ALA\n", {},
     "ERROR(27): Problem with data - line 2 begins as a record but does not read as one: "
     "\"58 15.63 - ALA\". The end.\n", true},
    {"a cut number before a NUL byte", std::string("7 1 2 3 CYS\n58 1 - \0", 20), {},
     "ERROR(18): Problem with data - line 2 holds a NUL byte: the file is not text. The end.\n",
     true},
    {"a residue number beyond int at the end is no cut", "7 1 2 3 CYS\n99999999999", {},
     "ERROR(27): Problem with data - line 2 begins as a record but does not read as one: "
     "\"99999999999\". The end.\n", true},
    {"a record after a cut number on its line", "7 1 2 3 CYS\n58 15.63 - 59 1 2 3 A\n", {},
     "ERROR(13): Problem with data - line 2 does not read as a record, and records follow it: "
     "\"58 15.63 - 59 1 2 3 A\". The end.\n", true},
    {"a last line END without a line end is harmless", "7 1 2 3 CYS\nEND", {{7, "CYS", 1, 2, 3}}, ""},
    {"a sign and a point before a trailing line", "7 1 2 3 CYS\n-.\nEND\n", {{7, "CYS", 1, 2, 3}},
     ""},
    {"an exponent without digits before it is no number", "7 1 2 3 CYS\n.e", {{7, "CYS", 1, 2, 3}},
     ""},
    // A last line that begins as a record and does not read.
    {"an insertion code on the last line", "7 1 2 3 CYS\n58A 15.6 100.3 4.5 ALA\n", {},
     "ERROR(27): Problem with data - line 2 begins as a record but does not read as one: "
     "\"58A 15.6 100.3 4.5 ALA\". The end.\n", true},
    {"nan on the last line before END", "7 1 2 3 CYS\n58 nan 100.3 4.5 ALA\r\nEND\n", {},
     "ERROR(27): Problem with data - line 2 begins as a record but does not read as one: "
     "\"58 nan 100.3 4.5 ALA\". The end.\n", true},
    {"a decimal comma on the last line before TER", "7 1 2 3 CYS\n\n58 1,5 100.3 4.5 ALA\nTER\n", {},
     "ERROR(27): Problem with data - line 3 begins as a record but does not read as one: "
     "\"58 1,5 100.3 4.5 ALA\". The end.\n", true},
    {"a last line that begins with a point and a digit", "7 1 2 3 CYS\n.5 1 2 3 A\n", {},
     "ERROR(27): Problem with data - line 2 begins as a record but does not read as one: "
     "\".5 1 2 3 A\". The end.\n", true},
    {"a last line that begins with a sign and a digit", "7 1 2 3 CYS\n+8 1 2 x A\n", {},
     "ERROR(27): Problem with data - line 2 begins as a record but does not read as one: "
     "\"+8 1 2 x A\". The end.\n", true},
    {"a record spread over lines, named by its first line", "7 1 2 3 CYS\n8 1\n2 x A\n", {},
     "ERROR(27): Problem with data - line 2 begins as a record but does not read as one: "
     "\"8 1\". The end.\n", true},
    {"a line that begins with a sign, a point and a digit", "7 1 2 3 CYS\n-.5x 1 2 3 A\n-. 1 2 3 A\n",
     {}, "ERROR(27): Problem with data - line 2 begins as a record but does not read as one: "
     "\"-.5x 1 2 3 A\". The end.\n", true},
    {"TER, END and REMARK lines are harmless", "7 1 2 3 CYS\nTER\nREMARK 1 2 3 4\nEND\n",
     {{7, "CYS", 1, 2, 3}}, ""},
    {"a REMARK line of numbers is harmless", "7 1 2 3 CYS\nREMARK 1 2 3 4\n",
     {{7, "CYS", 1, 2, 3}}, ""},
    {"records of four words (a t frame)", "1 0 0 0\n2 3.8 0 0\n3 7.6 0 0\n", {},
     "ERROR(20): Problem with data - line 1 holds four words, not the five of a record (residue "
     "number, x, y, z, residue name): \"1 0 0 0\". The end.\n", true},
    {"a record without its name before others", "1 0 0 0 A\n2 3.8 0 0\n3 7.6 0 0 C\n", {},
     "ERROR(20): Problem with data - line 2 holds four words, not the five of a record (residue "
     "number, x, y, z, residue name): \"2 3.8 0 0\". The end.\n", true},
    {"numbers as names on the records' own lines are kept", "1 0 0 0 7\n2 3.8 0 0 8\n",
     {{1, "7", 0, 0, 0}, {2, "8", 3.8, 0, 0}}, ""},
    {"a record spread over lines with a name is kept", "1 0 0 0\nALA\n2 3.8 0 0\nGLY\n",
     {{1, "ALA", 0, 0, 0}, {2, "GLY", 3.8, 0, 0}}, ""},
    {"a record over three lines with a number as name is kept", "1 0 0\n0\n5\n2 3.8 0 0 B\n",
     {{1, "5", 0, 0, 0}, {2, "B", 3.8, 0, 0}}, ""},
    {"a record inside a line with a number as name on the next is kept",
     "1 0 0 0 A 2 3.8 0 0\n7\n", {{1, "A", 0, 0, 0}, {2, "7", 3.8, 0, 0}}, ""},
    {"a NUL byte", std::string("1 0 0 0 A\n2 3.8 0 0 B\0\n", 23), {},
     "ERROR(18): Problem with data - line 2 holds a NUL byte: the file is not text. The end.\n",
     true},
    {"NUL bytes after the last record (a file cut by a crash)",
     "1 0 0 0 A\n" + std::string(4096, '\0'), {},
     "ERROR(18): Problem with data - line 2 holds a NUL byte: the file is not text. The end.\n",
     true},
    {"a NUL byte after a record that does not read", std::string("1 0 0 0 A\nEND\n\0\n", 16), {},
     "ERROR(18): Problem with data - line 3 holds a NUL byte: the file is not text. The end.\n",
     true},
    {"a word beyond MAX_WORD_LENGTH", "1 0 0 0 A\n\n2 3.8 0 0 " + std::string(4097, 'Q') + "\n", {},
     "ERROR(18): Problem with data - line 3 holds a word of more than MAX_WORD_LENGTH = 4096 "
     "characters: the file is not text. The end.\n", true},
    {"empty file", "", {}, ""},
    {"only white space", " \n\t\n", {}, ""},
    {"first id 12.7 is truncated", "12.7 0 0 0 A\n13 3.8 0 0 B\n",
     {{12, "A", 0, 0, 0}, {13, "B", 3.8, 0, 0}}, ""},
    {"first id -3.9 is truncated toward zero", "-3.9 0 0 0 A\n", {{-3, "A", 0, 0, 0}}, ""},
    {"first id beyond int gives INT_MIN", "1e20 0 0 0 A\n", {{INT_MIN, "A", 0, 0, 0}}, ""},
    {"later fractional id shifts the fields", "1 0 0 0 A\n2.5 1 2 3 B\n",
     {{1, "A", 0, 0, 0}, {2, "3", 0.5, 1, 2}}, ""},
    {"a record that does not read before others refuses the file",
     "1 0 0 0 A\n2 x 0 0 B\n3 7.6 0 0 C\n", {},
     "ERROR(13): Problem with data - line 2 does not read as a record, and records follow it: "
     "\"2 x 0 0 B\". The end.\n", true},
    {"insertion code", "44 0 0 0 A\r\n45A 3.8 0 0 B\r\n46 7.6 0 0 C\r\n", {},
     "ERROR(13): Problem with data - line 2 does not read as a record, and records follow it: "
     "\"45A 3.8 0 0 B\". The end.\n", true},
    {"decimal comma", "1 0 0 0 A\n\n2 3,8 0 0 B\n3 7.6 0 0 C", {},
     "ERROR(13): Problem with data - line 3 does not read as a record, and records follow it: "
     "\"2 3,8 0 0 B\". The end.\n", true},
    {"TER line between records", "1 0 0 0 A\nTER\n2 3.8 0 0 B\n", {},
     "ERROR(13): Problem with data - line 2 does not read as a record, and records follow it: "
     "\"TER\". The end.\n", true},
    {"header line before the records", "# id x y z name\n1 0 0 0 A\n", {},
     "ERROR(13): Problem with data - line 1 does not read as a record, and records follow it: "
     "\"# id x y z name\". The end.\n", true},
    // Records after a bad one on its own line.
    {"records on the line of a bad record", "1 0 0 0 A 2 x 0 0 B 3 7.6 0 0 C\n", {},
     "ERROR(13): Problem with data - line 1 does not read as a record, and records follow it: "
     "\"1 0 0 0 A 2 x 0 0 B 3 7.6 0 0 C\". The end.\n", true},
    {"a record after a decimal comma on its line", "1 0 0 0 A\n2 1,5 0 0 B 3 7.6 0 0 C", {},
     "ERROR(13): Problem with data - line 2 does not read as a record, and records follow it: "
     "\"2 1,5 0 0 B 3 7.6 0 0 C\". The end.\n", true},
    {"a record after the bad word on a later line of its record",
     "1 0 0 0 A\n2 3.8\nx 0 B 3 7.6 0 0 C\n", {},
     "ERROR(13): Problem with data - line 2 does not read as a record, and records follow it: "
     "\"2 3.8\". The end.\n", true},
    {"a record on the bad line that ends on the next does not count",
     "1 0 0 0 A\nEND 3 7.6 0 0\nC\n", {{1, "A", 0, 0, 0}}, ""},
    {"words before the bad one do not count", "1 0 0 0 A\n2 3.8 0 0 B 3 7.6 x\n", {},
     "ERROR(27): Problem with data - line 2 begins as a record but does not read as one: "
     "\"2 3.8 0 0 B 3 7.6 x\". The end.\n", true},
    {"a record inside a later line does not count", "1 0 0 0 A\nTER\nREMARK 350 1 2 3 X\n",
     {{1, "A", 0, 0, 0}}, ""},
    {"tab and DEL in the line shown", "1 0 0 0 A\nx\t\x7f 1 2 3 B\n2 3.8 0 0 C\n", {},
     "ERROR(13): Problem with data - line 2 does not read as a record, and records follow it: "
     "\"x\t? 1 2 3 B\". The end.\n", true},
    {"a line of numbers after the last record is harmless (MASTER)",
     "1 0 0 0 A\n2 3.8 0 0 B\nMASTER 0 0 0 0 0 0 0 0 0 0 0 0\nEND\n",
     {{1, "A", 0, 0, 0}, {2, "B", 3.8, 0, 0}}, ""},
    {"a record whose name is a decimal number does not count", "1 0 0 0 A\nX 1 2 3 4 4.5\n",
     {{1, "A", 0, 0, 0}}, ""},
    {"lines that are not records after the last one are harmless",
     "1 0 0 0 A\n2 3.8 0 0 B\nTER\nMASTER 0 0 0 0 0 0 0 0\n\nEND\n",
     {{1, "A", 0, 0, 0}, {2, "B", 3.8, 0, 0}}, ""},
    // A line whose first word does not begin as a number is text: whatever
    // follows on it (numbers, words, a "t") is no record.
    {"a comment line of numbers and a word is harmless", "1 0 0 0 A\n# residues 1 2 3 4 total\n",
     {{1, "A", 0, 0, 0}}, ""},
    {"a PDB ANISOU line after the last record is harmless",
     "1 0 0 0 A\nANISOU    1  N   MET A   1     2406   1606   1915   -102    -23    230       N\n",
     {{1, "A", 0, 0, 0}}, ""},
    {"an END line with a record's words is harmless", "1 0 0 0 A\r\nEND 2 3.8 0 0 B\r\n",
     {{1, "A", 0, 0, 0}}, ""},
    {"a text line alone is no record", "REMARK 2 3.8 0 0 B\n", {}, ""},
    {"a text line after blank lines alone is no record", "\n \n# 2 3.8 0 0 B", {}, ""},
    // ... but a record at the start of a later line counts, whatever its name
    // and however many lines it spans.
    {"a record after a text line of numbers", "1 0 0 0 A\n# residues 1 2 3 4 total\n2 3.8 0 0 B\n",
     {}, "ERROR(13): Problem with data - line 2 does not read as a record, and records follow it: "
     "\"# residues 1 2 3 4 total\". The end.\n", true},
    {"a record named by a number after a text line", "1 0 0 0 A\nTER\n2 3.8 0 0 5\n", {},
     "ERROR(13): Problem with data - line 2 does not read as a record, and records follow it: "
     "\"TER\". The end.\n", true},
    {"a record over three lines after a text line", "1 0 0 0 A\nTER\n2 3.8\n0\n0 B\n", {},
     "ERROR(13): Problem with data - line 2 does not read as a record, and records follow it: "
     "\"TER\". The end.\n", true},
    // A text word after a record on its line is a bad record inside the
    // line: the records after it on that line count.
    {"a stray word between records on one line", "1 0 0 0 A junk 2 3.8 0 0 B\n", {},
     "ERROR(13): Problem with data - line 1 does not read as a record, and records follow it: "
     "\"1 0 0 0 A junk 2 3.8 0 0 B\". The end.\n", true},
    {"a MASTER word after a record on its line", "1 0 0 0 A\n2 3.8 0 0 B MASTER 3 7.6 0 0 C", {},
     "ERROR(13): Problem with data - line 2 does not read as a record, and records follow it: "
     "\"2 3.8 0 0 B MASTER 3 7.6 0 0 C\". The end.\n", true},
    {"the rest of a later id before records on its line", "1 0 0 0 A\n2 0 0 0 B 3.x 7.6 0 0 C 4 1 1 1 D\n",
     {}, "ERROR(13): Problem with data - line 2 does not read as a record, and records follow it: "
     "\"2 0 0 0 B 3.x 7.6 0 0 C 4 1 1 1 D\". The end.\n", true},
    // Where the same-line check holds (a bad record that begins as one or
    // starts inside a line), a record after it there counts only when it
    // lies whole on that line with a name that is no number, and words of
    // later lines count only at the start of their line.
    {"a record named by an integer after a stray word", "1 0 0 0 A junk 2 3.8 0 0 5\n",
     {{1, "A", 0, 0, 0}}, ""},
    {"a record named by a decimal after a stray word", "1 0 0 0 A junk 2 3.8 0 0 4.5\n",
     {{1, "A", 0, 0, 0}}, ""},
    {"a record named by a number after a bad one that begins as a record",
     "1 0 0 0 A\n2 x 0 0 B 3 7.6 0 0 5\n", {},
     "ERROR(27): Problem with data - line 2 begins as a record but does not read as one: "
     "\"2 x 0 0 B 3 7.6 0 0 5\". The end.\n", true},
    {"a record after a stray word that ends on the next line", "1 0 0 0 A junk 3 7.6 0 0\nC\n",
     {{1, "A", 0, 0, 0}}, ""},
    {"a record inside a line after a bad one that begins as a record",
     "1 0 0 0 A\n2 x 0 0 B\nREMARK 350 1 2 3 X\n", {},
     "ERROR(27): Problem with data - line 2 begins as a record but does not read as one: "
     "\"2 x 0 0 B\". The end.\n", true},
    // The first record of the file, its id read as a floating-point number.
    {"a first record with records on its line", "1 x 0 0 A 2 3.8 0 0 B\n", {},
     "ERROR(13): Problem with data - line 1 does not read as a record, and records follow it: "
     "\"1 x 0 0 A 2 3.8 0 0 B\". The end.\n", true},
    {"a file of one record with an insertion code", "58A 15.6 100.3 4.5 ALA\n", {},
     "ERROR(27): Problem with data - line 1 begins as a record but does not read as one: "
     "\"58A 15.6 100.3 4.5 ALA\". The end.\n", true},
    {"a first record that begins with a point", ".5x 1 2 3 A\nEND\n", {},
     "ERROR(27): Problem with data - line 1 begins as a record but does not read as one: "
     "\".5x 1 2 3 A\". The end.\n", true},
    // A last record that lacks only its name takes the word of a trailing
    // line as its name.
    {"a last record without its name before END", "7 1 2 3 CYS\n8 1 2 3\nEND\n",
     {{7, "CYS", 1, 2, 3}, {8, "END", 1, 2, 3}}, ""},
    {"a long bad line is cut, control characters shown as ?",
     "1 0 0 0 A\nx\x01 " + std::string(100, 'y') + "\n2 3.8 0 0 B\n", {},
     "ERROR(13): Problem with data - line 2 does not read as a record, and records follow it: "
     "\"x? " + std::string(77, 'y') + "...\". The end.\n", true},
    {"later id beyond int", "1 0 0 0 A\n99999999999 3.8 0 0 B\n", {},
     "ERROR(27): Problem with data - line 2 begins as a record but does not read as one: "
     "\"99999999999 3.8 0 0 B\". The end.\n", true},
    {"equal ids 0.001 apart are one atom twice", "1 0 0 0 A\n5 3.8 0 0 B\n5 3.801 0 0 B\n",
     {}, "ERROR(1): Problem with data - two identical atoms with id 5 in the file. The end.\n"},
    {"equal ids 0.01 apart are kept", "5 0 0 0 A\n5 0.01 0 0 B\n",
     {{5, "A", 0, 0, 0}, {5, "B", 0.01, 0, 0}}, ""},
    {"same position with another id is kept", "5 0 0 0 A\n6 0 0 0 B\n",
     {{5, "A", 0, 0, 0}, {6, "B", 0, 0, 0}}, ""},
};
// clang-format on

TEST(ChainRead, MatchesTable) {
    // A fresh directory for this test's files; an empty path means it could not be made, and the
    // test stops there.
    const ScratchDirectory dir("readers");
    ASSERT_FALSE(dir.path().empty());
    // Numbers the files chain0.txt, chain1.txt and so on, so no case reads another's content.
    int n = 0;
    for (const ChainFileCase& c : kChainFileCases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir.Write("chain" + std::to_string(n++) + ".txt", c.content);
        // Both flags are seeded opposite to what the case expects (unable true, refused the
        // reverse of c.refused), so they pass only if ChainRead writes them.
        bool unable = true;
        bool refused = !c.refused;
        std::vector<ChainAtom> chain;
        // MessagesOf hands the lambda a sink and returns all the text written to it, compared here
        // with the whole expected message.
        EXPECT_EQ(MessagesOf([&](MessageSink& m) { chain = ChainRead(file, unable, refused, m); }),
                  c.message);
        // Every file here exists and opens, so unable stays false even for refused content: a bad
        // record refuses, it does not make the file unreadable.
        EXPECT_FALSE(unable);
        EXPECT_EQ(refused, c.refused);
        // For refused rows this checks the chain is empty, so no partial chain comes back with a
        // refusal.
        ExpectChain(chain, c.chain);
    }
}

TEST(ChainRead, MissingFileSetsUnableQuietly) {
    const ScratchDirectory dir("readers");
    // Seeded false so the test shows the missing file sets it; the overload without the refused
    // flag is used.
    bool unable = false;
    std::vector<ChainAtom> chain;
    EXPECT_EQ(MessagesOf([&](MessageSink& m) {
                  chain = ChainRead(dir.path() + "/missing.txt", unable, m);
              }),
              "");
    EXPECT_TRUE(unable);
    EXPECT_TRUE(chain.empty());
}

TEST(ChainRead, DirectoryIsUnreadableQuietly) {
    // Opening a directory works, reading it fails: the file cannot be read,
    // which the caller reports as a file it cannot open.
    const ScratchDirectory dir("readers");
    bool unable = false;
    // Seeded true so the test shows a failed read is not counted as refused content.
    bool refused = true;
    EXPECT_EQ(MessagesOf([&](MessageSink& m) { ChainRead(dir.path(), unable, refused, m); }), "");
    EXPECT_TRUE(unable);
    EXPECT_FALSE(refused);

    // The same directory read through the trajectory reader's input type: recognition writes no
    // message, and the failure shows through InputReadFailed afterwards.
    std::ifstream in(dir.path());
    InputText text(in);
    // timeS and time are outputs recognition could fill; here they only make the call.
    std::string timeS;
    double time = 0;
    EXPECT_EQ(MessagesOf([&](MessageSink& m) { T_ChainReadFirst(text, timeS, time, m); }), "");
    EXPECT_TRUE(InputReadFailed(text));
}

// ---- format recognition ----

struct FirstCase {
    const char* name;
    const char* content;
    // The return of T_ChainReadFirst: 0 for the t format, 1 for the xyz format whose second word
    // is "generated", -1 when neither is found; the tests below add -2 for input refused with a
    // message.
    int type;
    // The time word after a first "t", "0.5" for "t 0.5"; the xyz format and unrecognised input
    // leave the seeded "old".
    const char* timeS;
    // For the xyz format the count read from the first word's leading digits: "12abc" gives 12,
    // "abc" 0, "-5" -5, 4294967297 = 2^32 + 1 wraps to 1, and a count beyond long starts from
    // LONG_MAX, which with a 64-bit long wraps to -1. The t format and unrecognised input leave
    // the seeded -7.
    double time;
    const char* next_word;  // the first word of the first record, "" when none reads
};

// clang-format off
const FirstCase kFirstCases[] = {
    {"t format", "t 0.5 1 0 0 0\n", 0, "0.5", -7, "1"},
    {"t alone at the end of the file", "t", -1, "old", -7, ""},
    {"xyz format", "12 generated by x\nCA 0 0 0\n", 1, "old", 12, "CA"},
    {"xyz count without digits", "abc generated by x\n", 1, "old", 0, ""},
    {"xyz count with trailing letters", "12abc generated by x\n", 1, "old", 12, ""},
    {"xyz negative count", "-5 generated by x\n", 1, "old", -5, ""},
    {"xyz count wraps modulo 2^32", "4294967297 generated by x\n", 1, "old", 1, ""},
    {"xyz count beyond long wraps from LONG_MAX", "99999999999999999999999 generated a b\n", 1,
     "old", -1, ""},
    {"second word not generated", "12 Generated by x\n", -1, "old", -7, ""},
    {"generated at the end of the file", "12 generated", -1, "old", -7, ""},
    {"empty", "", -1, "old", -7, ""},
};
// clang-format on

TEST(TChainReadFirst, MatchesTable) {
    for (const FirstCase& c : kFirstCases) {
        SCOPED_TRACE(c.name);
        // Each row reads from a string stream wrapped in InputText, the input type both frame
        // readers take.
        std::istringstream in(c.content);
        InputText text(in);
        // Seeds show which outputs each format writes: "old" and -7 survive wherever the table
        // repeats them.
        std::string timeS = "old";
        double time = -7;
        // No row writes a message: "t" alone at the end of the file, "12 generated" without more
        // and the empty input return -1 quietly, unlike a "t" followed by a line end in the test
        // below.
        EXPECT_EQ(MessagesOf([&](MessageSink& m) {
                      EXPECT_EQ(T_ChainReadFirst(text, timeS, time, m), c.type);
                  }),
                  "");
        EXPECT_EQ(timeS, c.timeS);
        EXPECT_EQ(time, c.time);
        // Only for a recognised format is the read position checked.
        if (c.type >= 0) {
            // The input is left at the first record of the first frame: a
            // frame of one record reads it.
            std::vector<ChainAtom> chain;
            bool end = false;
            bool failed = false;
            // The xyz reader is handed a count of one, so its frame holds at most the record after
            // the header; end, failed and the messages of this read are not checked.
            int one = 1;
            std::ostringstream ignored;
            if (c.type == 0) {
                T_ChainRead0(text, end, chain, failed, ignored);
            } else {
                T_ChainRead1(text, end, chain, one, ignored);
            }
            // One record when next_word names one: "1" is the id in "t 0.5 1 0 0 0", "CA" the name
            // on the xyz record line; rows with "", such as "12abc generated by x", have no record
            // line and read none.
            EXPECT_EQ(chain.size(), std::string(c.next_word).empty() ? 0u : 1u);
        }
    }
}

// A first "t" without its time word, with a line end after it: the file was
// cut right after it, no trajectory of one frame without records.
TEST(TChainReadFirst, TimeMissingIsACut) {
    for (const std::string content : {"t\n", "t \r\n\n", "\n\nt\t\n"}) {
        SCOPED_TRACE(content);
        std::istringstream in(content);
        InputText text(in);
        std::string timeS;
        double time = 0;
        const long line = content[0] == '\n' ? 3 : 1;
        // shown is the t's line without its end: "\n\nt\t\n" drops two characters to "t\t\n", then
        // the cut at the newline leaves "t\t"; "t \r\n\n" gives "t ".
        std::string shown = content.substr(line == 3 ? 2 : 0);
        shown = shown.substr(0, shown.find_first_of("\r\n"));
        // -2 marks the input as refused, with ERROR(17) naming the t's line and quoting it.
        EXPECT_EQ(MessagesOf([&](MessageSink& m) {
                      EXPECT_EQ(T_ChainReadFirst(text, timeS, time, m), -2);
                  }),
                  "ERROR(17): Problem with data - the file ends inside the record of line " +
                      std::to_string(line) + ", which lacks a word (is the file cut short?): \"" +
                      shown + "\". The end.\n");
    }
}

// Input that is not text in any of the words that name the format.
TEST(TChainReadFirst, NotTextIsRefused) {
    // A std::string keeps the NUL byte; a C string literal would end at it.
    const std::string kNul(1, '\0');
    // The NUL takes the place of each header word in turn: the first word, the time after "t", and
    // the words after the count, after "generated" and after "by".
    for (const std::string& content :
         {kNul, "t " + kNul, "12 " + kNul, "12 generated " + kNul, "12 generated by " + kNul}) {
        // The size tells the five cases apart without printing the NUL.
        SCOPED_TRACE(content.size());
        std::istringstream in(content + "\n1 0 0 0\n");
        InputText text(in);
        std::string timeS;
        double time = 0;
        EXPECT_EQ(MessagesOf([&](MessageSink& m) {
                      EXPECT_EQ(T_ChainReadFirst(text, timeS, time, m), -2);
                  }),
                  "ERROR(18): Problem with data - line 1 holds a NUL byte: the file is not text. "
                  "The end.\n");
    }
}

// ---- trajectory frames ----

struct ExpectedFrame {
    // The frame's time string as ReadAllFrames returns it: in the t format the word of the "t"
    // that ends the frame, "1.0" for a frame followed by "t 1.0", "" for the last; in the xyz rows
    // "0", or "-1" on a frame whose reading ended in an error.
    std::string time;
    // True on the last frame only, in every row.
    bool end;
    std::vector<Expected> chain;
    // Marks a frame cut short by a bad record; its chain keeps the records read before the bad
    // one, as {1 0 0 0} before "2 3.8 -".
    bool failed = false;
};

struct TrajectoryCase {
    const char* name;
    std::string content;
    // The frames in file order; message is all the text ReadAllFrames writes, over all the frames.
    std::vector<ExpectedFrame> frames;
    std::string message;
};

// Recognises the format with the overload that takes no sink, then reads every frame; for the xyz
// format time holds the first count, handed on as an int, and for the t format time keeps its 0.
void CheckTrajectory(const TrajectoryCase& c, int expected_type) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.content);
    InputText text(in);
    std::string timeS;
    double time = 0;
    // ASSERT: input recognised as the other format, or not at all, must not reach the frame
    // reader.
    ASSERT_EQ(T_ChainReadFirst(text, timeS, time), expected_type);
    std::vector<Frame> frames;
    EXPECT_EQ(MessagesOf([&](MessageSink& m) {
                  frames = ReadAllFrames(text, expected_type, static_cast<int>(time), 100, m);
              }),
              c.message);
    // ASSERT on the count before the frames are indexed.
    ASSERT_EQ(frames.size(), c.frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        EXPECT_EQ(frames[i].time, c.frames[i].time);
        EXPECT_EQ(frames[i].end, c.frames[i].end);
        EXPECT_EQ(frames[i].failed, c.frames[i].failed);
        ExpectChain(frames[i].chain, c.frames[i].chain);
    }
}

// clang-format off
const TrajectoryCase kTFormatCases[] = {
    {"two frames",
     "t 0.5\n1 0 0 0\n2 3.8 0 0\nt 1.0\n1 1 1 1\n",
     {{"1.0", false, {{1, "", 0, 0, 0}, {2, "", 3.8, 0, 0}}}, {"", true, {{1, "", 1, 1, 1}}}},
     ""},
    {"last coordinate at the end of the file is read", "t 0\n1 0 0 7",
     {{"", true, {{1, "", 0, 0, 7}}}}, ""},
    {"empty frame between two t words", "t 0 t 1 1 0 0 0\n",
     {{"1", false, {}}, {"", true, {{1, "", 0, 0, 0}}}}, ""},
    {"t and time at the end give a final empty frame", "t 0 1 0 0 0 t 5",
     {{"5", false, {{1, "", 0, 0, 0}}}, {"", true, {}}}, ""},
    {"fractional first id is truncated with a message, once per frame",
     "t 0 12.7 0 0 0 13.2 1 1 1 t 1 -4.5 0 0 0\n",
     {{"1", false, {{12, "", 0, 0, 0}, {13, "", 1, 1, 1}}}, {"", true, {{-4, "", 0, 0, 0}}}},
     "First number in the file isn't integer. We round it.\n"
     "First number in the file isn't integer. We round it.\n"},
    {"trailing lines that are not records end the file quietly",
     "t 0\n1 0 0 0\nEND\n", {{"", true, {{1, "", 0, 0, 0}}}}, ""},
    {"id beyond int is clamped and reported", "t 0 3000000000 1 2 3\n",
     {{"", true, {{INT_MAX, "", 1, 2, 3}}}},
     "First number in the file isn't integer. We round it.\n"},
    {"a record that does not read before others fails its frame",
     "t 0\n1 0 0 0\nt 1\n1 0 0 0\n20 1.0 x 2.0\n21 0 0 0\n",
     {{"1", false, {{1, "", 0, 0, 0}}}, {"", true, {{1, "", 0, 0, 0}}, true}},
     "ERROR(13): Problem with data - line 5 does not read as a record, and records follow it: "
     "\"20 1.0 x 2.0\". The end.\n"},
    {"an id without digits before a frame fails its frame", "t 0\n1 0 0 0\nab 1 2 3\nt 1\n",
     {{"", true, {{1, "", 0, 0, 0}}, true}},
     "ERROR(13): Problem with data - line 3 does not read as a record, and records follow it: "
     "\"ab 1 2 3\". The end.\n"},
    {"file ending inside a record", "t 0 1 0 0 0 2 3.8",
     {{"", true, {{1, "", 0, 0, 0}}, true}},
     "ERROR(17): Problem with data - the file ends inside the record of line 1, which lacks a "
     "word (is the file cut short?): \"t 0 1 0 0 0 2 3.8\". The end.\n"},
    {"last record without its z", "t 0\n1 0 0 0\n2 3.8 0\n\n",
     {{"", true, {{1, "", 0, 0, 0}}, true}},
     "ERROR(17): Problem with data - the file ends inside the record of line 3, which lacks a "
     "word (is the file cut short?): \"2 3.8 0\". The end.\n"},
    {"a record cut short before the next frame fails its frame",
     "t 0\n1 0 0 0\n2 3.8\nt 1\n1 0 0 0\n",
     {{"", true, {{1, "", 0, 0, 0}}, true}},
     "ERROR(13): Problem with data - line 3 does not read as a record, and records follow it: "
     "\"2 3.8\". The end.\n"},
    // The end of the file inside a record's last word.
    {"a first frame cut after a sign", "t 0\n1 0 0 0\n2 3.8 -",
     {{"", true, {{1, "", 0, 0, 0}}, true}},
     "ERROR(17): Problem with data - the file ends inside the record of line 3, which lacks a "
     "word (is the file cut short?): \"2 3.8 -\". The end.\n"},
    {"a later frame cut after a sign", "t 0\n1 0 0 0\nt 1\n1 0 0 0\n2 -",
     {{"1", false, {{1, "", 0, 0, 0}}}, {"", true, {{1, "", 0, 0, 0}}, true}},
     "ERROR(17): Problem with data - the file ends inside the record of line 5, which lacks a "
     "word (is the file cut short?): \"2 -\". The end.\n"},
    {"a frame cut after the sign of a residue number", "t 0\n1 0 0 0\n-\n",
     {{"", true, {{1, "", 0, 0, 0}}, true}},
     "ERROR(17): Problem with data - the file ends inside the record of line 3, which lacks a "
     "word (is the file cut short?): \"-\". The end.\n"},
    {"a frame cut after an exponent mark", "t 0\n1 0 0 1e", {{"", true, {}, true}},
     "ERROR(17): Problem with data - the file ends inside the record of line 2, which lacks a "
     "word (is the file cut short?): \"1 0 0 1e\". The end.\n"},
    // Records after a bad one on its own line.
    {"records on the line of a bad record", "t 0\n1 0 0 0 2 x 0 0 3 7.6 0 0\n",
     {{"", true, {{1, "", 0, 0, 0}}, true}},
     "ERROR(13): Problem with data - line 2 does not read as a record, and records follow it: "
     "\"1 0 0 0 2 x 0 0 3 7.6 0 0\". The end.\n"},
    {"a t on the line of a bad record", "t 0\n1 0 0 0 x t 1 1 0 0 0\n",
     {{"", true, {{1, "", 0, 0, 0}}, true}},
     "ERROR(13): Problem with data - line 2 does not read as a record, and records follow it: "
     "\"1 0 0 0 x t 1 1 0 0 0\". The end.\n"},
    {"a record on the bad line that ends on the next does not count", "t 0\n1 0 0 0 x 2 0 0\n0\n",
     {{"", true, {{1, "", 0, 0, 0}}}}, ""},
    {"words before the bad one do not count", "t 0\n1 0 0 0 .5 1 2\n",
     {{"", true, {{1, "", 0, 0, 0}}, true}},
     "ERROR(27): Problem with data - line 2 begins as a record but does not read as one: "
     "\"1 0 0 0 .5 1 2\". The end.\n"},
    // A last line that begins as a record and does not read.
    {"nan on the last line", "t 0\n1 0 0 0\n58 nan 1 2\nEND\n",
     {{"", true, {{1, "", 0, 0, 0}}, true}},
     "ERROR(27): Problem with data - line 3 begins as a record but does not read as one: "
     "\"58 nan 1 2\". The end.\n"},
    {"a decimal comma on the last line", "t 0\n1 0 0 0\n58 1,5 2 3\n",
     {{"", true, {{1, "", 0, 0, 0}}, true}},
     "ERROR(27): Problem with data - line 3 begins as a record but does not read as one: "
     "\"58 1,5 2 3\". The end.\n"},
    {"the word whose rest failed does not count", "t 0\n7 1 2abc 4 5 6\n", {{"", true, {}, true}},
     "ERROR(27): Problem with data - line 2 begins as a record but does not read as one: "
     "\"7 1 2abc 4 5 6\". The end.\n"},
    {"an insertion code reads as its number", "t 0\n1 0 0 0\n58A 1 2 3\n",
     {{"", true, {{1, "", 0, 0, 0}, {58, "", 1, 2, 3}}}}, ""},
    // A line whose first word does not begin as a number is text: whatever
    // follows on it (numbers, a "t") is no record, nor a frame.
    {"a comment line with a t after the last record is harmless",
     "t 0\n1 0 0 0\n# t is the time in ps\n", {{"", true, {{1, "", 0, 0, 0}}}}, ""},
    {"a MASTER line of numbers is harmless", "t 0\n1 0 0 0\nMASTER 0 0 0 0 0 0 0 0 25 0 1 0\r\n",
     {{"", true, {{1, "", 0, 0, 0}}}}, ""},
    {"an END line with a t is harmless", "t 0\n1 0 0 0\nEND t\n", {{"", true, {{1, "", 0, 0, 0}}}},
     ""},
    {"a text line alone is no frame", "t 0\nREMARK 1 2 3 4 t 5\n", {{"", true, {}}}, ""},
    // ... but a record or a "t" at the start of a later line counts, however
    // many lines the record spans; a text word after a record on its line
    // is a bad record inside the line.
    {"a record over lines after a text line", "t 0\n1 0 0 0\nTER\n2 1\n1\n1\n",
     {{"", true, {{1, "", 0, 0, 0}}, true}},
     "ERROR(13): Problem with data - line 3 does not read as a record, and records follow it: "
     "\"TER\". The end.\n"},
    {"a t line after a text line of numbers", "t 0\n1 0 0 0\nREMARK 1 2 3 4\nt 1\n1 0 0 0\n",
     {{"", true, {{1, "", 0, 0, 0}}, true}},
     "ERROR(13): Problem with data - line 3 does not read as a record, and records follow it: "
     "\"REMARK 1 2 3 4\". The end.\n"},
    {"a MASTER word after a record on its line", "t 0\n1 0 0 0 MASTER 2 0 0 0\n",
     {{"", true, {{1, "", 0, 0, 0}}, true}},
     "ERROR(13): Problem with data - line 2 does not read as a record, and records follow it: "
     "\"1 0 0 0 MASTER 2 0 0 0\". The end.\n"},
    {"the rest of a coordinate before a record on its line", "t 0\n1 0 0 0x 2 0 0 0\n",
     {{"", true, {{1, "", 0, 0, 0}}, true}},
     "ERROR(13): Problem with data - line 2 does not read as a record, and records follow it: "
     "\"1 0 0 0x 2 0 0 0\". The end.\n"},
    // A "t" without its time at the end of the file: the file was cut there.
    {"a t without its time at the end", "t 0\n1 0 0 0\nt\n",
     {{"", true, {{1, "", 0, 0, 0}}, true}},
     "ERROR(17): Problem with data - the file ends inside the record of line 3, which lacks a "
     "word (is the file cut short?): \"t\". The end.\n"},
    {"a t without its time or line end, after two frames", "t 0\n1 0 0 0\nt 1\n2 0 0 0\r\nt \r\n\n",
     {{"1", false, {{1, "", 0, 0, 0}}}, {"", true, {{2, "", 0, 0, 0}}, true}},
     "ERROR(17): Problem with data - the file ends inside the record of line 5, which lacks a "
     "word (is the file cut short?): \"t \". The end.\n"},
    {"a t that ends the file after a record on its line", "t 0\n1 0 0 0 t",
     {{"", true, {{1, "", 0, 0, 0}}, true}},
     "ERROR(17): Problem with data - the file ends inside the record of line 2, which lacks a "
     "word (is the file cut short?): \"1 0 0 0 t\". The end.\n"},
    {"TER and REMARK lines after the last record are harmless",
     "t 0\n1 0 0 0\nTER\nREMARK the end\n", {{"", true, {{1, "", 0, 0, 0}}}}, ""},
    {"a NUL byte fails its frame",
     "t 0\n1 0 0 0\nt 1\n1 0 0 0\n2 3.8 0 \x01\x7f" + std::string(1, '\0') + "\n",
     {{"1", false, {{1, "", 0, 0, 0}}}, {"", true, {{1, "", 0, 0, 0}}, true}},
     "ERROR(18): Problem with data - line 5 holds a NUL byte: the file is not text. The end.\n"},
};
// clang-format on

TEST(TChainRead0, MatchesTable) {
    // Each t row must be recognised as 0. Ids "12.7" and "13.2" become 12 and 13 with one message
    // for the frame, "-4.5" becomes -4, 3000000000 is clamped to INT_MAX, and "58A" reads as 58,
    // where the chain file refuses an insertion code.
    for (const TrajectoryCase& c : kTFormatCases) {
        CheckTrajectory(c, 0);
    }
}

// xyz format errors end with this message, which has no ERROR number unlike the others; the frame
// they end shows time "-1".
const char kWrongFormat[] = "Wrong format of an input file. Stop.\n";

// clang-format off
const TrajectoryCase kXyzCases[] = {
    {"two frames",
     "2 generated by x\nC 0 0 0\nC 3.8 0 0\n2 a b c\nC 0 0 1\nC 1 1 1\n",
     {{"0", false, {{1, "", 0, 0, 0}, {2, "", 3.8, 0, 0}}},
      {"0", true, {{1, "", 0, 0, 1}, {2, "", 1, 1, 1}}}},
     ""},
    {"frame counts may change", "1 generated by x\nC 0 0 0\n2 a b c\nC 0 0 1\nC 1 1 1\n",
     {{"0", false, {{1, "", 0, 0, 0}}}, {"0", true, {{1, "", 0, 0, 1}, {2, "", 1, 1, 1}}}},
     ""},
    {"last z at the end of the file is read", "2 generated by x\nC 0 0 0\nC 1 1 1",
     {{"0", true, {{1, "", 0, 0, 0}, {2, "", 1, 1, 1}}}}, ""},
    {"a record where the next count belongs: the count was too small",
     "1 generated by x\nC 0 0 0\nC 1 1 1\n1 a b c\nC 2 2 2\n",
     {{"-1", true, {{1, "", 0, 0, 0}}}},
     "ERROR(14): Problem with data - line 3 does not begin with the next frame's atom count, and "
     "records follow it (does the count of the frame before match its records?): \"C 1 1 1\". "
     "The end.\n"},
    {"a bad count before a frame header", "1 generated by x\nC 0 0 0\nx a b c\n1 a b c\n",
     {{"-1", true, {{1, "", 0, 0, 0}}}},
     "ERROR(14): Problem with data - line 3 does not begin with the next frame's atom count, and "
     "records follow it (does the count of the frame before match its records?): \"x a b c\". "
     "The end.\n"},
    {"trailing lines after the last frame are harmless", "1 generated by x\nC 0 0 0\nEND\n",
     {{"0", true, {{1, "", 0, 0, 0}}}}, ""},
    {"record that does not read", "2 generated by x\nC 0 0 0\nC 1 one 1\n",
     {{"-1", true, {{1, "", 0, 0, 0}}}}, kWrongFormat},
    {"header with too few words", "1 generated by x\nC 0 0 0\n1 a\n",
     {{"-1", true, {{1, "", 0, 0, 0}}}}, kWrongFormat},
    {"negative count reads no record", "-3 generated by x\n", {{"0", true, {}}}, ""},
    {"zero count then a frame", "0 generated by x\n1 a b c\nC 2 2 2\n",
     {{"0", false, {}}, {"0", true, {{1, "", 2, 2, 2}}}}, ""},
    {"huge count ends in a format error", "2147483647 generated by x\nC 0 0 0\n",
     {{"-1", true, {{1, "", 0, 0, 0}}}}, kWrongFormat},
    {"next count beyond int is the end", "1 generated by x\nC 0 0 0\n99999999999 a b c\n",
     {{"0", true, {{1, "", 0, 0, 0}}}}, ""},
    {"a count at the end of the file lacks its three words", "1 generated by x\nC 0 0 0\n1",
     {{"-1", true, {{1, "", 0, 0, 0}}}}, kWrongFormat},
    {"a count and a line end at the end of the file", "1 generated by x\nC 0 0 0\n1\n",
     {{"-1", true, {{1, "", 0, 0, 0}}}}, kWrongFormat},
    {"a count too small, frames packed on one line",
     "1 generated by x C 0 0 0 C 1 1 1 1 a b c C 2 2 2\n", {{"-1", true, {{1, "", 0, 0, 0}}}},
     "ERROR(14): Problem with data - line 1 does not begin with the next frame's atom count, and "
     "records follow it (does the count of the frame before match its records?): \"1 generated "
     "by x C 0 0 0 C 1 1 1 1 a b c C 2 2 2\". The end.\n"},
    {"a word that is no count after the last frame is harmless",
     "1 generated by x\nC 0 0 0 END\n", {{"0", true, {{1, "", 0, 0, 0}}}}, ""},
    {"a word beyond MAX_WORD_LENGTH in a record",
     "1 generated by x\nC 0 0 0\n1 a b c\nC 0 0 0\n1 a b c\n" + std::string(5000, 'C') + " 0 0 0\n",
     {{"0", false, {{1, "", 0, 0, 0}}}, {"0", false, {{1, "", 0, 0, 0}}}, {"-1", true, {}}},
     "ERROR(18): Problem with data - line 6 holds a word of more than MAX_WORD_LENGTH = 4096 "
     "characters: the file is not text. The end.\n"},
};
// clang-format on

TEST(TChainRead1, MatchesTable) {
    // Each xyz row must be recognised as 1. A record where the next count belongs, as when "1
    // generated by x" has two records, gives ERROR(14); a next count beyond int, 99999999999, ends
    // the reading quietly; a negative count reads no record; a count of 2147483647 runs out of
    // records and ends in the format error.
    for (const TrajectoryCase& c : kXyzCases) {
        CheckTrajectory(c, 1);
    }
}

}  // namespace

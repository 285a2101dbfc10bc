// Tests of the command line: option scanning, range fixes, forcing rules,
// argument errors, the name stem and the chain letter.
#include "main_atan_zOgonem_zOrientacja_Varen130715.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Everything one parse produces: the return value, the filled settings and what went to each of
// the two streams.
struct Parsed {
    int result;
    RunSettings s;
    std::string out;
    std::string err;
};

// Parses "loopsurf file 5 40" followed by the given option words.
Parsed Parse(const std::vector<std::string>& words,
             const std::vector<std::string>& head = {"loopsurf", "data/1abc.txt", "5", "40"}) {
    // The head is the program name, a data file and bridge residues 5 and 40. Option words are
    // appended after it.
    std::vector<std::string> all = head;
    all.insert(all.end(), words.begin(), words.end());
    // The pointers point into the strings of `all`. That vector is not changed again before the
    // call, so they stay valid for its duration.
    std::vector<const char*> argv;
    for (const std::string& w : all) {
        argv.push_back(w.c_str());
    }
    // Value-initialised, so the settings hold defined values before the parser fills them.
    Parsed p{};
    std::ostringstream out;
    std::ostringstream err;
    // Return values seen in these tests: 1 to go on, 0 after printing usage, and -1 on an argument
    // error.
    p.result = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err, p.s);
    p.out = out.str();
    p.err = err.str();
    return p;
}

// These defaults are the baseline that the table rows below differ from. Without -cl the maximum
// is 5 and the edge check is off.
TEST(ParseCommandLine, DefaultsWithThreeArguments) {
    const Parsed p = Parse({});
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(p.s.files, 0);
    EXPECT_EQ(p.s.option, 1);
    EXPECT_EQ(p.s.m, 1u);
    EXPECT_EQ(p.s.output, 0);
    EXPECT_EQ(p.s.control_dist, 1);
    EXPECT_EQ(p.s.step, 1);
    EXPECT_EQ(p.s.max_lenght, 5.0);
    EXPECT_FALSE(p.s.check_lenghts_edges);
    EXPECT_EQ(p.s.uMIN_AMINO_DIST, 10);
    EXPECT_EQ(p.s.uMIN_AMINO_DIST_FROM_BRIDGE, 3);
    EXPECT_EQ(p.s.uMIN_AMINO_DIST_FROM_TAIL, 3);
    EXPECT_EQ(p.s.begin, 5);
    EXPECT_EQ(p.s.end, 40);
    EXPECT_EQ(p.out, "");
    EXPECT_EQ(p.err, "");
}

// err has a default of "", so rows that expect no warning simply leave it out.
struct OptionCase {
    const char* name;
    std::vector<std::string> words;
    int files, option, step, output, print_acids;
    unsigned int m;
    const char* err = "";  // the warnings
};

// clang-format off
const OptionCase kOptionCases[] = {
    {"last occurrence wins", {"-f", "2", "-f", "1"}, 1, 1, 1, 0, 0, 1},
    {"step below 1 becomes 1", {"-step", "0"}, 0, 1, 1, 0, 0, 1,
     "WARNING(26): option '-step' value '0' is not a positive integer; used as 1.\n"},
    {"laplacian 7 becomes 1", {"-l", "7"}, 0, 1, 1, 0, 0, 1,
     "WARNING(26): option '-l' value '7' is not 0, 1, 2 or 3; used as 1.\n"},
    {"laplacian -1 becomes 1", {"-l", "-1"}, 0, 1, 1, 0, 0, 1,
     "WARNING(26): option '-l' value '-1' is not 0, 1, 2 or 3; used as 1.\n"},
    {"laplacian 3 is kept", {"-l", "3"}, 0, 3, 1, 0, 0, 1},
    {"unknown word skipped alone, with a warning", {"-x", "-f", "2"}, 2, 1, 1, 0, 0, 1,
     "WARNING(24): '-x' is not an option; skipped.\n"},
    {"a typo and its value are both skipped", {"-F", "2", "-o", "4"}, 0, 1, 1, 4, 0, 1,
     "WARNING(24): '-F' is not an option; skipped.\n"
     "WARNING(24): '2' is not an option; skipped.\n"},
    {"a value joined to its name is no option", {"-f1", "-traj1"}, 0, 1, 1, 0, 0, 1,
     "WARNING(24): '-f1' is not an option; skipped.\n"
     "WARNING(24): '-traj1' is not an option; skipped.\n"},
    {"trailing name ignored, with a warning", {"-o", "3", "-f"}, 0, 1, 1, 3, 0, 1,
     "WARNING(25): option '-f' has no value; ignored.\n"},
    {"-cl with one value at the end keeps the maximum, with a warning", {"-o", "3", "-cl", "1"},
     0, 1, 1, 3, 0, 1,
     "WARNING(25): option '-cl' has no second value; the maximum 5 is kept.\n"},
    {"value read by prefix", {"-o", "12abc"}, 0, 1, 1, 12, 0, 1,
     "WARNING(26): option '-o' value '12abc' is not 0, 1, 2, 3, 4 or 5 (no report line); "
     "used as 5.\n"},
    // A minus sign before -d wraps the number around; the warning names the
    // known value that the wrapped number acts as.
    {"-d -1 wraps to the largest", {"-d", "-1"}, 0, 1, 1, 0, 0, 4294967295u,
     "WARNING(26): option '-d' value '-1' is not 0, 1 or 2; used as 1.\n"},
    {"-d -4294967295 wraps to 1", {"-d", "-4294967295"}, 0, 1, 1, 0, 0, 1,
     "WARNING(26): option '-d' value '-4294967295' is not 0, 1 or 2; used as 1.\n"},
    {"-d -4294967294 wraps to 2", {"-d", "-4294967294"}, 0, 1, 1, 0, 0, 2,
     "WARNING(26): option '-d' value '-4294967294' is not 0, 1 or 2; used as 2.\n"},
    {"-d -0 is 0", {"-d", "-0"}, 0, 1, 1, 0, 0, 0},
    // Every blank that the extraction skips may stand before the sign: the
    // wrapped value 2 is still no known value.
    {"-d with blanks before the minus sign", {"-d", " -4294967294"}, 0, 1, 1, 0, 0, 2,
     "WARNING(26): option '-d' value ' -4294967294' is not 0, 1 or 2; used as 2.\n"},
    {"-d with a tab before the minus sign", {"-d", "\t-4294967294"}, 0, 1, 1, 0, 0, 2,
     "WARNING(26): option '-d' value '\\x09-4294967294' is not 0, 1 or 2; used as 2.\n"},
    {"-d with a line end before the minus sign", {"-d", "\n-4294967294"}, 0, 1, 1, 0, 0, 2,
     "WARNING(26): option '-d' value '\\x0a-4294967294' is not 0, 1 or 2; used as 2.\n"},
    {"-d with a vertical tab before the minus sign", {"-d", "\v-4294967294"}, 0, 1, 1, 0, 0, 2,
     "WARNING(26): option '-d' value '\\x0b-4294967294' is not 0, 1 or 2; used as 2.\n"},
    {"-d with a form feed before the minus sign", {"-d", "\f-4294967294"}, 0, 1, 1, 0, 0, 2,
     "WARNING(26): option '-d' value '\\x0c-4294967294' is not 0, 1 or 2; used as 2.\n"},
    {"-d with a carriage return before the minus sign", {"-d", "\r-4294967294"}, 0, 1, 1, 0, 0, 2,
     "WARNING(26): option '-d' value '\\x0d-4294967294' is not 0, 1 or 2; used as 2.\n"},
    {"-d 2 after a wrapped one", {"-d", "-1", "-d", "2"}, 0, 1, 1, 0, 0, 2,
     "WARNING(26): option '-d' value '-1' is not 0, 1 or 2; used as 1.\n"},
    {"traj forces the short table form",
     {"-traj", "1", "-o", "0", "-f", "2", "-pa", "1"}, 0, 1, 1, 4, 0, 0},
    {"traj with trajout forces form 3",
     {"-traj", "1", "-o", "0", "-f", "2", "-pa", "1", "-trajout", "1"}, 0, 1, 1, 3, 0, 0},
    {"negative traj forces nothing", {"-traj", "-1", "-f", "2", "-pa", "1"}, 2, 1, 1, 0, 1, 1},
    {"sframe forces no rings", {"-sframe", "2", "-d", "2"}, 0, 1, 1, 0, 0, 0},
};
// clang-format on

TEST(ParseCommandLine, OptionTable) {
    // ASSERT_EQ leaves the whole test function on failure, so the rows after a failing row are not
    // checked.
    for (const OptionCase& c : kOptionCases) {
        SCOPED_TRACE(c.name);
        const Parsed p = Parse(c.words);
        ASSERT_EQ(p.result, 1);
        EXPECT_EQ(p.s.files, c.files);
        EXPECT_EQ(p.s.option, c.option);
        EXPECT_EQ(p.s.step, c.step);
        EXPECT_EQ(p.s.output, c.output);
        EXPECT_EQ(p.s.print_acids, c.print_acids);
        EXPECT_EQ(p.s.m, c.m);
        EXPECT_EQ(p.err, c.err);
        EXPECT_EQ(p.out, "");
    }
}

// Every setting of the command line: equal settings make equal runs.
void ExpectSameSettings(const RunSettings& a, const RunSettings& b) {
    // begin, end, protein and ch are left out. Both parses in ValueWarnings share the same default
    // head, so those fields come from identical arguments.
    EXPECT_EQ(a.files, b.files);
    EXPECT_EQ(a.print_acids, b.print_acids);
    EXPECT_EQ(a.option, b.option);
    EXPECT_EQ(a.m, b.m);
    EXPECT_EQ(a.min_lenght, b.min_lenght);
    EXPECT_EQ(a.max_lenght, b.max_lenght);
    EXPECT_EQ(a.check_lenghts_edges, b.check_lenghts_edges);
    EXPECT_EQ(a.output, b.output);
    EXPECT_EQ(a.control_dist, b.control_dist);
    EXPECT_EQ(a.traj, b.traj);
    EXPECT_EQ(a.sframe, b.sframe);
    EXPECT_EQ(a.step, b.step);
    EXPECT_EQ(a.trajout, b.trajout);
    EXPECT_EQ(a.smooth, b.smooth);
    EXPECT_EQ(a.smoothing_number, b.smoothing_number);
    EXPECT_EQ(a.uMIN_AMINO_DIST, b.uMIN_AMINO_DIST);
    EXPECT_EQ(a.uMIN_AMINO_DIST_FROM_BRIDGE, b.uMIN_AMINO_DIST_FROM_BRIDGE);
    EXPECT_EQ(a.uMIN_AMINO_DIST_FROM_TAIL, b.uMIN_AMINO_DIST_FROM_TAIL);
    EXPECT_EQ(a.adv, b.adv);
}

// When same is empty, only the warnings are checked. Otherwise the settings must equal those of
// the warning-free spelling, e.g. "-cd 0.5" must act as "-cd 0".
struct ValueCase {
    std::vector<std::string> words;
    std::vector<std::string> same;  // words that give the same settings, or {} for words
    const char* err;                // the warnings
};

// clang-format off
const ValueCase kValueCases[] = {
    // Values that read only in part: the number in front is what the run uses.
    {{"-cd", "0.5"}, {"-cd", "0"},
     "WARNING(26): option '-cd' value '0.5' is not 0 or 1; used as 0.\n"},
    {{"-cd", "1e0"}, {"-cd", "1"},
     "WARNING(26): option '-cd' value '1e0' is not 0 or 1; used as 1.\n"},
    {{"-f", "2.5"}, {"-f", "2"},
     "WARNING(26): option '-f' value '2.5' is not 0, 1, 2 or 3; used as 2.\n"},
    {{"-step", "3x"}, {"-step", "3"},
     "WARNING(26): option '-step' value '3x' is not a positive integer; used as 3.\n"},
    {{"-cl", "1,5", "6;"}, {"-cl", "1", "6"},
     "WARNING(26): option '-cl' value '1,5' is not a number; used as 1.\n"
     "WARNING(26): option '-cl' value '6;' is not a number; used as 6.\n"},
    // Complete numbers in other spellings, white space around them included.
    {{"-f", "02", "-o", "+4", "-l", " 3 "}, {"-f", "2", "-o", "4", "-l", "3"}, ""},
    {{"-cl", "1e0", "6.0"}, {"-cl", "1", "6"}, ""},
    {{"-traj", "-1", "-sm_nr", "100", "-redAC", "0"}, {}, ""},
    // Values the option does not know: the known value with the same effect,
    // one or two per option (-l, -step and -d in the table above, -cl knows
    // every number).
    {{"-f", "7"}, {}, "WARNING(26): option '-f' value '7' is not 0, 1, 2 or 3; used as 3.\n"},
    {{"-f", "-1"}, {}, "WARNING(26): option '-f' value '-1' is not 0, 1, 2 or 3; used as 0.\n"},
    {{"-pa", "-1"}, {}, "WARNING(26): option '-pa' value '-1' is not 0 or 1; used as 1.\n"},
    {{"-cd", "2"}, {}, "WARNING(26): option '-cd' value '2' is not 0 or 1; used as 1.\n"},
    {{"-trajout", "5"}, {}, "WARNING(26): option '-trajout' value '5' is not 0 or 1; used as 1.\n"},
    {{"-cd", "-1"}, {}, "WARNING(26): option '-cd' value '-1' is not 0 or 1; used as 1.\n"},
    {{"-trajout", "-2"}, {},
     "WARNING(26): option '-trajout' value '-2' is not 0 or 1; used as 1.\n"},
    {{"-sm", "-1"}, {}, "WARNING(26): option '-sm' value '-1' is not 0 or 1; used as 0.\n"},
    {{"-sm", "2"}, {}, "WARNING(26): option '-sm' value '2' is not 0 or 1; used as 1.\n"},
    {{"-d", "3"}, {}, "WARNING(26): option '-d' value '3' is not 0, 1 or 2; used as 1.\n"},
    {{"-o", "7"}, {},
     "WARNING(26): option '-o' value '7' is not 0, 1, 2, 3, 4 or 5 (no report line); used as 5.\n"},
    {{"-o", "-1"}, {},
     "WARNING(26): option '-o' value '-1' is not 0, 1, 2, 3, 4 or 5 (no report line); "
     "used as 5.\n"},
    {{"-traj", "4"}, {},
     "WARNING(26): option '-traj' value '4' is not 0, 1, 2, 3 (the single-structure precision) "
     "or a negative integer; used as 3.\n"},
    {{"-sframe", "-2"}, {},
     "WARNING(26): option '-sframe' value '-2' is not 0, 1, 2 or 3 (the single-structure "
     "precision on the coarsest triangulation); used as 0.\n"},
    {{"-sframe", "4"}, {},
     "WARNING(26): option '-sframe' value '4' is not 0, 1, 2 or 3 (the single-structure "
     "precision on the coarsest triangulation); used as 3.\n"},
    {{"-sm_nr", "101"}, {},
     "WARNING(26): option '-sm_nr' value '101' is not an integer from 0 to 100; used as 16.\n"},
    {{"-sm_nr", "-3"}, {},
     "WARNING(26): option '-sm_nr' value '-3' is not an integer from 0 to 100; used as 0.\n"},
    {{"-redAC", "-5"}, {},
     "WARNING(26): option '-redAC' value '-5' is not an integer of 0 or more; used as 0.\n"},
    {{"-redBr", "-1"}, {},
     "WARNING(26): option '-redBr' value '-1' is not an integer of 0 or more; used as 0.\n"},
    {{"-redEnd", "-2"}, {},
     "WARNING(26): option '-redEnd' value '-2' is not an integer of 0 or more; used as 0.\n"},
    {{"-adv", "2"}, {}, "WARNING(26): option '-adv' value '2' is not 0 or 1; used as 1.\n"},
    {{"-adv", "-1"}, {}, "WARNING(26): option '-adv' value '-1' is not 0 or 1; used as 1.\n"},
    // The largest and smallest known values warn of nothing.
    {{"-o", "5", "-traj", "3", "-sframe", "3", "-f", "3", "-sm_nr", "0", "-sm", "0", "-step", "1",
      "-cd", "1", "-trajout", "0"},
     {},
     ""},
    {{"-o", "0", "-traj", "-7", "-sframe", "0", "-f", "0", "-adv", "1", "-sm", "1"}, {}, ""},
};
// clang-format on

// A value that is not read completely or not known is warned about on the
// error stream, and the settings are those the value gives without the
// warning.
TEST(ParseCommandLine, ValueWarnings) {
    for (const ValueCase& c : kValueCases) {
        // Uses the first two words, so every row needs at least two.
        SCOPED_TRACE(c.words[0] + " " + c.words[1]);
        const Parsed p = Parse(c.words);
        ASSERT_EQ(p.result, 1);
        EXPECT_EQ(p.err, c.err);
        EXPECT_EQ(p.out, "");
        // Parsing the equivalent words must itself give no warning. That proves the equivalent
        // spelling is a complete, known value.
        if (!c.same.empty()) {
            const Parsed q = Parse(c.same);
            ASSERT_EQ(q.result, 1);
            EXPECT_EQ(q.err, "");
            ExpectSameSettings(p.s, q.s);
        }
    }
}

// When error is set, the parse must fail and the length fields of the row are unused placeholders.
struct ClCase {
    const char* name;
    std::vector<std::string> words;
    double min_lenght, max_lenght;
    bool check;
    const char* error;  // expected ERROR(9) text, or nullptr when the run goes on
};

// Together the rows say the edge check is on only when min ≤ 3, max ≥ 3 and 2*min < max. For
// example, 1.5 and 3 fail the last test (3 is not below 3). A single value keeps the earlier
// maximum, 5 by default or 8 after "-cl 2 8".
const ClCase kClCases[] = {
    {"one value keeps max 5", {"-cl", "1"}, 1.0, 5.0, true, nullptr},
    {"2 and 5", {"-cl", "2", "5"}, 2.0, 5.0, true, nullptr},
    {"3 and 5: 2*min not below max", {"-cl", "3", "5"}, 3.0, 5.0, false, nullptr},
    {"1 and 2.9: max below 3", {"-cl", "1", "2.9"}, 1.0, 2.9, false, nullptr},
    {"1 and 3: max at its bound", {"-cl", "1", "3"}, 1.0, 3.0, true, nullptr},
    {"1.5 and 3: 2*min equal to max", {"-cl", "1.5", "3"}, 1.5, 3.0, false, nullptr},
    {"3 and 7: min at its bound", {"-cl", "3", "7"}, 3.0, 7.0, true, nullptr},
    {"3.5 and 8: min above 3", {"-cl", "3.5", "8"}, 3.5, 8.0, false, nullptr},
    {"one value after two keeps the earlier max",
     {"-cl", "2", "8", "-cl", "3.5"},
     3.5,
     8.0,
     false,
     nullptr},
    {"first value unreadable",
     {"-cl", "abc", "6"},
     0,
     0,
     false,
     "ERROR(9): Invalid number abc after '-cl'.\n"},
    {"second value taken even if it looks like a name",
     {"-cl", "1", "-f"},
     0,
     0,
     false,
     "ERROR(9): Invalid number -f after '-cl'.\n"},
};

TEST(ParseCommandLine, ClValuesAndCheckFlag) {
    for (const ClCase& c : kClCases) {
        SCOPED_TRACE(c.name);
        const Parsed p = Parse(c.words);
        // A failing row checks only the return value and message. The settings are not examined
        // because the run stops.
        if (c.error != nullptr) {
            EXPECT_EQ(p.result, -1);
            EXPECT_EQ(p.err, c.error);
            continue;
        }
        // From here on the row must parse, and all three length fields are compared exactly.
        ASSERT_EQ(p.result, 1);
        EXPECT_EQ(p.s.min_lenght, c.min_lenght);
        EXPECT_EQ(p.s.max_lenght, c.max_lenght);
        EXPECT_EQ(p.s.check_lenghts_edges, c.check);
    }
}

TEST(ParseCommandLine, ArgumentErrorsGoToStandardError) {
    // The value after -f is taken even though it starts with '-'. "-pa" is not a number, so the
    // run stops with ERROR(9) on the error stream and nothing on standard output.
    Parsed p = Parse({"-f", "-pa", "1"});
    EXPECT_EQ(p.result, -1);
    EXPECT_EQ(p.err, "ERROR(9): Invalid number -pa after '-f'.\n");
    EXPECT_EQ(p.out, "");

    // The begin argument is checked first and named "2nd", counting the file as the 1st.
    p = Parse({}, {"loopsurf", "f.txt", "x1", "y"});
    EXPECT_EQ(p.result, -1);
    EXPECT_EQ(p.err, "ERROR(9) Wrong arguments - 2nd one: x1 should be an integer number (it is "
                     "index of the begin of the loop).\n");

    // 3000000000 is beyond the int range, so the end argument is refused even though it is all
    // digits.
    p = Parse({}, {"loopsurf", "f.txt", "1", "3000000000"});
    EXPECT_EQ(p.result, -1);
    EXPECT_EQ(p.err, "ERROR(9) Wrong arguments - 3rd one: 3000000000 should be an integer number "
                     "(it is index of the end of the loop).\n");

    // A typed word that is echoed keeps its message on one line.
    p = Parse({}, {"loopsurf", "f.txt", "1\n2", "5"});
    EXPECT_EQ(p.result, -1);
    EXPECT_EQ(p.err, "ERROR(9) Wrong arguments - 2nd one: 1\\x0a2 should be an integer number (it "
                     "is index of the begin of the loop).\n");
    // A carriage return counts as trailing white space, so "5\r" reads completely and no error is
    // written.
    p = Parse({}, {"loopsurf", "f.txt", "1", "5\r"});
    EXPECT_EQ(p.err, "");
    // \x01 is not white space, so "5\x01" is not a whole integer. It is refused, and the byte is
    // echoed escaped.
    p = Parse({}, {"loopsurf", "f.txt", "1", "5\x01"});
    EXPECT_EQ(p.err, "ERROR(9) Wrong arguments - 3rd one: 5\\x01 should be an integer number (it "
                     "is index of the end of the loop).\n");
    // Only the escape-carrying word is warned about. "2\n" is a complete value because the
    // trailing newline is white space.
    p = Parse({"-\x1b[2J", "-f", "2\n"});
    EXPECT_EQ(p.err, "WARNING(24): '-\\x1b[2J' is not an option; skipped.\n");
    // Read by its prefix as 2, with a warning that shows the trailing byte escaped.
    p = Parse({"-f", "2\x01"});
    EXPECT_EQ(p.err, "WARNING(26): option '-f' value '2\\x01' is not 0, 1, 2 or 3; used as 2.\n");
    // The unreadable -cl value is echoed with its newline escaped inside ERROR(9).
    p = Parse({"-cl", "x\ny"});
    EXPECT_EQ(p.err, "ERROR(9): Invalid number x\\x0ay after '-cl'.\n");

    // With the end argument absent, the parser prints usage to standard output and returns 0
    // without an error. The program name is echoed as typed, and the text ends with a blank line.
    p = Parse({}, {"./loopsurf", "f.txt", "1"});
    EXPECT_EQ(p.result, 0);
    EXPECT_EQ(p.err, "");
    EXPECT_NE(p.out.find("Usage of the program: ./loopsurf<file> <begin_of_loop>"),
              std::string::npos);
    EXPECT_EQ(p.out.substr(p.out.size() - 2), "\n\n");
}

// A bridge residue argument reads completely as an int, blanks around it
// aside, or the run is refused before anything is read.
struct ResidueCase {
    // arg2 and arg3 are the begin and end words exactly as typed. On success, stem is the protein
    // name expected from them.
    const char* arg2;
    const char* arg3;
    int begin, end;
    const char* stem;   // on success
    const char* wrong;  // the argument named by ERROR(9), "2nd" or "3rd"; nullptr on success
};

// clang-format off
const ResidueCase kResidueCases[] = {
    {"30", "51", 30, 51, "1abc_30_51", nullptr},
    {" 30", "51 ", 30, 51, "1abc_30_51", nullptr},
    {"\t30\n", " \v51\r\f", 30, 51, "1abc_30_51", nullptr},
    {"+30", "051", 30, 51, "1abc_+30_051", nullptr},
    {"51", " -3", -3, 51, "1abc_51_-3", nullptr},
    {"30", "5l", 0, 0, nullptr, "3rd"},
    {"30", "51.9", 0, 0, nullptr, "3rd"},
    {"30", "51x", 0, 0, nullptr, "3rd"},
    {"30", "1e2", 0, 0, nullptr, "3rd"},
    {"30", "0x33", 0, 0, nullptr, "3rd"},
    {"30", "51 2", 0, 0, nullptr, "3rd"},
    {"30", "", 0, 0, nullptr, "3rd"},
    {"30", "  ", 0, 0, nullptr, "3rd"},
    {"30", "-2147483649", 0, 0, nullptr, "3rd"},
    {"5l", "51", 0, 0, nullptr, "2nd"},
    {" 30.", "51", 0, 0, nullptr, "2nd"},
    {"", "51", 0, 0, nullptr, "2nd"},
    {"2147483648", "51", 0, 0, nullptr, "2nd"},
    {"30x", "51x", 0, 0, nullptr, "2nd"},  // the third is not examined
};
// clang-format on

TEST(ParseCommandLine, BridgeResiduesReadWhole) {
    for (const ResidueCase& c : kResidueCases) {
        SCOPED_TRACE(std::string("'") + c.arg2 + "' '" + c.arg3 + "'");
        // Each row replaces only the bridge residue words of the head. The file stays
        // data/1abc.txt, so every stem starts with 1abc.
        const Parsed p = Parse({}, {"loopsurf", "data/1abc.txt", c.arg2, c.arg3});
        EXPECT_EQ(p.out, "");
        if (c.wrong == nullptr) {
            ASSERT_EQ(p.result, 1);
            EXPECT_EQ(p.err, "");
            // The rows show that blanks around a value are dropped both for the number and in the
            // stem. Signs and leading zeros are kept in the stem ("+30" and "051"), and the
            // smaller value becomes begin, e.g. " -3" with 51.
            EXPECT_EQ(p.s.begin, c.begin);
            EXPECT_EQ(p.s.end, c.end);
            EXPECT_EQ(p.s.protein, c.stem);
            continue;
        }
        EXPECT_EQ(p.result, -1);
        // The expected message is rebuilt from the row. It echoes the offending word as typed and
        // says begin for the 2nd argument and end for the 3rd.
        const bool second = std::string(c.wrong) == "2nd";
        EXPECT_EQ(p.err, std::string("ERROR(9) Wrong arguments - ") + c.wrong + " one: " +
                             (second ? c.arg2 : c.arg3) + " should be an integer number (it is " +
                             "index of the " + (second ? "begin" : "end") + " of the loop).\n");
    }
}

// ch receives the character MakeStem writes back. In every row it is the last character of the
// file name's core, or ' ' when the core is empty (".txt").
struct StemCase {
    const char* file;
    const char* arg2;
    const char* arg3;
    const char* stem;
    char ch;
};

// The rows show the core drops directories split on both '/' and '\' and only the last extension
// ("a.b.c" gives "a.b"). Slashes in the typed arguments become '_'. MakeStem keeps the blank and
// letters of " 12abc" as given.
const StemCase kStemCases[] = {
    {"data/1abc.txt", "20", "5", "1abc_20_5", 'c'},
    {"plain", "1", "2", "plain_1_2", 'n'},
    {"a.b.c", "1", "2", "a.b_1_2", 'b'},
    {"dir\\sub/x.y\\chainA.txt", "1", "2", "chainA_1_2", 'A'},
    {".txt", "1", "2", "_1_2", ' '},
    {"p.txt", "5/../../x", "7\\y", "p_5_.._.._x_7_y", 'p'},
    {"p.txt", " 12abc", "+3", "p_ 12abc_+3", 'p'},
};

TEST(MakeStem, CoreOfTheFileNameAndTypedArguments) {
    for (const StemCase& c : kStemCases) {
        SCOPED_TRACE(c.file);
        // Preset to '?', which no row expects, so a call that did not write ch would fail.
        char ch = '?';
        EXPECT_EQ(MakeStem(c.file, c.arg2, c.arg3, ch), c.stem);
        EXPECT_EQ(ch, c.ch);
    }
}

// The residues are stored in rising order (5, 20), but the stem keeps the typed order "20_5", so
// the name still shows what was typed.
TEST(ParseCommandLine, SwapsResiduesButKeepsTypedStem) {
    const Parsed p = Parse({}, {"loopsurf", "data/1abc.txt", "20", "5"});
    ASSERT_EQ(p.result, 1);
    EXPECT_EQ(p.s.begin, 5);
    EXPECT_EQ(p.s.end, 20);
    EXPECT_EQ(p.s.protein, "1abc_20_5");
    EXPECT_EQ(p.s.ch, 'c');
}

}  // namespace

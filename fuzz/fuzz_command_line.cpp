// libFuzzer target: the command-line scanning on arbitrary argument vectors.
// Each line of the input is one argument after the program name.
#include "fuzz_support.h"

namespace {

// word without the white space that a stream extraction skips.
std::string Trim(const std::string& word) {
    const char* blanks = " \t\n\v\f\r";
    const std::size_t first = word.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return "";
    }
    return word.substr(first, word.find_last_not_of(blanks) - first + 1);
}

// True when word is an optional sign followed by decimal digits only.
bool IsInteger(const std::string& word) {
    const std::size_t digits = (!word.empty() && (word[0] == '+' || word[0] == '-')) ? 1 : 0;
    return word.size() > digits &&
           word.find_first_not_of("0123456789", digits) == std::string::npos;
}

// The "used as" value of every WARNING(26) of an integer option must be a
// value the option knows: given alone, it is taken without a warning.
void CheckUsedAsIsKnown(const std::string& line) {
    const std::string head = "WARNING(26): option '";
    const std::size_t name_end = line.find('\'', head.size());
    const std::size_t used = line.rfind("; used as ");
    if (line.rfind(head, 0) != 0 || name_end == std::string::npos || used == std::string::npos ||
        line.back() != '.') {
        Finding("a WARNING(26) line of another form", line);
    }
    const std::string name = line.substr(head.size(), name_end - head.size());
    const std::string value = line.substr(used + 10, line.size() - used - 11);
    if (name == "-cl") {
        return;
    }
    const char* argv[] = {"loopsurf", "f.txt", "1", "2", name.c_str(), value.c_str()};
    std::ostringstream out;
    std::ostringstream err;
    RunSettings s;
    if (ParseCommandLine(6, argv, out, err, s) != 1 || !err.str().empty()) {
        Finding("a WARNING(26) names as used a value that the option does not know",
                line + "\n" + err.str());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> words =
        SplitLines(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<const char*> argv = {"loopsurf"};
    for (const std::string& w : words) {
        argv.push_back(w.c_str());
    }
    std::ostringstream out;
    std::ostringstream err;
    RunSettings s;
    const int r = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err, s);
    if (r == 0) {
        if (out.str().empty() || !err.str().empty()) {
            Finding("the command line ends the run with status 0 without the usage text alone",
                    out.str() + err.str());
        }
        return 0;
    }
    // A command line that fails the run says why on standard error, in a
    // line that begins with ERROR, and prints nothing else before it ends.
    if (r == -1) {
        const std::string e = err.str();
        if (!out.str().empty() ||
            (e.rfind("ERROR", 0) != 0 && e.find("\nERROR") == std::string::npos)) {
            Finding("the command line fails the run without an ERROR message on standard error",
                    out.str() + err.str());
        }
        return 0;
    }
    if (r != 1) {
        Finding("ParseCommandLine returned a value outside -1, 0, 1", std::to_string(r));
    }
    // A run that goes on may only have warned (about words it skipped,
    // options without their values, values read in part or unknown): every
    // line on standard error is a warning, and nothing is on standard output.
    std::istringstream warnings(err.str());
    std::string line;
    bool other = !out.str().empty();
    while (std::getline(warnings, line)) {
        other = other || line.rfind("WARNING(", 0) != 0;
        if (line.rfind("WARNING(26): ", 0) == 0) {
            CheckUsedAsIsKnown(line);
        }
    }
    if (other) {
        Finding("the command line printed a message and goes on", out.str() + err.str());
    }
    // The bridge residue arguments read whole, and their blanks stay out of
    // the stem (each argument as the program sees it: up to a NUL byte).
    const std::string arg2 = Trim(argv[2]);
    const std::string arg3 = Trim(argv[3]);
    if (!IsInteger(arg2) || !IsInteger(arg3)) {
        Finding("a bridge residue argument that is no whole integer was taken",
                "'" + std::string(argv[2]) + "' '" + std::string(argv[3]) + "'");
    }
    const std::string tail = "_" + arg2 + "_" + arg3;
    if (s.protein.size() < tail.size() ||
        s.protein.compare(s.protein.size() - tail.size(), tail.size(), tail) != 0) {
        Finding("the stem does not end in the trimmed bridge residue arguments", s.protein);
    }
    if (s.begin > s.end) {
        Finding("the bridge residues are not ordered",
                std::to_string(s.begin) + " > " + std::to_string(s.end));
    }
    if (s.step < 1 || s.option < 0 || s.option > 3) {
        Finding("a range fix did not hold",
                "step " + std::to_string(s.step) + ", option " + std::to_string(s.option));
    }
    if (s.traj > 0 &&
        (s.m != 0 || s.files != 0 || s.print_acids != 0 || (s.output != 3 && s.output != 4))) {
        Finding("a trajectory run did not force its settings", "");
    }
    if (s.protein.find_first_of("/\\") != std::string::npos) {
        Finding("the name stem leads out of the working directory", s.protein);
    }
    return 0;
}

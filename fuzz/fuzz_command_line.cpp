// libFuzzer target: the command-line scanning on arbitrary argument vectors.
// Each line of the input is one argument after the program name.
#include "fuzz_support.h"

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
    }
    if (other) {
        Finding("the command line printed a message and goes on", out.str() + err.str());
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

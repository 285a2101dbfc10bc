// libFuzzer target: a whole run, as the program's entry point makes it, in a
// private scratch directory. The first line of the input holds the arguments
// after the file name (bridge residues and options, separated by blanks);
// the rest is the content of the input file "chain.txt".
#include "fuzz_support.h"

#include <algorithm>

namespace {

bool SlowPolygon(const std::vector<ChainAtom>& chain, const RunSettings& s) {
    const int n = DensePolygonSize(chain, s);
    return n > FUZZ_MAX_ANALYSED_POINTS && n <= MAX_POLYGON_POINTS;
}

// True when some chain of the input would give a loop polygon big enough to
// cost seconds: such inputs are skipped, so that every input runs in
// milliseconds. Polygons above MAX_POLYGON_POINTS are kept: they fail fast.
// The smoothed run's chains count too: smoothing can pull a far-off tail
// residue into the loop.
bool TooSlow(const std::string& content, const RunSettings& s) {
    std::ostringstream quiet;  // the readers' messages are those of the run itself
    if (s.traj == 0) {
        bool unable = false;
        const std::vector<ChainAtom> chain = ChainRead("chain.txt", unable, quiet);
        if (SlowPolygon(chain, s)) {
            return true;
        }
        if (s.smooth <= 0 && s.smoothing_number <= 0) {
            return false;
        }
        RunSettings smoothed = s;
        smoothed.control_dist = 0;  // the smoothed run never tests the bridge
        const int first =
            (s.smoothing_number >= 1 && s.smoothing_number <= 100) ? s.smoothing_number : 16;
        for (int k = first; k >= 2; k /= 2) {
            std::vector<ChainAtom> copy = chain;
            SmoothChain(copy, k);
            if (SlowPolygon(copy, smoothed)) {
                return true;
            }
        }
        return false;
    }
    std::istringstream in(content);
    InputText text(in);
    std::string timeS;
    double time = 0.0;
    const int type = T_ChainReadFirst(text, timeS, time, quiet);
    if (type < 0) {
        return false;
    }
    int nr_of_atoms = type == 1 ? DoubleToInt(time) : 0;
    std::vector<ChainAtom> chain;
    bool end = false;
    while (!end) {
        if (type == 0) {
            bool failed = false;
            T_ChainRead0(text, end, chain, failed, quiet);
        } else if (T_ChainRead1(text, end, chain, nr_of_atoms, quiet) == -1) {
            break;
        }
        if (SlowPolygon(chain, s)) {
            return true;
        }
    }
    return false;
}

// The files that -f levels 1, 2 and 3 add, for the stem p with suffix (""
// or "_smooth") before the extension; the drawing script comes first.
std::vector<std::vector<std::string>> FilesOfLevels(const std::string& p,
                                                    const std::string& suffix) {
    return {{"F_PYsvgBari_" + p + suffix + ".py", "surface_" + p + suffix + ".jms"},
            {"surface_" + p + suffix + ".m", "barycentric_" + p + suffix + ".m",
             "surface_" + p + suffix + ".tcl", p + suffix + ".pdb"},
            {"surface_" + p + "_GLN1" + suffix + ".nb", "surface_" + p + "_GLNt" + suffix + ".nb",
             "surface_" + p + "_GLN1" + suffix + ".txt", "surface_" + p + "_GLNt" + suffix + ".txt",
             "matrixGLN_" + p + "_t1" + suffix + ".py", "matrixGLN_" + p + "_t2" + suffix + ".py"}};
}

// The level of -f from which a run writes the file called name for the stem
// p with suffix ("" or "_smooth") before the extension; 0 when no level does.
int FileLevel(const std::string& name, const std::string& p, const std::string& suffix) {
    const std::vector<std::vector<std::string>> levels = FilesOfLevels(p, suffix);
    for (std::size_t level = 0; level < levels.size(); ++level) {
        for (const std::string& n : levels[level]) {
            if (n == name) {
                return static_cast<int>(level) + 1;
            }
        }
    }
    return 0;
}

// Every file that the run left besides its input is one that it writes: the
// dummy report file of a single structure, the table of a trajectory, the
// picture and analysis files of the levels asked for (the smoothed run's at
// least those of level 1). A single structure that failed and asked for no
// smoothed run has written no picture file: a failed analysis writes none
// (a run that failed because a file could not be written, lost, has written
// the others).
void CheckFiles(const RunSettings& s, int status, bool lost) {
    const bool smoothing = s.traj == 0 && (s.smooth > 0 || s.smoothing_number > 0);
    for (const std::string& n : FilesHere()) {
        if (n == "chain.txt" || (s.traj == 0 && n == "niewaznypliczek.txt") ||
            (s.traj != 0 && n == "traj_" + s.protein + ".txt")) {
            continue;
        }
        const int plain = FileLevel(n, s.protein, "");
        const int smoothed = FileLevel(n, s.protein, "_smooth");
        const bool failedAlone = s.traj == 0 && status == -1 && !smoothing && !lost;
        const bool allowed = (plain > 0 && plain <= s.files && !failedAlone) ||
                             (smoothed > 0 && smoothing && smoothed <= std::max(s.files, 1));
        if (!allowed) {
            Finding("the run left a file that it must not write",
                    n + " (stem " + s.protein + ", -f " + std::to_string(s.files) + ", status " +
                        std::to_string(status) + ")");
        }
    }
}

// True when text holds a line that begins with prefix.
bool HasLineStarting(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0 || text.find("\n" + prefix) != std::string::npos;
}

// True when the run named the file name on standard error as one that it
// could not write or make.
bool NamedAsLost(const std::string& err, const std::string& name) {
    return err.find("ERROR: cannot write file " + name + ": ") != std::string::npos;
}

// The trajectory format that the run's reader recognises from the first
// words of content: 0 (t) or 1 (xyz), negative when it recognises none or
// refuses the input (not text).
int RecognisedFormat(const std::string& content) {
    std::ostringstream quiet;  // the run prints the reader's messages itself
    std::istringstream in(content);
    InputText text(in);
    std::string timeS;
    double time = 0.0;
    return T_ChainReadFirst(text, timeS, time, quiet);
}

// What the run said and left is consistent. What a run must leave follows
// from its status, from what it said and from the format that its reader
// recognises, never from a list of message numbers, so that a refusal added
// later needs no change here:
//   - a run that fails says so: a line beginning with ERROR on standard
//     output or standard error; standard error holds nothing else;
//   - every run writes its table first (the dummy report file of a single
//     structure, the table of a trajectory): without it no file is left;
//   - a run that fails, prints nothing on standard output and names no file
//     that it could not write was refused before it read its input: it
//     leaves no file;
//   - a trajectory leaves its table exactly when its reader recognises the
//     format from the first words (unless it names the table as not
//     written); a trajectory that succeeds has its table;
//   - a single structure that succeeds leaves the dummy file and the files
//     of the levels asked for, and after a reported match of the smoothed
//     run (its "SMOOTH_" line) the smoothed run's files of those levels, at
//     least of level 1.
void CheckRequiredFiles(const RunSettings& s, int status, const std::string& content,
                        const std::string& out, const std::string& err) {
    const std::vector<std::string> present = FilesHere();
    const auto has = [&](const std::string& name) {
        return std::find(present.begin(), present.end(), name) != present.end();
    };
    const std::string detail = " (stem " + s.protein + ", -f " + std::to_string(s.files) +
                               ", status " + std::to_string(status) + ")";
    if (status == -1 && !HasLineStarting(out, "ERROR") && !HasLineStarting(err, "ERROR")) {
        Finding("the run failed without an ERROR message", out + err);
    }
    std::istringstream errLines(err);
    for (std::string line; std::getline(errLines, line);) {
        if (line.rfind("ERROR", 0) != 0) {
            Finding("standard error holds a line that is no ERROR message", err);
        }
    }
    const bool lost = err.find("ERROR: cannot write file ") != std::string::npos;
    const std::string table = s.traj == 0 ? "niewaznypliczek.txt" : "traj_" + s.protein + ".txt";
    const std::size_t others = present.size() - (has("chain.txt") ? 1 : 0);
    if (!has(table) && others > 0) {
        Finding("the run left files but not its table, which it writes first", table + detail);
    }
    if (status == -1 && out.empty() && !lost && others > 0) {
        Finding("a run refused before reading its input left files", err + detail);
    }
    if (s.traj != 0) {
        const bool recognised = RecognisedFormat(content) >= 0;
        if (recognised != has(table) && !(recognised && NamedAsLost(err, table))) {
            Finding(recognised ? "a trajectory whose format was recognised has no table"
                               : "a trajectory whose format was not recognised has a table",
                    table + detail + "\n" + out);
        }
        if (status == 0 && !has(table)) {
            Finding("a successful trajectory run has no table", table + detail);
        }
        return;
    }
    if (status != 0) {
        return;
    }
    const auto need = [&](const std::string& name) {
        if (!has(name)) {
            Finding("a successful run did not write a file that it must write", name + detail);
        }
    };
    need(table);
    const auto needLevels = [&](int top, const std::string& suffix) {
        const std::vector<std::vector<std::string>> levels = FilesOfLevels(s.protein, suffix);
        for (int level = 1; level <= std::min(top, 3); ++level) {
            for (const std::string& name : levels[static_cast<std::size_t>(level - 1)]) {
                need(name);
            }
        }
    };
    needLevels(s.files, "");
    const std::string smoothLine = "SMOOTH_" + s.protein + " ";
    const bool smoothMatched =
        HasLineStarting(out, smoothLine) || out.find("\nN " + smoothLine) != std::string::npos;
    if ((s.smooth > 0 || s.smoothing_number > 0) && smoothMatched) {
        needLevels(std::max(s.files, 1), "_smooth");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterScratchDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t nl = text.find('\n');
    const std::string argline = text.substr(0, nl);
    const std::string content = nl == std::string::npos ? std::string() : text.substr(nl + 1);
    RemoveFilesExcept("");
    WriteFile("chain.txt", content);

    std::vector<std::string> words = SplitWords(argline);
    words.insert(words.begin(), "chain.txt");
    std::vector<const char*> argv = {"loopsurf"};
    for (const std::string& w : words) {
        argv.push_back(w.c_str());
    }
    const int argc = static_cast<int>(argv.size());

    RunSettings s;
    {
        std::ostringstream out;
        std::ostringstream err;
        if (ParseCommandLine(argc, argv.data(), out, err, s) != 1) {
            return 0;
        }
    }
    if (TooSlow(content, s)) {
        return -1;  // not kept in the corpus
    }

    CoutCapture out;
    int status = 0;
    std::string err;
    {
        CerrCapture capture;
        status = s.traj == 0 ? RunSingleStructure("chain.txt", s, std::cerr)
                             : RunTrajectory("chain.txt", s, std::cerr);
        err = capture.text.str();
    }
    if (status != 0 && status != -1) {
        Finding("the run returned a status other than 0 and -1", std::to_string(status));
    }
    // Only a name too long for the file system keeps a file from being
    // written in the scratch directory.
    const bool lost = err.find("ERROR: cannot write file ") != std::string::npos;
    CheckFiles(s, status, lost);
    CheckRequiredFiles(s, status, content, out.text.str(), err);
    return 0;
}

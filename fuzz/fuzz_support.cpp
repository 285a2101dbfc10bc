// Shared pieces of the libFuzzer targets.
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <unistd.h>

namespace {

// The scratch directory's absolute path, for the removal at exit. A plain
// buffer: it must outlive every other static object.
char g_scratch[4096] = {0};

// Runs at exit once EnterScratchDirectory has filled g_scratch; an empty buffer means no scratch
// directory was made, so nothing is removed.
void RemoveScratchDirectory() {
    if (g_scratch[0] == '\0') {
        return;
    }
    // RemoveFilesExcept works on the working directory, so the run steps into the scratch
    // directory first; an empty keep matches no listed name, so every file goes.
    if (chdir(g_scratch) == 0) {
        RemoveFilesExcept("");
        // rmdir removes only an empty directory, and only after the run has left it for the
        // parent.
        if (chdir("..") == 0) {
            rmdir(g_scratch);
        }
    }
}

}  // namespace

void EnterScratchDirectory() {
    // mkdtemp replaces the trailing XXXXXX in place, so the template must be a writable array
    // rather than a string literal.
    char name[] = "scratch-XXXXXX";
    if (mkdtemp(name) == nullptr || chdir(name) != 0 ||
        getcwd(g_scratch, sizeof(g_scratch)) == nullptr) {
        std::perror("fuzz: cannot make the scratch directory");
        std::abort();
    }
    std::atexit(RemoveScratchDirectory);
}

std::vector<std::string> FilesHere() {
    std::vector<std::string> names;
    DIR* dir = opendir(".");
    if (dir == nullptr) {
        return names;
    }
    // readdir returns null at the end of the listing, which ends the loop.
    while (const dirent* e = readdir(dir)) {
        const std::string n = e->d_name;
        if (n != "." && n != "..") {
            names.push_back(n);
        }
    }
    closedir(dir);
    return names;
}

void RemoveFilesExcept(const std::string& keep) {
    for (const std::string& n : FilesHere()) {
        if (n != keep) {
            std::remove(n.c_str());
        }
    }
}

void WriteFile(const std::string& name, const std::string& data) {
    std::ofstream f(name, std::ios::binary | std::ios::trunc);
    f.write(data.data(), static_cast<std::streamsize>(data.size()));
}

// For example, "a\n\nb\n" gives {"a", "", "b"}, and "" gives no pieces.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t nl = text.find('\n', start);
        if (nl == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return lines;
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!word.empty()) {
                words.push_back(word);
                word.clear();
            }
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

void Finding(const char* what, const std::string& detail) {
    std::fprintf(stderr, "\nFUZZ FINDING: %s\n%s\n", what, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

int DensePolygonSize(const std::vector<ChainAtom>& chain, const RunSettings& s) {
    std::ostringstream quiet;  // the messages of refused polygons are not needed here
    std::vector<ChainAtom> tail1;
    std::vector<ChainAtom> tail2;
    int error = 0;
    std::vector<PointR3> vp =
        CreatePolygonAndTails(chain, tail1, tail2, s.begin, s.end, s.control_dist, error, quiet);
    // Polygons of at most two points are not densified; their size is returned as it is.
    if (vp.size() <= 2) {
        return static_cast<int>(vp.size());
    }
    // A refusal is reported as one past MAX_POLYGON_POINTS, so callers treat it like a polygon
    // above the bound.
    if (MakePolygonDense(vp, s.max_lenght, quiet) < 0) {
        return MAX_POLYGON_POINTS + 1;
    }
    return static_cast<int>(vp.size());
}

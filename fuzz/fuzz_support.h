// Shared pieces of the libFuzzer targets: a private scratch directory, capture
// of standard output, splitting of fuzzed bytes into words and lines, and the
// report of a broken property.
#pragma once

#include "main_atan_zOgonem_zOrientacja_Varen130715.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

// Largest densified loop polygon that the whole-run target analyses. Bigger
// polygons up to MAX_POLYGON_POINTS are valid but cost up to seconds each
// under the sanitizers, so the target skips them; polygons above the bound
// still run, since they must fail fast.
constexpr int FUZZ_MAX_ANALYSED_POINTS = 32;

// EnterScratchDirectory: creates a fresh directory "scratch-XXXXXX" in the
// current working directory and makes it the working directory, so that the
// files a run writes stay apart from everything else; it is removed with its
// files at exit. Aborts when the directory cannot be made.
void EnterScratchDirectory();

// RemoveFilesExcept: deletes every file of the working directory except keep.
void RemoveFilesExcept(const std::string& keep);

// FilesHere: the names of the files in the working directory, in no order.
std::vector<std::string> FilesHere();

// WriteFile: writes data to name in the working directory, truncating it.
void WriteFile(const std::string& name, const std::string& data);

// SplitLines: the pieces between '\n' characters, empty ones included; a
// trailing '\n' ends the last piece without starting another.
std::vector<std::string> SplitLines(const std::string& text);

// SplitWords: the runs of characters other than blank, tab, '\r' and '\n'.
std::vector<std::string> SplitWords(const std::string& text);

// Finding: prints what property broke, with the detail, to standard error
// and aborts, which libFuzzer records as a finding.
[[noreturn]] void Finding(const char* what, const std::string& detail);

// While one exists, std::cout writes into text instead of standard output.
struct CoutCapture {
    std::ostringstream text;
    std::streambuf* saved;
    CoutCapture() : saved(std::cout.rdbuf(text.rdbuf())) {}
    ~CoutCapture() {
        std::cout.rdbuf(saved);
    }
    CoutCapture(const CoutCapture&) = delete;
    CoutCapture& operator=(const CoutCapture&) = delete;
};

// While one exists, std::cerr writes into text instead of standard error
// (where a run names the output files that it could not write). Finding
// writes to standard error: end the capture before calling it.
struct CerrCapture {
    std::ostringstream text;
    std::streambuf* saved;
    CerrCapture() : saved(std::cerr.rdbuf(text.rdbuf())) {}
    ~CerrCapture() {
        std::cerr.rdbuf(saved);
    }
    CerrCapture(const CerrCapture&) = delete;
    CerrCapture& operator=(const CerrCapture&) = delete;
};

// DensePolygonSize: the number of points that the densified loop polygon of
// chain gets with the run's settings (the size before densification when it
// has fewer than three points, MAX_POLYGON_POINTS + 1 when the densification
// refuses it). Prints nothing.
int DensePolygonSize(const std::vector<ChainAtom>& chain, const RunSettings& s);

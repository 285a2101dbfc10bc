// Small chains shared by the linking-number tests.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"

#include <sstream>
#include <string>
#include <vector>

inline ChainAtom GlnAtom(int id, double x, double y, double z) {
    return ChainAtom{id, "ALA", PointR3{x, y, z}};
}

// Nine residues: tail 1 (n1 = 3) comes down through a square loop and
// turns to the first bridge residue ac[2]; the loop polyline ac[3] .. ac[6]
// runs round three sides of the square back to the second bridge residue
// ac[6]; tail 2 (n2 = 3) goes down and comes back up through the square.
inline std::vector<ChainAtom> ThreadedChain() {
    return {GlnAtom(1, 0.5, 0.5, 3), GlnAtom(2, 0.5, 0.5, -3), GlnAtom(3, 0, 0, 0),
            GlnAtom(4, 2, 0, 0),     GlnAtom(5, 2, 2, 0),      GlnAtom(6, 0, 2, 0),
            GlnAtom(7, 0, 1, 0),     GlnAtom(8, 1, 1, -3),     GlnAtom(9, 1, 1.2, 3)};
}
constexpr int THREADED_N1 = 3;
constexpr int THREADED_N2 = 3;

// The same chain flattened into the plane z = 0: every linking number is 0.
inline std::vector<ChainAtom> PlanarChain() {
    std::vector<ChainAtom> ac = ThreadedChain();
    for (std::size_t i = 0; i < ac.size(); ++i) {
        ac[i].A.z = 0.0;
        ac[i].A.x += 0.1 * static_cast<double>(i);  // keep residues apart
    }
    return ac;
}

// A structure of tests/data/real with its two tail sizes, as the run cuts
// them (empty chain when it cannot be read).
struct RealStructure {
    std::vector<ChainAtom> ac;
    int n1 = 0;
    int n2 = 0;
};

RealStructure ReadRealStructure(const std::string& file, int begin, int end);

// The lines of a text, without their line ends.
inline std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

// Readers of the chain file and of the two trajectory formats (t and xyz).
#include "main_atan_zOgonem_zOrientacja_Varen130715.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// The integer that a stream extraction reads from the start of a word: 12.7
// gives 12, a word without leading digits 0, a number beyond the range of int
// the nearest bound (the extractor's own rule).
// parse is a stream kept by the caller for many words, so that no stream is
// built per word.
int LeadingInt(std::istringstream& parse, const std::string& word) {
    parse.clear();
    parse.str(word);
    int v = 0;
    parse >> v;
    return v;
}

// The floating-point number that a stream extraction reads from the start of
// a word: 0 when nothing reads.
double LeadingDouble(const std::string& word) {
    std::istringstream in(word);
    double v = 0.0;
    in >> v;
    return v;
}

}  // namespace

std::vector<ChainAtom> ChainRead(const std::string& filename, bool& unable) {
    std::vector<ChainAtom> chain;
    std::ifstream file(filename);
    if (!file.is_open()) {
        unable = true;
        return chain;
    }
    unable = false;

    // The first id is read as a floating-point number and truncated toward zero.
    ChainAtom atom;
    double first_id = 0.0;
    file >> first_id >> atom.A.x >> atom.A.y >> atom.A.z >> atom.ac;
    atom.id = DoubleToInt(first_id);

    // A record counts only when the stream is still entirely good after it, so
    // a last record that ends at the end of the file is not taken.
    while (file.good()) {
        chain.push_back(atom);
        const ChainAtom& previous = chain.back();

        ChainAtom next;
        file >> next.id >> next.A.x >> next.A.y >> next.A.z >> next.ac;
        if (!file.good()) {
            break;
        }
        if (next.id == previous.id && Dist(next.A, previous.A) == 0.0) {
            std::cout << "ERROR(1): Problem with data - two identical atoms with id " << next.id
                      << " in the file. The end.\n";
            chain.clear();
            break;
        }
        atom = next;
    }
    return chain;
}

int T_ChainReadFirst(std::istream& file_to_read, std::string& timeS, double& time) {
    std::string first;
    file_to_read >> first;
    if (!file_to_read.good()) {
        return -1;
    }
    if (first == "t") {
        // A missing time word leaves timeS empty; the next read ends the file.
        timeS.clear();
        file_to_read >> timeS;
        return 0;
    }

    std::string second;
    file_to_read >> second;
    if (!file_to_read.good() || second != "generated") {
        return -1;
    }
    std::string discarded;
    file_to_read >> discarded >> discarded;
    // The atom count of the first frame: the leading digits of the first word,
    // wrapped into an int when they do not fit one.
    time = static_cast<double>(WrapToInt(std::strtol(first.c_str(), nullptr, 10)));
    return 1;
}

std::string T_ChainRead0(std::istream& file_to_read, bool& end, std::vector<ChainAtom>& chain) {
    chain.clear();
    end = false;
    bool first_record = true;
    std::istringstream parse;
    while (true) {
        std::string word;
        file_to_read >> word;
        if (!file_to_read.good()) {
            end = true;
            return std::string();
        }
        if (word == "t") {
            std::string next_time;
            file_to_read >> next_time;
            return next_time;
        }

        if (first_record) {
            const double id_as_double = LeadingDouble(word);
            if (id_as_double != static_cast<double>(DoubleToInt(id_as_double))) {
                std::cout << "First number in the file isn't integer. We round it.\n";
            }
            first_record = false;
        }
        // The record is kept even when its coordinates fail to read (those
        // after the failed one stay 0); the failed stream then ends the frame
        // and the trajectory at the next word.
        ChainAtom atom;
        atom.id = LeadingInt(parse, word);
        file_to_read >> atom.A.x >> atom.A.y >> atom.A.z;
        chain.push_back(atom);
    }
}

int T_ChainRead1(std::istream& file_to_read, bool& end, std::vector<ChainAtom>& chain,
                 int& nr_of_atoms) {
    chain.clear();
    end = false;
    // No reserve by the count: it comes from the file and may be anything.
    const int count = nr_of_atoms;
    for (long i = 1; i <= count; ++i) {
        std::string name;
        ChainAtom atom;
        file_to_read >> name >> atom.A.x >> atom.A.y >> atom.A.z;
        if (file_to_read.rdstate() != std::ios_base::goodbit) {
            std::cout << "Wrong format of an input file. Stop.\n";
            end = true;
            return -1;
        }
        atom.id = static_cast<int>(i);
        chain.push_back(atom);
    }

    // The next frame's header: a count that does not read is the normal end.
    file_to_read >> nr_of_atoms;
    if (file_to_read.rdstate() != std::ios_base::goodbit) {
        end = true;
        return 0;
    }
    std::string discarded;
    file_to_read >> discarded >> discarded >> discarded;
    if (file_to_read.rdstate() != std::ios_base::goodbit) {
        std::cout << "Wrong format of an input file. Stop.\n";
        end = true;
        return -1;
    }
    return 0;
}

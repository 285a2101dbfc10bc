// Readers of the chain file and of the two trajectory formats (t and xyz).
#include "main_atan_zOgonem_zOrientacja_Varen130715.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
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

// True when an integer extraction reads anything from the start of the word:
// a failed extraction that leaves 0 read nothing, one that leaves the nearest
// bound of int read a number out of range (which the readers clamp).
bool LeadingIntReads(const std::string& word) {
    std::istringstream in(word);
    int v = 0;
    in >> v;
    return !in.fail() || v != 0;
}

// True when the whole word reads as a number of type T.
template <typename T> bool WholeWordReads(const std::string& word) {
    std::istringstream in(word);
    T v{};
    in >> v;
    return !in.fail() && in.eof();
}

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The first n words of text from position pos on (fewer at its end).
std::vector<std::string> WordsFrom(const std::string& text, std::size_t pos, std::size_t n) {
    std::vector<std::string> words;
    while (words.size() < n) {
        while (pos < text.size() && IsBlank(text[pos])) {
            ++pos;
        }
        if (pos >= text.size()) {
            break;
        }
        const std::size_t begin = pos;
        while (pos < text.size() && !IsBlank(text[pos])) {
            ++pos;
        }
        words.push_back(text.substr(begin, pos - begin));
    }
    return words;
}

// The record layouts of the three readers.
enum class Layout { Chain, TFrame, Xyz };

// True when a complete record of the layout starts at position pos: a chain
// record (integer id, three numbers, a name), a t-format record (id word with
// a leading integer, three numbers) or the "t" that opens a frame, an xyz
// record (a name, three numbers) or an xyz frame header (a count, three words).
bool RecordStartsAt(const std::string& text, std::size_t pos, Layout layout) {
    const std::vector<std::string> w = WordsFrom(text, pos, layout == Layout::Chain ? 5 : 4);
    if (layout == Layout::TFrame && !w.empty() && w[0] == "t") {
        return true;
    }
    const std::size_t needed = layout == Layout::Chain ? 5 : 4;
    if (w.size() < needed) {
        return false;
    }
    if (layout == Layout::Xyz && WholeWordReads<int>(w[0])) {
        return true;
    }
    const bool id_reads = layout == Layout::Chain    ? WholeWordReads<int>(w[0])
                          : layout == Layout::TFrame ? LeadingIntReads(w[0])
                                                     : true;
    return id_reads && WholeWordReads<double>(w[1]) && WholeWordReads<double>(w[2]) &&
           WholeWordReads<double>(w[3]);
}

// Longest part of a bad line that a message shows.
constexpr std::size_t kShownLineLength = 80;

// A line that does not read, as a message names it.
struct BadLine {
    long number = 0;        // 1-based
    std::string shown;      // its text, control characters as '?', cut after kShownLineLength
    bool followed = false;  // a line after it (or it itself, when asked) starts a record
};

// Describes the line of text that holds position at, and looks for a record
// on a later line, or from that line on with itself set. Only lines are
// tried, not every word, so that numbers inside trailing lines that are not
// records (a PDB MASTER line, say) do not count as records.
BadLine InspectLine(const std::string& text, std::size_t at, Layout layout, bool itself) {
    at = std::min(at, text.size());
    BadLine bad;
    bad.number = 1 + static_cast<long>(std::count(text.begin(), text.begin() + at, '\n'));
    const std::size_t nl_before = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
    const std::size_t line_begin = nl_before == std::string::npos ? 0 : nl_before + 1;
    std::size_t line_end = text.find('\n', at);
    if (line_end == std::string::npos) {
        line_end = text.size();
    }
    std::string line = text.substr(line_begin, line_end - line_begin);
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    const bool cut = line.size() > kShownLineLength;
    if (cut) {
        line.resize(kShownLineLength);
    }
    for (char& c : line) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7f) {
            c = '?';
        }
    }
    bad.shown = cut ? line + "..." : line;

    std::size_t pos = itself ? line_begin : line_end + 1;
    while (pos < text.size()) {
        std::size_t p = pos;
        while (p < text.size() && text[p] != '\n' && IsBlank(text[p])) {
            ++p;
        }
        if (p < text.size() && text[p] != '\n' && RecordStartsAt(text, p, layout)) {
            bad.followed = true;
            break;
        }
        const std::size_t next = text.find('\n', p);
        if (next == std::string::npos) {
            break;
        }
        pos = next + 1;
    }
    return bad;
}

// The whole content of a seekable stream, read from its start; the stream is
// left at its end.
std::string WholeStream(std::istream& in) {
    in.clear();
    in.seekg(0);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return text;
}

void PrintRecordDoesNotRead(const BadLine& bad, MessageSink& msg) {
    msg << "ERROR(13): Problem with data - line " << bad.number
        << " does not read as a record, and records follow it: \"" << bad.shown << "\". The end.\n";
}

// The position of the next word of the stream, after its white space; -1
// when the stream holds no further word.
std::streamoff NextWordAt(std::istream& in) {
    in >> std::ws;
    if (!in.good()) {
        return -1;
    }
    return static_cast<std::streamoff>(in.tellg());
}

}  // namespace

std::vector<ChainAtom> ChainRead(const std::string& filename, bool& unable, bool& refused,
                                 MessageSink& msg) {
    std::vector<ChainAtom> chain;
    refused = false;
    std::ifstream file(filename);
    if (!file.is_open()) {
        unable = true;
        return chain;
    }
    unable = false;
    // The whole file is kept, so that a record that does not read can be
    // shown with its line and the lines after it searched for records.
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::istringstream in(text);

    while (true) {
        const std::streamoff start = NextWordAt(in);
        if (start < 0) {
            break;
        }
        // The first id is read as a floating-point number and truncated
        // toward zero, later ones by an integer extraction.
        ChainAtom next;
        if (chain.empty()) {
            double first_id = 0.0;
            in >> first_id;
            next.id = DoubleToInt(first_id);
        } else {
            in >> next.id;
        }
        // The end of the file right after the name is no failure: the last
        // record needs no line end.
        in >> next.A.x >> next.A.y >> next.A.z >> next.ac;
        if (in.fail()) {
            // Lines that are not records after the last record are harmless;
            // one followed by records would silently cut the chain short.
            const BadLine bad =
                InspectLine(text, static_cast<std::size_t>(start), Layout::Chain, false);
            if (bad.followed) {
                PrintRecordDoesNotRead(bad, msg);
                chain.clear();
                refused = true;
            }
            break;
        }
        if (!chain.empty() && next.id == chain.back().id && Dist(next.A, chain.back().A) == 0.0) {
            msg << "ERROR(1): Problem with data - two identical atoms with id " << next.id
                << " in the file. The end.\n";
            chain.clear();
            break;
        }
        chain.push_back(next);
    }
    return chain;
}

std::vector<ChainAtom> ChainRead(const std::string& filename, bool& unable, bool& refused) {
    return ChainRead(filename, unable, refused, StandardMessages());
}

std::vector<ChainAtom> ChainRead(const std::string& filename, bool& unable, MessageSink& msg) {
    bool refused = false;
    return ChainRead(filename, unable, refused, msg);
}

std::vector<ChainAtom> ChainRead(const std::string& filename, bool& unable) {
    return ChainRead(filename, unable, StandardMessages());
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

std::string T_ChainRead0(std::istream& file_to_read, bool& end, std::vector<ChainAtom>& chain,
                         bool& failed, MessageSink& msg) {
    chain.clear();
    end = false;
    failed = false;
    bool first_record = true;
    std::istringstream parse;
    while (true) {
        const std::streamoff start = NextWordAt(file_to_read);
        if (start < 0) {
            end = true;
            return std::string();
        }
        std::string word;
        file_to_read >> word;
        if (word == "t") {
            std::string next_time;
            file_to_read >> next_time;
            return next_time;
        }

        const bool id_reads = LeadingIntReads(word);
        if (first_record && id_reads) {
            const double id_as_double = LeadingDouble(word);
            if (id_as_double != static_cast<double>(DoubleToInt(id_as_double))) {
                msg << "First number in the file isn't integer. We round it.\n";
            }
            first_record = false;
        }
        ChainAtom atom;
        atom.id = LeadingInt(parse, word);
        file_to_read >> atom.A.x >> atom.A.y >> atom.A.z;
        if (!id_reads || file_to_read.fail()) {
            // A record that does not read ends the trajectory: quietly when
            // nothing readable follows it (trailing lines, a file cut inside
            // its last record), as a failure when records or frames do.
            const BadLine bad = InspectLine(WholeStream(file_to_read),
                                            static_cast<std::size_t>(start), Layout::TFrame, false);
            if (bad.followed) {
                PrintRecordDoesNotRead(bad, msg);
                failed = true;
            }
            end = true;
            return std::string();
        }
        chain.push_back(atom);
    }
}

int T_ChainRead1(std::istream& file_to_read, bool& end, std::vector<ChainAtom>& chain,
                 int& nr_of_atoms, MessageSink& msg) {
    chain.clear();
    end = false;
    // No reserve by the count: it comes from the file and may be anything.
    const int count = nr_of_atoms;
    for (long i = 1; i <= count; ++i) {
        std::string name;
        ChainAtom atom;
        // The end of the file right after z is no failure: the last record
        // needs no line end.
        file_to_read >> name >> atom.A.x >> atom.A.y >> atom.A.z;
        if (file_to_read.fail()) {
            msg << "Wrong format of an input file. Stop.\n";
            end = true;
            return -1;
        }
        atom.id = static_cast<int>(i);
        chain.push_back(atom);
    }

    // The next frame's header. No further word, or a count that ends the
    // file, is the normal end.
    const std::streamoff start = NextWordAt(file_to_read);
    if (start < 0) {
        end = true;
        return 0;
    }
    file_to_read >> nr_of_atoms;
    if (file_to_read.fail()) {
        // A count that does not read is the end only when nothing readable
        // follows; a record there means that the frame's count was too small.
        const BadLine bad = InspectLine(WholeStream(file_to_read), static_cast<std::size_t>(start),
                                        Layout::Xyz, true);
        end = true;
        if (bad.followed) {
            msg << "ERROR(14): Problem with data - line " << bad.number
                << " does not begin with the next frame's atom count, and records "
                   "follow it (does the count of the frame before match its records?): \""
                << bad.shown << "\". The end.\n";
            return -1;
        }
        return 0;
    }
    if (file_to_read.eof()) {
        end = true;
        return 0;
    }
    std::string discarded;
    file_to_read >> discarded >> discarded >> discarded;
    if (file_to_read.fail()) {
        msg << "Wrong format of an input file. Stop.\n";
        end = true;
        return -1;
    }
    return 0;
}

std::string T_ChainRead0(std::istream& file_to_read, bool& end, std::vector<ChainAtom>& chain,
                         bool& failed) {
    return T_ChainRead0(file_to_read, end, chain, failed, StandardMessages());
}

int T_ChainRead1(std::istream& file_to_read, bool& end, std::vector<ChainAtom>& chain,
                 int& nr_of_atoms) {
    return T_ChainRead1(file_to_read, end, chain, nr_of_atoms, StandardMessages());
}

// Tests of what the readers make of a record that does not read: a file cut
// short, trailing lines that end the records in quiet, a read that fails.
#include "main_atan_zOgonem_zOrientacja_Varen130715.h"
#include "messages_of.h"
#include "reader_frames.h"
#include "scratch_directory.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---- a file cut at every offset ----

// A file cut short (a copy that stopped, a disk that filled up) must give the
// records that lie whole before the cut, or be refused; never a quiet chain
// that drops a record the cut has broken. The expectation is built here from
// the whole file's words and where they lie, not from the readers.

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// A word of a text and the bytes [begin, end) it takes.
struct Span {
    std::size_t begin;
    std::size_t end;
};

std::vector<Span> WordSpans(const std::string& text) {
    std::vector<Span> words;
    std::size_t i = 0;
    while (i < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[i])) != 0) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) == 0) {
            ++i;
        }
        words.push_back({begin, i});
    }
    return words;
}

// The part of a word that lies before the cut.
std::string Before(const std::string& text, const Span& w, std::size_t cut) {
    return text.substr(w.begin, std::min(w.end, cut) - w.begin);
}

// True, with its value, when strtod reads the whole text.
bool WholeNumber(const std::string& text, double& v) {
    char* stop = nullptr;
    v = std::strtod(text.c_str(), &stop);
    return !text.empty() && stop == text.c_str() + text.size();
}

// The number of the line that holds byte at, and the text of that line up to cut.
long LineOf(const std::string& text, std::size_t at) {
    return 1 +
           static_cast<long>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}
std::string LineUpTo(const std::string& text, std::size_t at, std::size_t cut) {
    const std::size_t start =
        text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
    return text.substr(start, cut - start);
}

std::string CutMessage(const std::string& text, std::size_t record_begin, std::size_t cut) {
    return "ERROR(17): Problem with data - the file ends inside the record of line " +
           std::to_string(LineOf(text, record_begin)) +
           ", which lacks a word (is the file cut short?): \"" + LineUpTo(text, record_begin, cut) +
           "\". The end.\n";
}

bool SameAtoms(const std::vector<ChainAtom>& a, const std::vector<ChainAtom>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].id != b[i].id || a[i].ac != b[i].ac || !(a[i].A.x == b[i].A.x) ||
            !(a[i].A.y == b[i].A.y) || !(a[i].A.z == b[i].A.z)) {
            return false;
        }
    }
    return true;
}

TEST(ChainRead, FileCutAtEveryOffset) {
    const std::string text = FileText(std::string(LOOPSURF_SOURCE_DIR) + "/examples/2ptc_I.txt");
    const std::vector<Span> words = WordSpans(text);
    ASSERT_EQ(words.size(), 58u * 5);
    const ScratchDirectory dir("record_diagnosis");
    ASSERT_FALSE(dir.path().empty());
    int wrong = 0;
    int refusals = 0;
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        // Words that begin before the cut; the last may be cut inside.
        std::size_t present = 0;
        while (present < words.size() && words[present].begin < cut) {
            ++present;
        }
        std::vector<ChainAtom> expected;
        std::string message;
        if (present % 5 != 0) {
            // A record lacks a word, or its last word is cut inside.
            message = CutMessage(text, words[present - present % 5].begin, cut);
        } else {
            // Every record whole; a name cut inside still reads (AL of ALA).
            for (std::size_t r = 0; r < present; r += 5) {
                ChainAtom a;
                a.id = std::atoi(Before(text, words[r], cut).c_str());
                WholeNumber(Before(text, words[r + 1], cut), a.A.x);
                WholeNumber(Before(text, words[r + 2], cut), a.A.y);
                WholeNumber(Before(text, words[r + 3], cut), a.A.z);
                a.ac = Before(text, words[r + 4], cut);
                expected.push_back(a);
            }
        }
        bool unable = true;
        bool refused = false;
        std::vector<ChainAtom> chain;
        const std::string said = MessagesOf([&](MessageSink& m) {
            chain = ChainRead(dir.Write("cut.txt", text.substr(0, cut)), unable, refused, m);
        });
        refusals += refused ? 1 : 0;
        if (unable || said != message || refused != !message.empty() ||
            !SameAtoms(chain, expected)) {
            if (++wrong <= 3) {
                ADD_FAILURE() << "cut at " << cut << ": " << chain.size() << " records, "
                              << (refused ? "refused" : "not refused") << ", said \"" << said
                              << "\", expected " << expected.size() << " records and \"" << message
                              << "\"";
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(refusals, 1000);
}

TEST(TChainRead0, FileCutAtEveryOffset) {
    // The first three frames of a real t trajectory.
    const std::string whole = FileText(std::string(LOOPSURF_SOURCE_DIR) + "/examples/2sdf_A_t.txt");
    const std::size_t fourth = whole.find("\nt 4\n");
    ASSERT_NE(fourth, std::string::npos);
    const std::string text = whole.substr(0, fourth + 1);
    const std::vector<Span> words = WordSpans(text);
    int wrong = 0;
    int refusals = 0;
    for (std::size_t cut = 2; cut <= text.size(); ++cut) {
        // The frames as the words before the cut give them: a "t" and its
        // time word, then records of four words; a "t" without its time
        // word, a record whose words are not all there, or whose z is cut so
        // that it no longer reads, ends the reading with a refusal (a first
        // "t" without its time leaves no frame at all).
        struct CutFrame {
            std::string time;
            std::vector<ChainAtom> records;
        };
        std::vector<CutFrame> frames;
        std::string message;
        std::size_t k = 0;
        while (k < words.size() && words[k].begin < cut) {
            const std::string w = Before(text, words[k], cut);
            if (w == "t") {
                if (k + 1 == words.size() || words[k + 1].begin >= cut) {
                    message = CutMessage(text, words[k].begin, cut);
                    break;
                }
                frames.push_back({Before(text, words[k + 1], cut), {}});
                k += 2;
                continue;
            }
            ChainAtom a;
            a.id = std::atoi(w.c_str());
            const bool whole_record = k + 3 < words.size() && words[k + 3].begin < cut &&
                                      WholeNumber(Before(text, words[k + 1], cut), a.A.x) &&
                                      WholeNumber(Before(text, words[k + 2], cut), a.A.y) &&
                                      WholeNumber(Before(text, words[k + 3], cut), a.A.z);
            if (!whole_record) {
                message = CutMessage(text, words[k].begin, cut);
                break;
            }
            frames.back().records.push_back(a);
            k += 4;
        }

        std::istringstream in(text.substr(0, cut));
        InputText input(in);
        std::string timeS;
        double time = 0;
        std::ostringstream said;
        const int type = T_ChainReadFirst(input, timeS, time, said);
        const std::vector<Frame> read =
            type == 0 ? ReadAllFrames(input, 0, 0, 10, said) : std::vector<Frame>();
        bool same = type == (frames.empty() ? -2 : 0) && said.str() == message &&
                    (frames.empty() || timeS == frames[0].time) && read.size() == frames.size();
        for (std::size_t f = 0; same && f < read.size(); ++f) {
            const bool last = f + 1 == read.size();
            same = read[f].time == (last ? "" : frames[f + 1].time) && read[f].end == last &&
                   read[f].failed == (last && !message.empty()) &&
                   SameAtoms(read[f].chain, frames[f].records);
        }
        refusals += message.empty() ? 0 : 1;
        if (!same && ++wrong <= 3) {
            ADD_FAILURE() << "cut at " << cut << ": " << read.size() << " frames, the last of "
                          << (read.empty() ? 0 : read.back().chain.size()) << " records, said \""
                          << said.str() << "\", expected " << frames.size()
                          << " frames, the last of "
                          << (frames.empty() ? 0 : frames.back().records.size())
                          << " records, and \"" << message << "\"";
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(refusals, 3000);
}

// ---- trailing lines of real files ----

// Lines that real files carry after their records: PDB trailer records of
// each kind, comments, a lone "t", blank lines, CRLF line ends.
const char* const kTrailingLines[] = {
    "MASTER      235    0    0    8    6    0    0    6  850    1    4    9",
    "CONECT    1    2    3    4",
    "ANISOU    1  N   MET A   1     2406   1606   1915   -102    -23    230       N",
    "HETATM  415  O   HOH A 101      20.000  15.000  10.000  1.00 20.00           O",
    "REMARK 1 2 3 4 5",
    "REMARK 350   BIOMT1   1  1.000000  0.000000  0.000000        0.00000",
    "END",
    "END t",
    "END 1 2 3 4 X",
    "TER     416      CYS A  58",
    "TER",
    "ENDMDL",
    "# residues 1 2 3 4 total",
    "# t is the time in ps",
    "t",
    "",
    "\r",
    "END\r",
    "# residues 1 2 3 4 total\r",
};

// What a reader made of a whole input: the messages, then each frame (or
// the chain) with its ids, coordinates and names, and how the frame ended.
std::string ReadWhole(const std::string& content, const std::string& kind,
                      const ScratchDirectory& dir) {
    std::ostringstream out;
    const auto write = [&out](const std::vector<ChainAtom>& chain) {
        for (const ChainAtom& a : chain) {
            out << a.id << ' ' << a.A.x << ' ' << a.A.y << ' ' << a.A.z << ' ' << a.ac << '\n';
        }
    };
    std::vector<ChainAtom> chain;
    if (kind == "chain") {
        const std::string file = dir.Write("trailing.txt", content);
        bool unable = false;
        bool refused = false;
        out << MessagesOf([&](MessageSink& m) { chain = ChainRead(file, unable, refused, m); })
            << unable << refused << '\n';
        write(chain);
        return out.str();
    }
    std::istringstream in(content);
    InputText text(in);
    std::string timeS;
    double time = 0;
    std::vector<Frame> frames;
    out << MessagesOf([&](MessageSink& m) {
        const int type = T_ChainReadFirst(text, timeS, time, m);
        out << type << ' ' << timeS << '\n';
        frames = ReadAllFrames(text, type, static_cast<int>(time), 1000, m);
    });
    for (const Frame& f : frames) {
        out << "frame " << f.time << ' ' << f.end << ' ' << f.failed << '\n';
        write(f.chain);
    }
    return out.str();
}

// Every real file with each trailing line appended reads as without it,
// but where a rule of its format reads the line: a lone "t" after a t
// trajectory is a file cut after a frame's "t"; in an xyz trajectory a line
// whose first word, where the next count belongs, is followed by three
// numbers starts an xyz record, so that the count was too small.
TEST(Readers, TrailingLinesOfRealFilesChangeNothing) {
    const ScratchDirectory dir("record_diagnosis");
    ASSERT_FALSE(dir.path().empty());
    const std::filesystem::path real =
        std::filesystem::path(LOOPSURF_SOURCE_DIR) / "tests/data/real";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(real)) {
        const std::string name = entry.path().filename().string();
        if (name.size() < 4 || name.substr(name.size() - 4) != ".txt") {
            continue;
        }
        const bool t = name.find("_t.txt") != std::string::npos;
        const bool xyz = name.find("_xyz.txt") != std::string::npos;
        const std::string kind = t ? "t" : (xyz ? "xyz" : "chain");
        const std::string whole = FileText(entry.path().string());
        const long lines = static_cast<long>(std::count(whole.begin(), whole.end(), '\n'));
        const std::string base = ReadWhole(whole, kind, dir);
        ASSERT_EQ(base.find("ERROR"), std::string::npos) << name;
        ++files;
        for (const char* line : kTrailingLines) {
            SCOPED_TRACE(name + " + \"" + line + "\"");
            const std::string read = ReadWhole(whole + line + "\n", kind, dir);
            // Does an xyz record (a word, three numbers) begin the line?
            std::istringstream words(line);
            std::string w[4];
            words >> w[0] >> w[1] >> w[2] >> w[3];
            double v = 0;
            const bool numbers = !words.fail() && WholeNumber(w[1], v) && WholeNumber(w[2], v) &&
                                 WholeNumber(w[3], v);
            if (t && std::string(line) == "t") {
                EXPECT_NE(
                    read.find("ERROR(17): Problem with data - the file ends inside the record of "
                              "line " +
                              std::to_string(lines + 1) + ", which lacks a word"),
                    std::string::npos);
            } else if (xyz && numbers) {
                EXPECT_NE(read.find("ERROR(14): Problem with data - line " +
                                    std::to_string(lines + 1) +
                                    " does not begin with the next frame's atom count"),
                          std::string::npos);
            } else {
                EXPECT_EQ(read, base);
            }
        }
    }
    EXPECT_EQ(files, 64);
}

// A read that fails after a record that does not read (a device error) fails
// the frame, whatever follows: the caller says that the file could not be read.
class FailingAfterText : public std::streambuf {
  public:
    explicit FailingAfterText(std::string text) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

  protected:
    int_type underflow() override {
        throw std::ios_base::failure("read error");
    }

  private:
    std::string text_;
};

TEST(TChainRead0, ReadErrorAfterABadRecordFailsTheFrame) {
    // The bad record lies in the first block, the error after the second;
    // what the record would say if the input ended there is not said.
    for (const char* bad : {"END", "5 x 0 0", "1 0 0 -"}) {
        SCOPED_TRACE(bad);
        FailingAfterText buffer("t 0\n1 0 0 0\n" + std::string(bad) + std::string(70000, '\n'));
        std::istream in(&buffer);
        InputText text(in);
        std::string timeS;
        double time = 0;
        ASSERT_EQ(T_ChainReadFirst(text, timeS, time), 0);
        std::vector<Frame> frames;
        EXPECT_EQ(MessagesOf([&](MessageSink& m) { frames = ReadAllFrames(text, 0, 0, 10, m); }),
                  "");
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_TRUE(frames[0].failed);
        EXPECT_EQ(frames[0].chain.size(), 1u);
        EXPECT_TRUE(InputReadFailed(text));
    }
}

TEST(TChainRead1, ReadErrorAfterABadCountFailsTheFrame) {
    FailingAfterText buffer("1 generated by x\nC 0 0 0\nEND\n" + std::string(70000, '\n'));
    std::istream in(&buffer);
    InputText text(in);
    std::string timeS;
    double time = 0;
    ASSERT_EQ(T_ChainReadFirst(text, timeS, time), 1);
    std::vector<Frame> frames;
    EXPECT_EQ(MessagesOf([&](MessageSink& m) { frames = ReadAllFrames(text, 1, 1, 10, m); }), "");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].time, "-1");
    EXPECT_TRUE(InputReadFailed(text));
}

}  // namespace

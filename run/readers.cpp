// The readers of the chain file and of the two trajectory formats (t and
// xyz): records read field by field from the word reader (input_words.h),
// and a record that does not read handed to its diagnosis
// (record_diagnosis.h).
#include "readers.h"

#include "input_words.h"
#include "record_diagnosis.h"

#include <cstdlib>
#include <fstream>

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
    InputText text(file);
    InputState& t = *text.state;

    while (true) {
        // The first id is read as a floating-point number and truncated
        // toward zero, later ones by an integer extraction.
        ChainAtom next;
        Field f = Field::Read;
        if (chain.empty()) {
            double first_id = 0.0;
            f = ReadDouble(t, first_id);
            next.id = DoubleToInt(first_id);
        } else {
            f = ReadInt(t, next.id);
        }
        if (f == Field::Missing || ReadFailed(t)) {
            break;  // the end of the file after a whole record
        }
        const long line = FieldLine(t);
        const bool starts_line = FieldStartsLine(t);
        const bool begins = BeginsAsNumber(FieldText(t));
        Mark(t, line);
        long z_line = line;
        if (f == Field::Read) {
            f = ReadDouble(t, next.A.x);
        }
        if (f == Field::Read) {
            f = ReadDouble(t, next.A.y);
        }
        if (f == Field::Read) {
            f = ReadDouble(t, next.A.z);
            z_line = FieldLine(t);
        }
        // The end of the file right after the name is no failure: the last
        // record needs no line end.
        if (f == Field::Read) {
            f = ReadWord(t, next.ac);
        }
        if (ReadFailed(t)) {
            break;
        }
        if (f != Field::Read) {
            if (RecordRefused(t, f, Layout::Chain, line, begins, starts_line, msg)) {
                chain.clear();
                refused = true;
            }
            break;
        }
        // A line of four words whose "name" is the number that begins the
        // next line: records of a t frame, which would be read shifted by a
        // word and fail the checks with misleading numbers.
        if (starts_line && z_line == line && FieldStartsLine(t) && FieldLine(t) > line &&
            WholeInt(t, next.ac)) {
            msg << "ERROR(20): Problem with data - line " << line
                << " holds four words, not the five of a record (residue number, x, y, z, "
                   "residue name): \""
                << MarkedLine(t) << "\". The end.\n";
            chain.clear();
            refused = true;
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
    if (ReadFailed(t)) {
        // Part of the file could not be read: as a file that cannot be opened.
        unable = true;
        chain.clear();
    }
    return chain;
}

int T_ChainReadFirst(InputText& file_to_read, std::string& timeS, double& time, MessageSink& msg) {
    InputState& t = *file_to_read.state;
    std::string first;
    Field f = ReadWord(t, first);
    if (f == Field::NotText) {
        PrintNotText(t, msg);
        return -2;
    }
    // A first word that ends the input is no format (as a stream that is no
    // longer good after it).
    if (f != Field::Read || EndsInput(t)) {
        return -1;
    }
    if (first == "t") {
        // A "t" line without its time at the end of the file is a file cut
        // short, not a trajectory of one frame without records.
        const long t_line = FieldLine(t);
        Mark(t, t_line);
        timeS.clear();
        f = ReadWord(t, timeS);
        if (f == Field::NotText) {
            PrintNotText(t, msg);
            return -2;
        }
        if (f == Field::Missing && !ReadFailed(t)) {
            PrintCutShort(t, t_line, msg);
            return -2;
        }
        return 0;
    }

    std::string second;
    f = ReadWord(t, second);
    if (f == Field::NotText) {
        PrintNotText(t, msg);
        return -2;
    }
    if (f != Field::Read || EndsInput(t) || second != "generated") {
        return -1;
    }
    std::string discarded;
    for (int k = 0; k < 2; ++k) {
        if (ReadWord(t, discarded) == Field::NotText) {
            PrintNotText(t, msg);
            return -2;
        }
    }
    // The atom count of the first frame: the leading digits of the first word,
    // wrapped into an int when they do not fit one.
    time = static_cast<double>(WrapToInt(std::strtol(first.c_str(), nullptr, 10)));
    return 1;
}

std::string T_ChainRead0(InputText& file_to_read, bool& end, std::vector<ChainAtom>& chain,
                         bool& failed, MessageSink& msg) {
    InputState& t = *file_to_read.state;
    chain.clear();
    end = false;
    failed = false;
    bool first_record = true;
    std::string word;
    while (true) {
        Field f = ReadWord(t, word);
        if (f != Field::Read) {
            end = true;
            if (f == Field::NotText) {
                PrintNotText(t, msg);
            }
            failed = f == Field::NotText || ReadFailed(t);
            return std::string();
        }
        if (word == "t") {
            // Input that is not text in the time word is the next frame's to
            // report: this frame is complete. A "t" without its time at the
            // end of the file is a file cut short.
            const long t_line = FieldLine(t);
            Mark(t, t_line);
            std::string next_time;
            if (ReadWord(t, next_time) == Field::Missing && !ReadFailed(t)) {
                PrintCutShort(t, t_line, msg);
                end = true;
                failed = true;
                return std::string();
            }
            return next_time;
        }

        const long line = FieldLine(t);
        const bool starts_line = FieldStartsLine(t);
        Mark(t, line);
        ChainAtom atom;
        const bool id_reads = LeadingInt(t, word, atom.id);
        if (first_record && id_reads) {
            const double id_as_double = LeadingDouble(t, word);
            if (id_as_double != static_cast<double>(DoubleToInt(id_as_double))) {
                msg << "First number in the file isn't integer. We round it.\n";
            }
            first_record = false;
        }
        f = id_reads ? ReadDouble(t, atom.A.x) : Field::Bad;
        if (f == Field::Read) {
            f = ReadDouble(t, atom.A.y);
        }
        if (f == Field::Read) {
            f = ReadDouble(t, atom.A.z);
        }
        if (f != Field::Read) {
            // A record that does not read ends the trajectory: quietly when
            // it does not begin as a record and nothing readable follows it
            // (trailing lines), as a failure when records or frames follow,
            // when the file ends inside it, or when it begins as a record.
            failed =
                RecordRefused(t, f, Layout::TFrame, line, BeginsAsNumber(word), starts_line, msg) ||
                ReadFailed(t);
            end = true;
            return std::string();
        }
        chain.push_back(atom);
    }
}

int T_ChainRead1(InputText& file_to_read, bool& end, std::vector<ChainAtom>& chain,
                 int& nr_of_atoms, MessageSink& msg) {
    InputState& t = *file_to_read.state;
    chain.clear();
    end = false;
    // No reserve by the count: it comes from the file and may be anything.
    const int count = nr_of_atoms;
    std::string name;
    for (long i = 1; i <= count; ++i) {
        ChainAtom atom;
        // The end of the file right after z is no failure: the last record
        // needs no line end.
        Field f = ReadWord(t, name);
        if (f == Field::Read) {
            f = ReadDouble(t, atom.A.x);
        }
        if (f == Field::Read) {
            f = ReadDouble(t, atom.A.y);
        }
        if (f == Field::Read) {
            f = ReadDouble(t, atom.A.z);
        }
        if (f != Field::Read) {
            PrintXyzFormatError(t, f, msg);
            end = true;
            return -1;
        }
        atom.id = static_cast<int>(i);
        chain.push_back(atom);
    }

    // The next frame's header. No further word is the normal end.
    Field f = ReadInt(t, nr_of_atoms);
    if (f == Field::Missing) {
        end = true;
        return ReadFailed(t) ? -1 : 0;
    }
    if (f == Field::NotText) {
        PrintNotText(t, msg);
        end = true;
        return -1;
    }
    if (f == Field::Bad) {
        // A count that does not read is the end only when nothing readable
        // follows; a record there means that the frame's count was too small.
        const long line = FieldLine(t);
        Mark(t, line);
        end = true;
        return CountRefused(t, line, FieldWord(t), msg) ? -1 : 0;
    }
    // A count needs its three words, also at the end of the file.
    std::string discarded;
    for (int k = 0; k < 3 && f == Field::Read; ++k) {
        f = ReadWord(t, discarded);
    }
    if (f != Field::Read) {
        PrintXyzFormatError(t, f, msg);
        end = true;
        return -1;
    }
    return 0;
}

// The form without the refusal flag: it reads with a flag of its own and
// drops it.

std::vector<ChainAtom> ChainRead(const std::string& filename, bool& unable, MessageSink& msg) {
    bool refused = false;
    return ChainRead(filename, unable, refused, msg);
}

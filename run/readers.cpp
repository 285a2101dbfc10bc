// Readers of the chain file and of the two trajectory formats (t and xyz).
//
// The input is read forward once, a block at a time, and cut into words as a
// stream extraction cuts it; numbers are read from the words by the rules of
// a stream extraction, so that a word that a number stops inside (12.7 read
// as an integer) leaves its rest for the next field. Nothing seeks: a pipe
// reads as a file does.
#include "readers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <fstream>

namespace {

// Bytes read from the input at a time.
constexpr std::size_t kBlock = std::size_t{1} << 16;

// Longest part of a bad line that a message shows.
constexpr std::size_t kShownLineLength = 80;

// Bytes of a line kept for a message: one more than are shown, to know that
// the line is cut, and one for a '\r' before its line end.
constexpr std::size_t kHeadLength = kShownLineLength + 2;

// Words in the ring of recent words (InputText::recent).
constexpr unsigned long long kRecent = 5;

// White space as a stream extraction skips it in the classic locale.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// ---- reading forward ----

// Puts the first bytes of the current line, up to buf[end], into out.
void HeadUpTo(const InputText& t, std::size_t end, std::string& out) {
    if (t.line_in_buf) {
        out.assign(t.buf.data() + t.line_begin, std::min(end - t.line_begin, kHeadLength));
        return;
    }
    out = t.carried;
    if (out.size() < kHeadLength && end > 0) {
        out.append(t.buf.data(), std::min(end, kHeadLength - out.size()));
    }
}

// Passes the line end at buf[i]; the line of the current record keeps its
// first bytes for a message.
void EndLine(InputText& t, std::size_t i) {
    if (t.line == t.mark_line && !t.mark_done) {
        HeadUpTo(t, i, t.mark_head);
        t.mark_done = true;
    }
    ++t.line;
    t.word_on_line = false;
    t.line_in_buf = true;
    t.line_begin = i + 1;
    t.carried.clear();
}

// Reads the next block; false when the input has no more bytes. The first
// bytes of the current line are kept before the block that holds them goes.
bool Refill(InputText& t) {
    if (t.drained || t.in == nullptr) {
        t.drained = true;
        return false;
    }
    if (t.buf.size() < kBlock) {
        t.buf.resize(kBlock);
    }
    if (t.line_in_buf || t.carried.size() < kHeadLength) {
        std::string head;
        HeadUpTo(t, t.len, head);
        t.carried = head;
        t.line_in_buf = false;
    }
    // read() stops only at the end of the input (or an error), so a pipe
    // gives whole blocks as a file does; a short block is the last one.
    t.in->read(t.buf.data(), static_cast<std::streamsize>(kBlock));
    t.len = static_cast<std::size_t>(std::max<std::streamsize>(t.in->gcount(), 0));
    t.pos = 0;
    if (t.in->bad()) {
        // A read that failed (a directory, a device error): the input ends
        // here, and the caller says that the file could not be read.
        t.read_error = true;
    }
    if (t.len == 0) {
        t.drained = true;
        return false;
    }
    return true;
}

// Reads the next word into the ring of recent words and returns it; nullptr
// at the end of the input, and when the input turns out not to be text (a
// NUL byte, a word beyond MAX_WORD_LENGTH): not_text is then set, and every
// later call returns nullptr at once.
const InputWord* NextWord(InputText& t) {
    if (t.not_text != 0) {
        return nullptr;
    }
    while (true) {
        if (t.pos == t.len && !Refill(t)) {
            return nullptr;
        }
        const char c = t.buf[t.pos];
        if (c == '\n') {
            EndLine(t, t.pos);
            ++t.pos;
        } else if (IsBlank(c)) {
            ++t.pos;
        } else {
            break;
        }
    }
    ++t.words;
    InputWord& w = t.recent[t.words % kRecent];
    w.seq = t.words;
    w.line = t.line;
    w.starts_line = !t.word_on_line;
    t.word_on_line = true;
    w.text.clear();
    while (true) {
        const std::size_t begin = t.pos;
        while (t.pos < t.len && t.buf[t.pos] != '\0' && !IsBlank(t.buf[t.pos])) {
            ++t.pos;
        }
        if (w.text.size() + (t.pos - begin) > MAX_WORD_LENGTH) {
            t.not_text = 2;
            t.not_text_line = t.line;
            return nullptr;
        }
        w.text.append(t.buf.data() + begin, t.pos - begin);
        if (t.pos < t.len) {
            if (t.buf[t.pos] == '\0') {
                t.not_text = 1;
                t.not_text_line = t.line;
                return nullptr;
            }
            t.ends_file = false;
            return &w;
        }
        if (!Refill(t)) {
            t.ends_file = true;
            return &w;
        }
    }
}

// How a field of a record read.
enum class Field { Read, Missing, Bad, NotText };

// Why no field came: the end of the input, or input that is not text.
Field NoField(const InputText& t) {
    return t.not_text != 0 ? Field::NotText : Field::Missing;
}

// The text of the next field: the rest of a word that a number stopped
// inside, or the next word; nullptr when there is none. Sets the item_ fields.
const std::string* NextItem(InputText& t) {
    if (t.has_pending) {
        // The line is that of the word it is the rest of.
        t.has_pending = false;
        t.item_starts_line = false;
        t.item_seq = 0;
        return &t.pending;
    }
    const InputWord* w = NextWord(t);
    if (w == nullptr) {
        return nullptr;
    }
    t.item_line = w->line;
    t.item_starts_line = w->starts_line;
    t.item_seq = w->seq;
    return &w->text;
}

// A number read from the start of item by a stream extraction, as it would
// be read from the input itself: Bad when nothing reads (or the number is out
// of range); a rest of the item that the number leaves is the next field.
template <typename T> Field ExtractFrom(InputText& t, const std::string& item, T& v) {
    std::istringstream& p = t.parse;
    p.clear();
    p.str(item);
    p >> v;
    if (p.fail()) {
        return Field::Bad;
    }
    if (!p.eof()) {
        const std::streamoff used = p.rdbuf()->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
        if (used >= 0 && static_cast<std::size_t>(used) < item.size()) {
            t.pending = item.substr(static_cast<std::size_t>(used));
            t.has_pending = true;
        }
    }
    return Field::Read;
}

// True when the word is a plain decimal number: a sign, digits with at most
// one point, at least one digit. A stream extraction reads such a word whole
// and converts it with strtod, so strtod alone gives the same value (beyond
// the range of double it fails, which the caller leaves to the extraction).
bool PlainDecimal(const std::string& w) {
    std::size_t i = 0;
    if (i < w.size() && (w[i] == '+' || w[i] == '-')) {
        ++i;
    }
    bool digit = false;
    bool point = false;
    for (; i < w.size(); ++i) {
        if (w[i] >= '0' && w[i] <= '9') {
            digit = true;
        } else if (w[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

// True, with its value, when the word is a sign and one to nine digits: an
// integer that a stream extraction reads whole and that fits an int.
bool SmallInteger(const std::string& w, int& v) {
    std::size_t i = 0;
    const bool negative = !w.empty() && w[0] == '-';
    if (!w.empty() && (w[0] == '+' || w[0] == '-')) {
        ++i;
    }
    if (i == w.size() || w.size() - i > 9) {
        return false;
    }
    int n = 0;
    for (; i < w.size(); ++i) {
        if (w[i] < '0' || w[i] > '9') {
            return false;
        }
        n = n * 10 + (w[i] - '0');
    }
    v = negative ? -n : n;
    return true;
}

Field ReadDouble(InputText& t, double& v) {
    const std::string* item = NextItem(t);
    if (item == nullptr) {
        return NoField(t);
    }
    if (PlainDecimal(*item)) {
        v = std::strtod(item->c_str(), nullptr);
        if (!std::isinf(v)) {
            return Field::Read;
        }
    }
    return ExtractFrom(t, *item, v);
}

Field ReadInt(InputText& t, int& v) {
    const std::string* item = NextItem(t);
    if (item == nullptr) {
        return NoField(t);
    }
    if (SmallInteger(*item, v)) {
        return Field::Read;
    }
    return ExtractFrom(t, *item, v);
}

Field ReadWord(InputText& t, std::string& w) {
    const std::string* item = NextItem(t);
    if (item == nullptr) {
        return NoField(t);
    }
    w = *item;
    return Field::Read;
}

// Starts a record on line: the first bytes of that line are kept when it ends.
void Mark(InputText& t, long line) {
    t.mark_line = line;
    t.mark_done = false;
}

// ---- words read whole ----

// The integer that a stream extraction reads from the start of a word: 12.7
// gives 12, a word without leading digits 0, a number beyond the range of int
// the nearest bound (the extractor's own rule). True when anything reads: a
// failed extraction that leaves 0 read nothing, one that leaves the nearest
// bound of int read a number out of range.
bool LeadingInt(std::istringstream& parse, const std::string& word, int& v) {
    if (SmallInteger(word, v)) {
        return true;
    }
    parse.clear();
    parse.str(word);
    v = 0;
    parse >> v;
    return !parse.fail() || v != 0;
}

// The floating-point number that a stream extraction reads from the start of
// a word: 0 when nothing reads.
double LeadingDouble(std::istringstream& parse, const std::string& word) {
    parse.clear();
    parse.str(word);
    double v = 0.0;
    parse >> v;
    return v;
}

// True when the whole word reads as a number of type T.
template <typename T> bool WholeWordReads(std::istringstream& parse, const std::string& word) {
    parse.clear();
    parse.str(word);
    T v{};
    parse >> v;
    return !parse.fail() && parse.eof();
}

// True when a word begins as a number does: an optional sign, then a digit,
// or a point and a digit. A line whose first word begins so is meant as a
// record; TER, END or REMARK lines are not.
bool BeginsAsNumber(const std::string& w) {
    std::size_t i = 0;
    if (i < w.size() && (w[i] == '+' || w[i] == '-')) {
        ++i;
    }
    if (i < w.size() && w[i] == '.') {
        ++i;
    }
    return i < w.size() && w[i] >= '0' && w[i] <= '9';
}

// True when the text is a number cut short: the beginning of a number (an
// optional sign, digits with at most one point, and after a digit an exponent
// mark with an optional sign and digits) that lacks what makes it one, a
// digit before the exponent or after the exponent mark: "-", "+", ".",
// "-.", "1e", "1e-", "2.5E+". A file cut inside a number leaves such a word
// when the part that still reads whole has been cut off too.
bool CutNumber(const std::string& w) {
    if (w.empty()) {
        return false;
    }
    std::size_t i = 0;
    if (i < w.size() && (w[i] == '+' || w[i] == '-')) {
        ++i;
    }
    bool mantissa_digit = false;
    bool point = false;
    for (; i < w.size(); ++i) {
        if (w[i] >= '0' && w[i] <= '9') {
            mantissa_digit = true;
        } else if (w[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (i == w.size()) {
        return !mantissa_digit;
    }
    if (!mantissa_digit || (w[i] != 'e' && w[i] != 'E')) {
        return false;
    }
    ++i;
    if (i < w.size() && (w[i] == '+' || w[i] == '-')) {
        ++i;
    }
    return i == w.size();
}

// ---- a record that does not read ----

// The record layouts of the three readers.
enum class Layout { Chain, TFrame, Xyz };

// True when a complete record of the layout starts at the first of the words:
// a chain record (integer id, three numbers, a name), a t-format record (id
// word with a leading integer, three numbers) or the "t" that opens a frame,
// an xyz record (a name, three numbers) or an xyz frame header (a count,
// three words).
bool RecordStartsAt(std::istringstream& parse, const std::deque<InputWord>& w, Layout layout) {
    if (layout == Layout::TFrame && !w.empty() && w[0].text == "t") {
        return true;
    }
    const std::size_t needed = layout == Layout::Chain ? 5 : 4;
    if (w.size() < needed) {
        return false;
    }
    if (layout == Layout::Xyz && WholeWordReads<int>(parse, w[0].text)) {
        return true;
    }
    int id = 0;
    const bool id_reads = layout == Layout::Chain    ? WholeWordReads<int>(parse, w[0].text)
                          : layout == Layout::TFrame ? LeadingInt(parse, w[0].text, id)
                                                     : true;
    return id_reads && WholeWordReads<double>(parse, w[1].text) &&
           WholeWordReads<double>(parse, w[2].text) && WholeWordReads<double>(parse, w[3].text);
}

// True when the record that starts at the first of the words (RecordStartsAt)
// lies whole on the line where it starts.
bool RecordOnItsLine(const std::deque<InputWord>& w, Layout layout) {
    const std::size_t last =
        layout == Layout::TFrame && w[0].text == "t" ? 0 : (layout == Layout::Chain ? 4 : 3);
    return w[last].line == w[0].line;
}

// Where RecordsFollow looks for a record after one that does not read.
struct FollowFrom {
    long after_line = 0;              // the first word of every line after this one
    unsigned long long itself = 0;    // the word of this place (0 for none)
    unsigned long long bad_word = 0;  // every later word on the line of the word of this
    long bad_line = 0;                // place, bad_line (0 for none)
};

// True when a complete record of the layout starts where from says. Reads on
// from the last words read until it finds one, the input ends or it turns
// out not to be text. Numbers inside trailing lines that are not records (a
// PDB MASTER line followed by END, say) must not count as records: later
// lines are tried only at their first word, and a record on the line of the
// bad word only when it lies whole on that line and, for a chain record,
// when its name does not read as a number.
bool RecordsFollow(InputText& t, Layout layout, const FollowFrom& from) {
    const std::size_t needed = layout == Layout::Chain ? 5 : 4;
    std::deque<InputWord> window;
    // The words of the record that failed may begin a record themselves.
    for (unsigned long long seq = t.words >= kRecent ? t.words - kRecent + 1 : 1; seq <= t.words;
         ++seq) {
        window.push_back(t.recent[seq % kRecent]);
    }
    bool more = true;
    while (true) {
        while (more && window.size() < needed) {
            const InputWord* w = NextWord(t);
            if (w == nullptr) {
                more = false;
            } else {
                window.push_back(*w);
            }
        }
        if (window.empty()) {
            return false;
        }
        const InputWord& w = window.front();
        if ((w.seq == from.itself || (w.starts_line && w.line > from.after_line)) &&
            RecordStartsAt(t.parse, window, layout)) {
            return true;
        }
        if (from.bad_word != 0 && w.line == from.bad_line && w.seq > from.bad_word &&
            RecordStartsAt(t.parse, window, layout) && RecordOnItsLine(window, layout) &&
            (layout != Layout::Chain || !WholeWordReads<double>(t.parse, window[4].text))) {
            return true;
        }
        window.pop_front();
    }
}

// The line of the record being read, as a message shows it: control
// characters as '?', cut after kShownLineLength characters and then followed
// by "...". The rest of the line is read first when it has not ended yet.
std::string MarkedLine(InputText& t) {
    while (!t.mark_done && t.line == t.mark_line && NextWord(t) != nullptr) {
    }
    std::string line;
    if (t.mark_done) {
        line = t.mark_head;
    } else {
        HeadUpTo(t, t.pos, line);
    }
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
    return cut ? line + "..." : line;
}

void PrintNotText(const InputText& t, MessageSink& msg) {
    msg << "ERROR(18): Problem with data - line " << t.not_text_line;
    if (t.not_text == 1) {
        msg << " holds a NUL byte";
    } else {
        msg << " holds a word of more than MAX_WORD_LENGTH = " << MAX_WORD_LENGTH << " characters";
    }
    msg << ": the file is not text. The end.\n";
}

// Why a field of an xyz frame (a record, or the three words after a count)
// did not read: input that is not text, or a format error; a read error is
// reported by the caller.
void PrintXyzFormatError(const InputText& t, Field f, MessageSink& msg) {
    if (f == Field::NotText) {
        PrintNotText(t, msg);
    } else if (!t.read_error) {
        msg << "Wrong format of an input file. Stop.\n";
    }
}

// The text of the field read last: a word, or the rest of one.
const std::string& LastItem(const InputText& t) {
    return t.item_seq != 0 ? t.recent[t.item_seq % kRecent].text : t.pending;
}

// After a record, begun on line, whose field f did not read: prints why the
// input is refused and returns true, or returns false when the input quietly
// ends there or a read fails (the caller says that the file could not be
// read). The input is refused when it is not text, when it ends inside
// the record (a word missing, or the last word a number cut short), when a
// later record follows (on a later line, or on the line of the field that
// failed), and when the record begins as one (begins: its first word begins
// as a number) and nothing follows it but lines that are not records. Lines
// that are not records after the last record (TER, END) are harmless. Call it
// right after the field that failed, before any other word is read.
bool RecordRefused(InputText& t, Field f, Layout layout, long line, bool begins, MessageSink& msg) {
    if (t.read_error) {
        return false;
    }
    if (f == Field::NotText) {
        PrintNotText(t, msg);
        return true;
    }
    const unsigned long long words = t.words;
    // A field that failed is the last word read, or the rest of it.
    const bool cut = f == Field::Bad && CutNumber(LastItem(t));
    FollowFrom from;
    from.after_line = line;
    if (f == Field::Bad) {
        from.bad_word = words;
        from.bad_line = t.recent[words % kRecent].line;
    }
    if (f == Field::Missing ||
        (cut && NextWord(t) == nullptr && t.not_text == 0 && !t.read_error)) {
        msg << "ERROR(17): Problem with data - the file ends inside the record of line " << line
            << ", which lacks a word (is the file cut short?): \"" << MarkedLine(t)
            << "\". The end.\n";
        return true;
    }
    if (RecordsFollow(t, layout, from)) {
        msg << "ERROR(13): Problem with data - line " << line
            << " does not read as a record, and records follow it: \"" << MarkedLine(t)
            << "\". The end.\n";
        return true;
    }
    if (t.read_error) {
        return false;
    }
    if (t.not_text != 0) {
        PrintNotText(t, msg);
        return true;
    }
    if (begins) {
        msg << "ERROR(27): Problem with data - line " << line
            << " begins as a record but does not read as one: \"" << MarkedLine(t)
            << "\". The end.\n";
        return true;
    }
    return false;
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
    InputText t;
    t.in = &file;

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
        if (f == Field::Missing || t.read_error) {
            break;  // the end of the file after a whole record
        }
        const long line = t.item_line;
        const bool starts_line = t.item_starts_line;
        const bool begins = BeginsAsNumber(LastItem(t));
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
            z_line = t.item_line;
        }
        // The end of the file right after the name is no failure: the last
        // record needs no line end.
        if (f == Field::Read) {
            f = ReadWord(t, next.ac);
        }
        if (t.read_error) {
            break;
        }
        if (f != Field::Read) {
            if (RecordRefused(t, f, Layout::Chain, line, begins, msg)) {
                chain.clear();
                refused = true;
            }
            break;
        }
        // A line of four words whose "name" is the number that begins the
        // next line: records of a t frame, which would be read shifted by a
        // word and fail the checks with misleading numbers.
        if (starts_line && z_line == line && t.item_starts_line && t.item_line > line &&
            WholeWordReads<int>(t.parse, next.ac)) {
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
    if (t.read_error) {
        // Part of the file could not be read: as a file that cannot be opened.
        unable = true;
        chain.clear();
    }
    return chain;
}

int T_ChainReadFirst(InputText& file_to_read, std::string& timeS, double& time, MessageSink& msg) {
    InputText& t = file_to_read;
    std::string first;
    Field f = ReadWord(t, first);
    if (f == Field::NotText) {
        PrintNotText(t, msg);
        return -2;
    }
    // A first word that ends the input is no format (as a stream that is no
    // longer good after it).
    if (f != Field::Read || t.ends_file) {
        return -1;
    }
    if (first == "t") {
        // A missing time word leaves timeS empty; the next read ends the file.
        timeS.clear();
        if (ReadWord(t, timeS) == Field::NotText) {
            PrintNotText(t, msg);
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
    if (f != Field::Read || t.ends_file || second != "generated") {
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
    InputText& t = file_to_read;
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
            failed = f == Field::NotText || t.read_error;
            return std::string();
        }
        if (word == "t") {
            // Input that is not text in the time word is the next frame's to
            // report: this frame is complete.
            std::string next_time;
            ReadWord(t, next_time);
            return next_time;
        }

        const long line = t.item_line;
        Mark(t, line);
        ChainAtom atom;
        const bool id_reads = LeadingInt(t.parse, word, atom.id);
        if (first_record && id_reads) {
            const double id_as_double = LeadingDouble(t.parse, word);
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
            failed = RecordRefused(t, f, Layout::TFrame, line, BeginsAsNumber(word), msg) ||
                     t.read_error;
            end = true;
            return std::string();
        }
        chain.push_back(atom);
    }
}

int T_ChainRead1(InputText& file_to_read, bool& end, std::vector<ChainAtom>& chain,
                 int& nr_of_atoms, MessageSink& msg) {
    InputText& t = file_to_read;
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
        return t.read_error ? -1 : 0;
    }
    if (f == Field::NotText) {
        PrintNotText(t, msg);
        end = true;
        return -1;
    }
    if (f == Field::Bad) {
        // A count that does not read is the end only when nothing readable
        // follows; a record there means that the frame's count was too small.
        const long line = t.item_line;
        Mark(t, line);
        end = true;
        FollowFrom from;
        from.after_line = line;
        from.itself = t.item_seq;
        if (RecordsFollow(t, Layout::Xyz, from)) {
            msg << "ERROR(14): Problem with data - line " << line
                << " does not begin with the next frame's atom count, and records "
                   "follow it (does the count of the frame before match its records?): \""
                << MarkedLine(t) << "\". The end.\n";
            return -1;
        }
        if (t.read_error) {
            return -1;  // the caller says that the file could not be read
        }
        if (t.not_text != 0) {
            PrintNotText(t, msg);
            return -1;
        }
        return 0;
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

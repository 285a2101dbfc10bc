// The word reader of the readers: the input read forward once, a block at a
// time, and cut into words as a stream extraction cuts it; the fields of a
// record read from the words by the rules of a stream extraction, so that a
// word that a number stops inside (12.7 read as an integer) leaves its rest
// for the next field; and the line of the record being read, kept for a
// message. Nothing seeks: a pipe reads as a file does. The state of an input
// (InputState) is private to this file.
#include "input_text.h"

#include "input_words.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

// An input read forward, word by word, with what a message about a record
// needs: line numbers, the beginning of the line of the current record, and
// the last words read.
struct InputState {
    explicit InputState(std::istream& input) : in(&input) {}

    std::istream* in = nullptr;
    std::vector<char> buf;       // the block read last
    std::size_t pos = 0;         // next byte of buf
    std::size_t len = 0;         // bytes of buf that hold input
    bool drained = false;        // in has no more bytes
    bool read_error = false;     // a read failed: the input ended there unread
    long line = 1;               // line of buf[pos]
    bool word_on_line = false;   // a word of the current line has been read
    std::size_t line_begin = 0;  // where the current line begins in buf ...
    bool line_in_buf = true;     // ... unless it began in an earlier block:
    std::string carried;         // then its first bytes are kept here
    long mark_line = 0;          // line of the record being read
    std::string mark_head;       // its first bytes, once the line has ended
    bool mark_done = false;      // mark_head holds them
    std::string pending;         // rest of a word that a number stopped inside
    bool has_pending = false;
    bool ends_file = false;           // the last word read ends the input
    long item_line = 0;               // line of the last field read
    bool item_starts_line = false;    // the last field read is a whole word first on its line
    unsigned long long item_seq = 0;  // its word's place (0 for the rest of a word)
    unsigned long long words = 0;     // words read so far
    std::array<InputWord, kRecentWords> recent;  // the last words, recent[seq % kRecentWords]
    std::istringstream parse;                    // one stream for the numbers that need it
    int not_text = 0;                            // 1 a NUL byte, 2 a word beyond MAX_WORD_LENGTH
    long not_text_line = 0;                      // the line where it was found
};

InputText::InputText(std::istream& in) : state(std::make_unique<InputState>(in)) {}

InputText::~InputText() = default;

bool InputReadFailed(const InputText& text) {
    return text.state->read_error;
}

namespace {

// Bytes read from the input at a time.
constexpr std::size_t kBlock = std::size_t{1} << 16;

// Longest part of a bad line that a message shows.
constexpr std::size_t kShownLineLength = 80;

// Bytes of a line kept for a message: one more than are shown, to know that
// the line is cut, and one for a '\r' before its line end.
constexpr std::size_t kHeadLength = kShownLineLength + 2;

// White space as a stream extraction skips it in the classic locale.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// ---- reading forward ----

// Puts the first bytes of the current line, up to buf[end], into out.
void HeadUpTo(const InputState& t, std::size_t end, std::string& out) {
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
void EndLine(InputState& t, std::size_t i) {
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
bool Refill(InputState& t) {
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

// Why no field came: the end of the input, or input that is not text.
Field NoField(const InputState& t) {
    return t.not_text != 0 ? Field::NotText : Field::Missing;
}

// The text of the next field: the rest of a word that a number stopped
// inside, or the next word; nullptr when there is none. Sets the item_ fields.
const std::string* NextItem(InputState& t) {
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
template <typename T> Field ExtractFrom(InputState& t, const std::string& item, T& v) {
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
    bool digit = false;
    return MantissaLength(w, digit) == w.size() && digit;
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

// True when the whole word reads as a number of type T.
template <typename T> bool WholeWordReads(std::istringstream& parse, const std::string& word) {
    parse.clear();
    parse.str(word);
    T v{};
    parse >> v;
    return !parse.fail() && parse.eof();
}

}  // namespace

// ---- words ----

// Reads the next word into the ring of recent words and returns it; nullptr
// at the end of the input, and when the input turns out not to be text (a
// NUL byte, a word beyond MAX_WORD_LENGTH): not_text is then set, and every
// later call returns nullptr at once.
const InputWord* NextWord(InputState& t) {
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
    InputWord& w = t.recent[t.words % kRecentWords];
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

unsigned long long WordsRead(const InputState& t) {
    return t.words;
}

const InputWord& RecentWord(const InputState& t, unsigned long long seq) {
    return t.recent[seq % kRecentWords];
}

bool EndsInput(const InputState& t) {
    return t.ends_file;
}

bool ReadFailed(const InputState& t) {
    return t.read_error;
}

int NotText(const InputState& t) {
    return t.not_text;
}

long NotTextLine(const InputState& t) {
    return t.not_text_line;
}

// ---- fields ----

Field ReadDouble(InputState& t, double& v) {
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

Field ReadInt(InputState& t, int& v) {
    const std::string* item = NextItem(t);
    if (item == nullptr) {
        return NoField(t);
    }
    if (SmallInteger(*item, v)) {
        return Field::Read;
    }
    return ExtractFrom(t, *item, v);
}

Field ReadWord(InputState& t, std::string& w) {
    const std::string* item = NextItem(t);
    if (item == nullptr) {
        return NoField(t);
    }
    w = *item;
    return Field::Read;
}

long FieldLine(const InputState& t) {
    return t.item_line;
}

bool FieldStartsLine(const InputState& t) {
    return t.item_starts_line;
}

unsigned long long FieldWord(const InputState& t) {
    return t.item_seq;
}

const std::string& FieldText(const InputState& t) {
    return t.item_seq != 0 ? t.recent[t.item_seq % kRecentWords].text : t.pending;
}

// ---- words read whole ----

// A failed extraction that leaves 0 read nothing, one that leaves the
// nearest bound of int read a number out of range.
bool LeadingInt(InputState& t, const std::string& word, int& v) {
    if (SmallInteger(word, v)) {
        return true;
    }
    std::istringstream& parse = t.parse;
    parse.clear();
    parse.str(word);
    v = 0;
    parse >> v;
    return !parse.fail() || v != 0;
}

double LeadingDouble(InputState& t, const std::string& word) {
    std::istringstream& parse = t.parse;
    parse.clear();
    parse.str(word);
    double v = 0.0;
    parse >> v;
    return v;
}

bool WholeInt(InputState& t, const std::string& word) {
    return WholeWordReads<int>(t.parse, word);
}

bool WholeDouble(InputState& t, const std::string& word) {
    return WholeWordReads<double>(t.parse, word);
}

// ---- the line of a record, for a message ----

void Mark(InputState& t, long line) {
    t.mark_line = line;
    t.mark_done = false;
}

std::string MarkedLine(InputState& t) {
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

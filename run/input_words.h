// The word reader as the readers use it (readers.cpp, record_diagnosis.cpp):
// the words of an input, the fields of a record read from them by the rules
// of a stream extraction, and the line of the record being read, kept for a
// message. Callers of the readers include input_text.h only.
#pragma once

#include "input_text.h"

#include <cstddef>
#include <string>

// One word of the input as the readers saw it.
struct InputWord {
    std::string text;
    long line = 0;               // 1-based line of the word
    bool starts_line = false;    // no word before it on its line
    unsigned long long seq = 0;  // place among the words of the input, from 1
};

// The last words read are kept (RecentWord): a record that does not read is
// judged by the words that follow it, its own among them.
constexpr unsigned long long kRecentWords = 5;

// ---- words ----

// Reads the next word and returns it; nullptr at the end of the input, and
// when the input turns out not to be text (a NUL byte, a word beyond
// MAX_WORD_LENGTH): NotText then says so, and every later call returns
// nullptr at once. The word stays valid while kRecentWords - 1 more are read.
const InputWord* NextWord(InputState& t);

// Words read so far, and the word of place seq, one of the last kRecentWords.
unsigned long long WordsRead(const InputState& t);
const InputWord& RecentWord(const InputState& t, unsigned long long seq);

// True when the last word read ends the input (no byte after it).
bool EndsInput(const InputState& t);

// True when a read failed: the input ended there unread (InputReadFailed).
bool ReadFailed(const InputState& t);

// 0 while the input reads as text; 1 after a NUL byte, 2 after a word beyond
// MAX_WORD_LENGTH; NotTextLine is the line where it was found.
int NotText(const InputState& t);
long NotTextLine(const InputState& t);

// ---- fields ----

// How a field of a record read.
enum class Field { Read, Missing, Bad, NotText };

// The next field, read as a stream extraction reads it from the input: the
// rest of a word that a number stopped inside (12.7 read as an integer leaves
// .7), or the next word. Missing at the end of the input, NotText when the
// input turns out not to be text, Bad when no number reads (nothing, or a
// number out of range); a rest of the word that a number leaves is the next
// field.
Field ReadDouble(InputState& t, double& v);
Field ReadInt(InputState& t, int& v);
Field ReadWord(InputState& t, std::string& w);

// The field read last: its line, whether it is a whole word first on its
// line, the place of its word (0 when it is the rest of a word), its text.
long FieldLine(const InputState& t);
bool FieldStartsLine(const InputState& t);
unsigned long long FieldWord(const InputState& t);
const std::string& FieldText(const InputState& t);

// ---- words read whole ----

// The integer that a stream extraction reads from the start of a word: 12.7
// gives 12, a word without leading digits 0, a number beyond the range of int
// the nearest bound (the extractor's own rule). True when anything reads.
bool LeadingInt(InputState& t, const std::string& word, int& v);

// The floating-point number that a stream extraction reads from the start of
// a word: 0 when nothing reads.
double LeadingDouble(InputState& t, const std::string& word);

// True when the whole word reads as an int, as a double.
bool WholeInt(InputState& t, const std::string& word);
bool WholeDouble(InputState& t, const std::string& word);

// ---- number texts ----

// The length of the mantissa that w begins with: an optional sign, then
// digits with at most one point; digit tells whether it holds a digit. A
// plain decimal is a whole word of it with a digit; a number cut short at the
// end of a file leaves one without a digit, or one followed by an unfinished
// exponent.
inline std::size_t MantissaLength(const std::string& w, bool& digit) {
    std::size_t i = 0;
    if (i < w.size() && (w[i] == '+' || w[i] == '-')) {
        ++i;
    }
    digit = false;
    bool point = false;
    for (; i < w.size(); ++i) {
        if (w[i] >= '0' && w[i] <= '9') {
            digit = true;
        } else if (w[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    return i;
}

// ---- the line of a record, for a message ----

// Starts a record on line: the first bytes of that line are kept when it ends.
void Mark(InputState& t, long line);

// The line of the record begun by the last Mark, as a message shows it:
// control characters but tab as '?', a '\r' before its line end left out,
// cut after 80 characters and then followed by "...". The rest of the line
// is read first when it has not ended yet.
std::string MarkedLine(InputState& t);

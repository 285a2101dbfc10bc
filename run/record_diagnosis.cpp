// The diagnosis of a record that does not read: whether the input ends
// there in quiet, or is refused (ERROR(13), (14), (17), (18), (27)), judged
// by the record's own words and those that follow it.
#include "record_diagnosis.h"

#include <deque>

namespace {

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
    bool mantissa_digit = false;
    std::size_t i = MantissaLength(w, mantissa_digit);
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

// True when a complete record of the layout starts at the first of the words:
// a chain record (integer id, three numbers, a name), a t-format record (id
// word with a leading integer, three numbers) or the "t" that opens a frame,
// an xyz record (a name, three numbers) or an xyz frame header (a count,
// three words).
bool RecordStartsAt(InputState& t, const std::deque<InputWord>& w, Layout layout) {
    if (layout == Layout::TFrame && !w.empty() && w[0].text == "t") {
        return true;
    }
    const std::size_t needed = layout == Layout::Chain ? 5 : 4;
    if (w.size() < needed) {
        return false;
    }
    if (layout == Layout::Xyz && WholeInt(t, w[0].text)) {
        return true;
    }
    int id = 0;
    const bool id_reads = layout == Layout::Chain    ? WholeInt(t, w[0].text)
                          : layout == Layout::TFrame ? LeadingInt(t, w[0].text, id)
                                                     : true;
    return id_reads && WholeDouble(t, w[1].text) && WholeDouble(t, w[2].text) &&
           WholeDouble(t, w[3].text);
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
bool RecordsFollow(InputState& t, Layout layout, const FollowFrom& from) {
    const std::size_t needed = layout == Layout::Chain ? 5 : 4;
    std::deque<InputWord> window;
    // The words of the record that failed may begin a record themselves.
    const unsigned long long words = WordsRead(t);
    for (unsigned long long seq = words >= kRecentWords ? words - kRecentWords + 1 : 1;
         seq <= words; ++seq) {
        window.push_back(RecentWord(t, seq));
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
            RecordStartsAt(t, window, layout)) {
            return true;
        }
        if (from.bad_word != 0 && w.line == from.bad_line && w.seq > from.bad_word &&
            RecordStartsAt(t, window, layout) && RecordOnItsLine(window, layout) &&
            (layout != Layout::Chain || !WholeDouble(t, window[4].text))) {
            return true;
        }
        window.pop_front();
    }
}

}  // namespace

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

void PrintNotText(const InputState& t, MessageSink& msg) {
    msg << "ERROR(18): Problem with data - line " << NotTextLine(t);
    if (NotText(t) == 1) {
        msg << " holds a NUL byte";
    } else {
        msg << " holds a word of more than MAX_WORD_LENGTH = " << MAX_WORD_LENGTH << " characters";
    }
    msg << ": the file is not text. The end.\n";
}

void PrintXyzFormatError(const InputState& t, Field f, MessageSink& msg) {
    if (f == Field::NotText) {
        PrintNotText(t, msg);
    } else if (!ReadFailed(t)) {
        msg << "Wrong format of an input file. Stop.\n";
    }
}

bool RecordRefused(InputState& t, Field f, Layout layout, long line, bool begins, bool starts_line,
                   MessageSink& msg) {
    if (ReadFailed(t)) {
        return false;
    }
    if (f == Field::NotText) {
        PrintNotText(t, msg);
        return true;
    }
    const unsigned long long words = WordsRead(t);
    // A field that failed is the last word read, or the rest of it.
    const bool cut = f == Field::Bad && CutNumber(FieldText(t));
    FollowFrom from;
    from.after_line = line;
    // A line whose first word does not begin as a number is text (a PDB
    // MASTER, CONECT or REMARK line, a # comment): the numbers on it are no
    // records, and only later lines can hold some.
    const bool text_line = starts_line && !begins;
    if (f == Field::Bad && !text_line) {
        from.bad_word = words;
        from.bad_line = RecentWord(t, words).line;
    }
    if (f == Field::Missing ||
        (cut && NextWord(t) == nullptr && NotText(t) == 0 && !ReadFailed(t))) {
        PrintCutShort(t, line, msg);
        return true;
    }
    if (RecordsFollow(t, layout, from)) {
        msg << "ERROR(13): Problem with data - line " << line
            << " does not read as a record, and records follow it: \"" << MarkedLine(t)
            << "\". The end.\n";
        return true;
    }
    if (ReadFailed(t)) {
        return false;
    }
    if (NotText(t) != 0) {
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

bool CountRefused(InputState& t, long line, unsigned long long word, MessageSink& msg) {
    FollowFrom from;
    from.after_line = line;
    from.itself = word;
    if (RecordsFollow(t, Layout::Xyz, from)) {
        msg << "ERROR(14): Problem with data - line " << line
            << " does not begin with the next frame's atom count, and records "
               "follow it (does the count of the frame before match its records?): \""
            << MarkedLine(t) << "\". The end.\n";
        return true;
    }
    if (ReadFailed(t)) {
        return true;  // the caller says that the file could not be read
    }
    if (NotText(t) != 0) {
        PrintNotText(t, msg);
        return true;
    }
    return false;
}

void PrintCutShort(InputState& t, long line, MessageSink& msg) {
    msg << "ERROR(17): Problem with data - the file ends inside the record of line " << line
        << ", which lacks a word (is the file cut short?): \"" << MarkedLine(t) << "\". The end.\n";
}

// The diagnosis of a record that does not read, for the readers
// (readers.cpp): whether the input ends there in quiet or is refused, and
// the message that says why.
#pragma once

#include "input_words.h"
#include "messages.h"

#include <string>

// The record layouts of the three readers: a chain record (integer id, three
// numbers, a name), a t-format record (id word with a leading integer, three
// numbers; a frame opens with "t"), an xyz record (a name, three numbers; a
// frame opens with a count and three words).
enum class Layout { Chain, TFrame, Xyz };

// True when a word begins as a number does: an optional sign, then a digit,
// or a point and a digit. A line whose first word begins so is meant as a
// record; TER, END or REMARK lines are not.
bool BeginsAsNumber(const std::string& w);

// After a record of layout Chain or TFrame, begun on line, whose field f did
// not read (call it right after that field, before any other word is read;
// begins: the record's first word begins as a number; starts_line: that word
// is the first word of its line, not a later one nor the rest of one):
// prints why the input is refused and returns true, or returns false when
// the input quietly ends there or a read fails (the caller says that the
// file could not be read). The input is refused, with line <n> and the
// record's line shown as MarkedLine shows it, when
//   - it is not text: ERROR(18) as PrintNotText prints it;
//   - it ends inside the record, a word missing or the last word a number
//     cut short after a sign, a point or an exponent mark ("-", "+", ".",
//     "-.", "1e", "1e-", "2.5E+"): "ERROR(17): Problem with data - the file
//     ends inside the record of line <n>, which lacks a word (is the file cut
//     short?): \"<line>\". The end.\n";
//   - a complete record follows, at the first word of a later line, or on the
//     line of the word that failed after it (lying whole on that line; a
//     chain record there only with a name that does not read as a number, so
//     that a trailing line of numbers is harmless); on that line only when
//     the record begins as a number or starts after another word of its
//     line: a line whose first word does not begin as a number is text (a
//     PDB MASTER, CONECT or ANISOU line, a # comment), whatever follows on it:
//     "ERROR(13): Problem with data - line <n> does not read as a record, and
//     records follow it: \"<line>\". The end.\n";
//   - the record begins as one (begins: its first word begins as a number)
//     and nothing readable follows it: "ERROR(27): Problem with data - line
//     <n> begins as a record but does not read as one: \"<line>\". The
//     end.\n".
// Lines that are not records after the last record (TER, END) are harmless.
bool RecordRefused(InputState& t, Field f, Layout layout, long line, bool begins, bool starts_line,
                   MessageSink& msg);

// The end of the file inside the record begun on line, the record begun by
// the last Mark (also a t-format "t" line without its time word): "ERROR(17):
// Problem with data - the file ends inside the record of line <n>, which
// lacks a word (is the file cut short?): \"<line>\". The end.\n".
void PrintCutShort(InputState& t, long line, MessageSink& msg);

// After the next frame's atom count of an xyz trajectory did not read (the
// word of place word, on line): returns true when the input is refused for
// it, because that word or the first word of a later line starts an xyz
// record or frame header ("ERROR(14): Problem with data - line <n> does not
// begin with the next frame's atom count, and records follow it (does the
// count of the frame before match its records?): \"<line>\". The end.\n"),
// because the input is not text (ERROR(18)), or because a read failed
// (nothing printed); false when the input quietly ends there.
bool CountRefused(InputState& t, long line, unsigned long long word, MessageSink& msg);

// "ERROR(18): Problem with data - line <n> holds a NUL byte: the file is not
// text. The end.\n", or "... holds a word of more than MAX_WORD_LENGTH = 4096
// characters: the file is not text. The end.\n", for the line where NotText
// found it.
void PrintNotText(const InputState& t, MessageSink& msg);

// Why a field of an xyz frame (a record, or the three words after a count)
// did not read: input that is not text (f NotText, ERROR(18)), or a format
// error ("Wrong format of an input file. Stop.\n"); nothing after a read
// error, which the caller reports.
void PrintXyzFormatError(const InputState& t, Field f, MessageSink& msg);

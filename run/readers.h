// Readers of the chain file and of the two trajectory formats (t and xyz).
#pragma once

#include "input_text.h"
#include "main_atan_zOgonem_Varen130715.h"
#include "messages.h"

#include <string>
#include <vector>

// All readers are word readers: records are runs of white-space separated
// words, line breaks carry no meaning. They read their input forward once,
// without seeking, so a pipe, a FIFO or a process substitution reads as the
// same bytes from a regular file do, and they hold no more of it than one
// block, the current frame and the last few words. No reader reserves memory
// by a number read from the input.

// ChainRead: the chain file, records of five words: id, x, y, z, name.
//
// Inputs:
//   filename  file to open for reading (a regular file, a pipe, a FIFO)
// Outputs:
//   unable    true when the file cannot be opened or read to its end (a
//             directory, a device error; nothing printed), else false
//   refused   true when the file is refused with one of the messages below
//             (the chain is then empty)
// Returns:
//   the records in file order. The first id is read as a double and truncated
//   toward zero (12.7 gives 12; out of the range of int gives INT_MIN); later
//   ids by an integer extraction (12.7 reads 12 and leaves .7 for x). The last
//   record is taken whether or not white space follows it. Reading stops at
//   the first record that does not read completely (a word that is not a
//   number where a number belongs): quietly when its first word does not
//   begin as a number (an optional sign, then a digit, or a point and a
//   digit) and no complete record follows (trailing TER, END or blank lines
//   are harmless); with "ERROR(13): Problem with data - line <n> does not
//   read as a record, and records follow it: \"<line>\". The end.\n" when a
//   complete record follows, at the first word of a later line or after the
//   word that failed on that word's line (there lying whole on that line,
//   with a name that does not read as a number, and only when the record's
//   first word begins as a number or is no line's first word: a line whose
//   first word does not begin as a number is text, a PDB MASTER, CONECT or
//   ANISOU line or a # comment, whatever follows on it); else, when its first word
//   begins as a number, with "ERROR(27): Problem with data - line <n> begins
//   as a record but does not read as one: \"<line>\". The end.\n". <n> is
//   the line of the record's first word and <line> its text (control
//   characters as '?', cut after 80 characters and then followed by "...").
//   Refused as well, with <n> and <line> as above:
//   - a file that ends inside a record (a missing word, or a last word that
//     is a number cut short after a sign, a point or an exponent mark: "-",
//     "+", ".", "-.", "1e", "1e-", "2.5E+"): "ERROR(17): Problem with data -
//     the file ends inside the record of line <n>, which lacks a word (is the
//     file cut short?): \"<line>\". The end.\n";
//   - a record of four words on its line whose fifth word, taken as the
//     name, begins the next line and is an integer (records of a t
//     trajectory frame): "ERROR(20): Problem with data - line <n> holds four
//     words, not the five of a record (residue number, x, y, z, residue
//     name): \"<line>\". The end.\n";
//   - input that is not text (ERROR(18), below).
//   Two consecutive records with equal ids and Dist exactly 0 print
//   "ERROR(1): Problem with data - two identical atoms with id <id> in the
//   file. The end.\n" and give an empty chain (not refused).
std::vector<ChainAtom> ChainRead(const std::string& filename, bool& unable, bool& refused,
                                 MessageSink& msg = StandardMessages());

// ChainRead without the refusal flag: a refused file gives an empty chain.
std::vector<ChainAtom> ChainRead(const std::string& filename, bool& unable,
                                 MessageSink& msg = StandardMessages());

// Every reader refuses input that is not text when it reads a word with a
// NUL byte, "ERROR(18): Problem with data - line <n> holds a NUL byte: the
// file is not text. The end.\n", or a word longer than MAX_WORD_LENGTH,
// "ERROR(18): Problem with data - line <n> holds a word of more than
// MAX_WORD_LENGTH = 4096 characters: the file is not text. The end.\n"; it
// stops reading there.

// T_ChainReadFirst: recognises the trajectory format from the first words.
//
// Returns:
//   0  t format: first word "t"; timeS = the next word
//   1  xyz format: second word "generated"; two more words are skipped and
//      time = the leading base-10 digits of the first word (strtol, wrapped
//      modulo 2^32 into an int; 0 without digits)
//   -1 neither, or the first word (or, for the xyz test, the second) ends
//      the input
//   -2 the input is refused, its message printed: not text (ERROR(18)), or
//      a first "t" without its time word at the end of the input, a file cut
//      short (ERROR(17) as ChainRead prints it, for the line of the "t")
// The input is left at the first record of the first frame. A read that
// fails ends the input; the reader prints nothing for it (InputReadFailed),
// and the frame readers then fail their frame (failed set, -1) without a
// message: the caller says that the file could not be read.
int T_ChainReadFirst(InputText& file_to_read, std::string& timeS, double& time,
                     MessageSink& msg = StandardMessages());

// T_ChainRead0: one frame of the t format: records id, x, y, z up to the word
// "t", which is followed by the next frame's time word.
//
// Outputs:
//   end     set when the input ended or the frame failed; cleared otherwise
//   failed  set (with end) when the frame does not read and it is said why,
//           with the messages of ChainRead: a record that does not read with
//           a record or a "t" after it, at the start of a later line or on
//           the line of the word that failed after it (lying whole on that
//           line), ERROR(13); an input that ends inside a record, a missing
//           word or a last number cut short, or the "t" that ends the frame
//           without its time word, ERROR(17); input that is not
//           text, ERROR(18); a record that does not read, with nothing
//           readable after it, whose id word begins as a number, ERROR(27).
//           Also set, without a message, when a read fails after a record
//           that does not read. Cleared otherwise
//   chain   the frame's records before the end, ids by an integer extraction
//           from the start of the id word (12.7 gives 12, 58A gives 58,
//           beyond int the nearest bound), names empty. A record reads when
//           its id word has leading digits and its three coordinates read as
//           numbers (the last one may end the input); a record that does not
//           read is not kept, and when its id word does not begin as a number
//           and nothing readable follows it (trailing lines) the input
//           quietly ends there
// Returns:
//   the word after "t" (the next frame's time), or "" when the frame ended
//   the reading.
// Prints "First number in the file isn't integer. We round it.\n" when the
// first id word of the frame, read as a double, differs from its truncation.
std::string T_ChainRead0(InputText& file_to_read, bool& end, std::vector<ChainAtom>& chain,
                         bool& failed, MessageSink& msg = StandardMessages());

// T_ChainRead1: one frame of the xyz format, its header already consumed.
//
// Inputs/outputs:
//   nr_of_atoms  in: the frame's atom count (0 or negative reads no record);
//                out: the next frame's count
// Outputs:
//   end    set at the end of the input or on a format error
//   chain  records with id = 1-based place in the frame, empty names
// Returns:
//   0  frame read; end set at the end of the input: no word after the frame,
//      or a count that does not read with neither itself nor a later line
//      starting a record or a header (trailing lines)
//   -1 a record, or the three words after the next count, did not read (the
//      end of the input after the last z or the third word is no failure; a
//      count that ends the input lacks its three words): prints "Wrong format
//      of an input file. Stop.\n"; or the next count does not read and itself
//      or a later line starts a record or a header: prints "ERROR(14):
//      Problem with data - line <n> does not begin with the next frame's atom
//      count, and records follow it (does the count of the frame before match
//      its records?): \"<line>\". The end.\n"; or the input is not text
//      (ERROR(18)); or a read fails (nothing printed: the caller says that
//      the file could not be read). end is set; the records read so far stay
//      in chain
int T_ChainRead1(InputText& file_to_read, bool& end, std::vector<ChainAtom>& chain,
                 int& nr_of_atoms, MessageSink& msg = StandardMessages());

// Names in text that is read line by line: the trajectory table, the report
// lines, the neighbour lists and the messages that name a file.
#pragma once

#include <string>

// IsControlByte: a byte 0x00 to 0x1F or 0x7F (DEL).
bool IsControlByte(unsigned char c);

// HasControlByte: whether text holds a control byte.
bool HasControlByte(const std::string& text);

// AppendHexEscape: appends c to out as \xNN, N two lowercase hex digits
// ('\n' becomes \x0a).
void AppendHexEscape(std::string& out, unsigned char c);

// LineText: name as it is written into a line of such text: every control
// byte as \xNN (AppendHexEscape), so that a line end or a carriage return in
// a file name or residue name cannot start a line of its own and an escape
// sequence cannot reach a terminal; every other byte as it is (a blank, a
// backslash, UTF-8, a Latin-1 byte).
std::string LineText(const std::string& name);

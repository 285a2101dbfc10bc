// The input of the trajectory readers as their callers hold it: an open
// stream that the readers read forward, word by word, through a state of
// their own (input_text.cpp).
#pragma once

#include <cstddef>
#include <istream>
#include <memory>

// Longest word that the readers take. Records hold words of a few characters;
// a run of non-blank characters longer than this (a binary file, /dev/zero)
// means that the input is not text, and reading it whole would cost memory
// in proportion to the file.
constexpr std::size_t MAX_WORD_LENGTH = 4096;

// What the readers keep of an input as they read it: its last block, line
// numbers, the last words read, the line of the record being read. Defined
// in input_text.cpp; callers only hand it on.
struct InputState;

// An input read forward, word by word. Make one on the open stream (which
// must outlive it) and give the readers the same InputText from the first
// word to the last: T_ChainReadFirst, then T_ChainRead0 or T_ChainRead1 once
// per frame (readers.h).
struct InputText {
    explicit InputText(std::istream& in);
    ~InputText();
    InputText(const InputText&) = delete;
    InputText& operator=(const InputText&) = delete;

    std::unique_ptr<InputState> state;
};

// True when a read of the input failed (a directory, a device error): the
// input ended there unread, and the readers have said nothing of it.
bool InputReadFailed(const InputText& text);

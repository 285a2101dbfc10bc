// Structural checks of the Mathematica files that the picture and
// linking-number writers produce: what a Mathematica kernel needs to read a
// file as the intended scene, checked without Mathematica.
#pragma once

#include <regex>
#include <string>
#include <vector>

// MathematicaProblems: one text per problem found, empty when the file
//   - has balanced and properly nested (), [] and {} outside string literals,
//   - holds no number in e-notation (Mathematica reads 1e-05 as 1*e - 5),
//   - ends with one Show[...] line, and every name listed in it is defined
//     earlier by a statement "name=...".
inline std::vector<std::string> MathematicaProblems(const std::string& text) {
    std::vector<std::string> problems;

    std::string open;
    bool inString = false;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
            continue;
        }
        if (inString) {
            continue;
        }
        if (c == '(' || c == '[' || c == '{') {
            open.push_back(c);
        } else if (c == ')' || c == ']' || c == '}') {
            const char want = c == ')' ? '(' : (c == ']' ? '[' : '{');
            if (open.empty() || open.back() != want) {
                problems.push_back("unbalanced '" + std::string(1, c) + "' at offset " +
                                   std::to_string(i));
                return problems;
            }
            open.pop_back();
        }
    }
    if (inString) {
        problems.push_back("unterminated string literal");
    }
    if (!open.empty()) {
        problems.push_back("unclosed '" + open + "' at the end");
    }

    const std::regex eNumber("[0-9.][eE][+-]?[0-9]");
    std::smatch m;
    if (std::regex_search(text, m, eNumber)) {
        problems.push_back("number in e-notation near '" +
                           text.substr(static_cast<std::string::size_type>(
                                           m.position(0) > 10 ? m.position(0) - 10 : 0),
                                       24) +
                           "'");
    }

    const std::string::size_type show = text.rfind("Show[");
    if (show == std::string::npos || (show != 0 && text[show - 1] != '\n')) {
        problems.push_back("no Show[...] line");
        return problems;
    }
    const std::string::size_type close = text.find(']', show);
    if (close == std::string::npos || text.substr(close) != "]\n") {
        problems.push_back("the Show[...] line is not the last line");
        return problems;
    }
    const std::string before = text.substr(0, show);
    const std::string args = text.substr(show + 5, close - show - 5);
    std::string::size_type start = 0;
    while (start <= args.size()) {
        std::string::size_type comma = args.find(',', start);
        if (comma == std::string::npos) {
            comma = args.size();
        }
        std::string name = args.substr(start, comma - start);
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        start = comma + 1;
        if (name.empty() || name == "PlotRange->All") {
            continue;
        }
        const std::regex definition("(^|[;\n])" + name + "=");
        if (!std::regex_search(before, definition)) {
            problems.push_back("Show lists '" + name + "', which is never defined");
        }
    }
    return problems;
}

// JoinProblems: the problems on one line each, for a test message.
inline std::string JoinProblems(const std::vector<std::string>& problems) {
    std::string all;
    for (const std::string& p : problems) {
        all += p + "\n";
    }
    return all;
}

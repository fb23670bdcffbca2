/*
 * Gathers written characters into a line and, at its line break, forwards it unless an equal line
 * went before.
 */
#include "core/OnceEachLine.h"

OnceEachLine::OnceEachLine(std::streambuf* lineTarget) : target(lineTarget)
{
}

OnceEachLine::~OnceEachLine()
{
    // A last line without its line break is still said.
    if (!line.empty())
        passOnIfNew();
}

// No put area is ever set, so each character written arrives here singly.
OnceEachLine::int_type OnceEachLine::overflow(int_type character)
{
    if (traits_type::eq_int_type(character, traits_type::eof()))
        return traits_type::not_eof(character);
    line += traits_type::to_char_type(character);
    if (line.back() == '\n')
        passOnIfNew();
    return character;
}

void OnceEachLine::passOnIfNew()
{
    // `second` is false for a repeat.
    if (said.insert(line).second) {
        target->sputn(line.data(), static_cast<std::streamsize>(line.size()));
        target->pubsync();
    }
    line.clear();
}

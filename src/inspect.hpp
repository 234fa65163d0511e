// The session's loop, kept apart from main so that the tests can run it on
// any streams.
#ifndef CHARINSPECT_INSPECT_HPP
#define CHARINSPECT_INSPECT_HPP

#include <iosfwd>

// Prompts for and reports one character after another until "~" is read,
// the input ends or the output fails, then writes the closing line. Each
// prompt is flushed before the read that answers it. Returns 0.
int inspect_characters(std::istream &input, std::ostream &output);

#endif

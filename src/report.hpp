// The character report, which inspect_characters writes for each code.
#ifndef CHARINSPECT_REPORT_HPP
#define CHARINSPECT_REPORT_HPP

#include <iosfwd>

// Writes code (0 to 255) in decimal and as eight binary digits, then a
// blank line; every line is flushed as soon as it is written.
void report_character(std::ostream &output, int code);

#endif

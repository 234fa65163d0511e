// What the program writes, as the tests expect it.
#ifndef CHARINSPECT_TESTS_TEXTS_HPP
#define CHARINSPECT_TESTS_TEXTS_HPP

#include <string>

inline const std::string prompt = "Enter character (~ to quit): ";
inline const std::string closing = "\nProgram terminated.";

// The lines that answer one character, given its code in decimal and in
// binary.
inline std::string answer(const std::string &ascii, const std::string &binary)
{
	return "ASCII: " + ascii + "\nBinary: " + binary + "\n\n";
}

#endif

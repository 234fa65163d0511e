#include <cerrno>
#include <istream>
#include <ostream>

#include "inspect.hpp"

// Stands in for the loop under the program's own main: fails the input on
// "r" and the output on "w", and leaves errno at 0, as a library may.
int inspect_characters(std::istream &input, std::ostream &output)
{
	char c = 0;
	input >> c;
	if (c == 'r')
		input.setstate(std::ios::badbit);
	if (c == 'w')
		output.setstate(std::ios::badbit);
	errno = 0;
	return 0;
}

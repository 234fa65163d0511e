// The loop that charinspect_silent_failure runs under the program's own
// main: it fails the input on "r" and the output on "w", and leaves errno
// at 0, as a library may.
#include <cerrno>
#include <istream>
#include <ostream>

#include "inspect.hpp"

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

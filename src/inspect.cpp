#include "inspect.hpp"

#include <istream>
#include <ostream>

#include "report.hpp"

int inspect_characters(std::istream &input, std::ostream &output)
{
	char c;

	for (;;) {
		output << "Enter character (~ to quit): ";
		if (!(input >> c) || c == '~') // the input's end quits too
			break;
		report_character(output, static_cast<unsigned char>(c));
	}
	output << "\nProgram terminated.";
	return 0;
}

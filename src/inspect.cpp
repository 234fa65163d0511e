#include "inspect.hpp"

#include <istream>
#include <ostream>

#include "report.hpp"

int inspect_characters(std::istream &input, std::ostream &output)
{
	char c;

	while (output) { // output that can't be written quits
		output << "Enter character (~ to quit): ";
		if (!(input >> c) || c == '~') // so does the input's end
			break;
		report_character(output, static_cast<unsigned char>(c));
	}
	output << "\nProgram terminated.";
	return 0;
}

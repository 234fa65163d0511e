// The session's loop of prompts, characters and their reports.
#include "inspect.hpp"

#include <istream>
#include <ostream>

#include "report.hpp"

int inspect_characters(std::istream &input, std::ostream &output)
{
	char c;

	// A prompt that can't be shown ends the loop before anything more is
	// read; so do the input's end and "~".
	while (output << "Enter character (~ to quit): " << std::flush && input >> c && c != '~')
		report_character(output, static_cast<unsigned char>(c));
	output << "\nProgram terminated.";
	return 0;
}

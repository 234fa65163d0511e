// The character report: a code's decimal and binary lines.
#include "report.hpp"

#include <charconv>
#include <ostream>

void report_character(std::ostream &output, int code)
{
	char ascii[32] = "ASCII: "; // room for any int
	char *end = std::to_chars(ascii + 7, ascii + sizeof ascii, code).ptr;
	*end++ = '\n';
	output.write(ascii, end - ascii).flush();

	char binary[] = "Binary: 00000000\n";
	int rest = code;
	for (int i = 8, weight = 128; weight > 0; i++, weight /= 2)
		if (rest >= weight) {
			binary[i] = '1';
			rest -= weight;
		}
	output.write(binary, sizeof binary - 1).flush();
	output.put('\n').flush();
}

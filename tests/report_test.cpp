// Unit tests of the character report.
#include <bitset>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "flushes.hpp"
#include "report.hpp"
#include "texts.hpp"

namespace {

// A fresh stream for each call keeps one report's text out of the next.
std::string report(int code)
{
	std::ostringstream out;
	report_character(out, code);
	return out.str();
}

TEST(report_character, shows_decimal_and_binary)
{
	// 127 and 128 lie on either side of the top bit: 01111111 turns into 10000000.
	const struct {
		int code;
		std::string text;
	} cases[] = {
	    {0, answer("0", "00000000")},
	    {1, answer("1", "00000001")},
	    {48, answer("48", "00110000")},
	    {65, answer("65", "01000001")},
	    {125, answer("125", "01111101")},
	    {127, answer("127", "01111111")},
	    {128, answer("128", "10000000")},
	    {233, answer("233", "11101001")},
	    {255, answer("255", "11111111")},
	};
	for (const auto &c : cases)
		EXPECT_EQ(report(c.code), c.text) << "code " << c.code;
}

TEST(report_character, every_code_from_0_to_255)
{
	for (int code = 0; code <= 255; code++) {
		// bitset puts the highest bit first, as the report does, and works out the digits without
		// the report's own subtraction of weights.
		std::string bits = std::bitset<8>(static_cast<unsigned>(code)).to_string();
		EXPECT_EQ(report(code), answer(std::to_string(code), bits));
	}
}

TEST(report_character, flushes_every_line)
{
	flushes buf;
	std::ostream out(&buf);
	report_character(out, 65);
	// Each flush adds one piece, so a missing flush would join two lines and an extra one would
	// add an empty piece.
	EXPECT_EQ(buf.pieces, (std::vector<std::string>{"ASCII: 65\n", "Binary: 01000001\n", "\n"}));
	EXPECT_EQ(buf.str(), "");
}

} // namespace

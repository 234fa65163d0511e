#include <bitset>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "flushes.hpp"
#include "report.hpp"

namespace {

std::string report(int code)
{
	std::ostringstream out;
	report_character(out, code);
	return out.str();
}

TEST(report_character, shows_decimal_and_binary)
{
	const struct {
		int code;
		const char *text;
	} cases[] = {
	    {0, "ASCII: 0\nBinary: 00000000\n\n"},
	    {1, "ASCII: 1\nBinary: 00000001\n\n"},
	    {48, "ASCII: 48\nBinary: 00110000\n\n"},
	    {65, "ASCII: 65\nBinary: 01000001\n\n"},
	    {125, "ASCII: 125\nBinary: 01111101\n\n"},
	    {127, "ASCII: 127\nBinary: 01111111\n\n"},
	    {128, "ASCII: 128\nBinary: 10000000\n\n"},
	    {233, "ASCII: 233\nBinary: 11101001\n\n"},
	    {255, "ASCII: 255\nBinary: 11111111\n\n"},
	};
	for (const auto &c : cases)
		EXPECT_EQ(report(c.code), c.text) << "code " << c.code;
}

TEST(report_character, every_code_from_0_to_255)
{
	for (int code = 0; code <= 255; code++) {
		std::string bits = std::bitset<8>(static_cast<unsigned>(code)).to_string();
		EXPECT_EQ(report(code), "ASCII: " + std::to_string(code) + "\nBinary: " + bits + "\n\n");
	}
}

TEST(report_character, flushes_every_line)
{
	flushes buf;
	std::ostream out(&buf);
	report_character(out, 65);
	EXPECT_EQ(buf.pieces, (std::vector<std::string>{"ASCII: 65\n", "Binary: 01000001\n", "\n"}));
	EXPECT_EQ(buf.str(), "");
}

} // namespace

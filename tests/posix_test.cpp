#include <chrono>
#include <csignal>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "process.hpp"
#include "texts.hpp"

namespace {

const std::size_t all = SIZE_MAX;

TEST(program, answers_through_pipes_held_open)
{
	session s = start();
	EXPECT_EQ(read_some(s.out, prompt.size()), prompt);
	send(s.in, "A\n");
	std::string report = answer("65", "01000001") + prompt;
	EXPECT_EQ(read_some(s.out, report.size()), report);
	send(s.in, "~\n");
	EXPECT_EQ(read_some(s.out, all), closing);
	close(s.in);
	close(s.out);
	EXPECT_EQ(finish(s.pid), 0);
}

// Starts the program on a new terminal and, step by step, types the keys
// once the screen shows what it should before them; then the program must
// write nothing more and end with status 0.
void type_at_terminal(const std::vector<std::pair<std::string, std::string>> &steps)
{
	session s = start_on_terminal();
	for (const auto &[screen, keys] : steps) {
		EXPECT_EQ(read_some(s.out, screen.size()), screen);
		send(s.in, keys);
	}
	EXPECT_EQ(read_some(s.out, all), "");
	close(s.in);
	EXPECT_EQ(finish(s.pid), 0);
}

TEST(program, on_a_terminal_ends_at_tilde)
{
	type_at_terminal({
	    {prompt, "ab\r"},
	    {"ab\r\nASCII: 97\r\nBinary: 01100001\r\n\r\n" + prompt +
	         "ASCII: 98\r\nBinary: 01100010\r\n\r\n" + prompt,
	     "~\r"},
	    {"~\r\n\r\nProgram terminated.", ""},
	});
}

TEST(program, on_a_terminal_ends_at_ctrl_d)
{
	type_at_terminal({
	    {prompt, "A\r"},
	    {"A\r\nASCII: 65\r\nBinary: 01000001\r\n\r\n" + prompt, "\x04"},
	    {"\r\nProgram terminated.", ""},
	});
}

// The input stays open and empty: only a program that reads nothing after
// its first prompt fails to show can end.
TEST(program, ends_at_once_when_its_output_fails)
{
	const auto begun = std::chrono::steady_clock::now();
	session s = start_writing_to(nullptr);
	EXPECT_EQ(read_some(s.out, all), "charinspect: write error: Bad file descriptor\n");
	EXPECT_EQ(finish(s.pid), 1);
	EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(1));
	close(s.in);
	close(s.out);
}

TEST(program, ends_by_sigpipe_when_its_reader_goes_away)
{
	session s = start();
	EXPECT_EQ(read_some(s.out, prompt.size()), prompt);
	close(s.out);
	send(s.in, "A\n");
	EXPECT_EQ(finish(s.pid), 128 + SIGPIPE);
	close(s.in);
}

} // namespace

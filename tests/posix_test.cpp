// The built program on pipes, on a pseudo-terminal and with its output
// closed, as a POSIX system runs it.
#include <chrono>
#include <csignal>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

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
	s.in.close();
	s.out.close();
	EXPECT_EQ(finish(s.pid), 0);
}

// What a terminal shows of what the program writes: each line end as CR LF.
std::string on_screen(std::string text)
{
	for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
		text.insert(at, 1, '\r');
	return text;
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
	s.in.close();
	s.out.close();
	EXPECT_EQ(finish(s.pid), 0);
}

// The terminal echoes each key typed, and a CR as CR LF.
TEST(program, on_a_terminal_ends_at_tilde)
{
	type_at_terminal({
	    {prompt, "ab\r"},
	    {"ab\r\n" + on_screen(answer("97", "01100001") + prompt + answer("98", "01100010") + prompt),
	     "~\r"},
	    {"~\r\n" + on_screen(closing), ""},
	});
}

TEST(program, on_a_terminal_ends_at_ctrl_d)
{
	type_at_terminal({
	    {prompt, "A\r"},
	    {"A\r\n" + on_screen(answer("65", "01000001") + prompt), "\x04"},
	    {on_screen(closing), ""},
	});
}

// The input stays open and empty: only a program that reads nothing after
// its first prompt fails to show can end.
TEST(program, ends_at_once_when_its_output_fails)
{
	const auto begun = std::chrono::steady_clock::now();
	session s = start_with_output_closed();
	EXPECT_EQ(read_some(s.out, all), "charinspect: write error: Bad file descriptor\n");
	EXPECT_EQ(finish(s.pid), 1);
	EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(1));
}

TEST(program, ends_by_sigpipe_when_its_reader_goes_away)
{
	session s = start();
	EXPECT_EQ(read_some(s.out, prompt.size()), prompt);
	s.out.close();
	send(s.in, "A\n");
	EXPECT_EQ(finish(s.pid), 128 + SIGPIPE);
}

} // namespace

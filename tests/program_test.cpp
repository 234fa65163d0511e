#include <chrono>
#include <csignal>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "process.hpp"

namespace {

const std::string prompt = "Enter character (~ to quit): ";
const std::string closing = "\nProgram terminated.";
const std::size_t all = SIZE_MAX;

std::string answer(const std::string &ascii, const std::string &binary)
{
	return "ASCII: " + ascii + "\nBinary: " + binary + "\n\n";
}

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

// Runs the program with its output appended to a file that already holds
// filled bytes and may not grow past 512, then cat on what is left of the
// input, then shows what the program wrote. With SIGXFSZ ignored, a write
// past the limit fails; at its default, it ends the program, and the
// shell's own words for that are left out.
std::string into_small_file(int filled, const std::string &redirects, bool ignore_xfsz = true)
{
	std::string line = "f=$(mktemp) && head -c " + std::to_string(filled) + " /dev/zero >\"$f\" && " +
	                   "(ulimit -c 0 && ulimit -f 1 && exec charinspect " + redirects + " >>\"$f\"";
	if (ignore_xfsz)
		line = "trap '' XFSZ; " + line + ")";
	else
		line = "exec 3>&2 2>/dev/null; " + line + " 2>&3)";
	return line + "; s=$?; cat; tail -c +" + std::to_string(filled + 1) + " \"$f\"; rm \"$f\"; exit $s";
}

struct failure_case {
	std::string command;
	std::string input;
	std::string out;
	std::string err;
	int status;
};

void check(const std::vector<failure_case> &cases)
{
	for (const auto &c : cases) {
		outcome o = run(c.command, c.input);
		EXPECT_EQ(o.out, c.out) << c.command;
		EXPECT_EQ(o.err, c.err) << c.command;
		EXPECT_EQ(o.status, c.status) << c.command;
	}
}

const std::string a = prompt + answer("97", "01100001");
const std::string read_error = "charinspect: read error: ";
const std::string write_error = "charinspect: write error: ";

// Failures that only a shell can set up: a closed input, a reader that goes
// away without a SIGPIPE, a file that fills up part way through, and two
// failures in one run, each with a reason of its own. The first failed
// write ends the loop, and cat gets all that the program did not read.
TEST(program, stream_failures)
{
	std::string full; // 512 bytes: eight answers, the ninth but its last line end
	for (int i = 0; i < 9; i++)
		full += a;
	full.pop_back();
	check({
	    {"charinspect <&-", "", prompt + closing, read_error + "Bad file descriptor\n", 1},
	    {"charinspect < / 2>&1", "", prompt + closing + read_error + "Is a directory\n", "", 1},
	    {"trap '' PIPE; yes a 2>/dev/null | { charinspect; echo status $? >&2; } | head -c 60",
	     "",
	     a + prompt.substr(0, 3),
	     write_error + "Broken pipe\nstatus 1\n",
	     0},
	    // Eight answers, a prompt and two lines of the ninth fill the 512
	    // bytes; cat gets the rest, unless the signal ended the program.
	    {into_small_file(0, ""),
	     std::string(500, 'a') + "~",
	     std::string(491, 'a') + "~" + full,
	     write_error + "File too large\n",
	     1},
	    {into_small_file(0, "", false), std::string(500, 'a') + "~", full, "", 128 + SIGXFSZ},
	    // Room for the prompt, none for the closing line.
	    {into_small_file(512 - 29, ""), "~", prompt, write_error + "File too large\n", 1},
	    {into_small_file(512 - 29, "< /"),
	     "",
	     prompt,
	     read_error + "Is a directory\n" + write_error + "File too large\n",
	     1},
	});
}

TEST(program, full_output)
{
	if (access("/dev/full", W_OK) != 0)
		GTEST_SKIP() << "no /dev/full to write to here";
	check({
	    {"charinspect > /dev/full; s=$?; cat; exit $s",
	     "abc~de",
	     "abc~de",
	     write_error + "No space left on device\n",
	     1},
	    {"charinspect < / > /dev/full", "", "", write_error + "No space left on device\n", 1},
	});
}

// The input stays open and empty: only a program that reads nothing after
// its first prompt fails to show can end.
TEST(program, ends_at_once_when_its_output_fails)
{
	const auto begun = std::chrono::steady_clock::now();
	session s = start_writing_to(nullptr);
	EXPECT_EQ(read_some(s.out, all), write_error + "Bad file descriptor\n");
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

#include <bitset>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include "process.hpp"

namespace {

const std::string prompt = "Enter character (~ to quit): ";
const std::string closing = "\nProgram terminated.";
const std::size_t all = SIZE_MAX;

TEST(program, answers_through_pipes_held_open)
{
	session s = start();
	EXPECT_EQ(read_some(s.out, prompt.size()), prompt);
	send(s.in, "A\n");
	std::string report = "ASCII: 65\nBinary: 01000001\n\n" + prompt;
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
	int terminal;
	pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
	ASSERT_GE(pid, 0);
	if (pid == 0) {
		execl(CHARINSPECT_DIR "/charinspect", "charinspect", static_cast<char *>(nullptr));
		_exit(127);
	}
	for (const auto &[screen, keys] : steps) {
		EXPECT_EQ(read_some(terminal, screen.size()), screen);
		send(terminal, keys);
	}
	EXPECT_EQ(read_some(terminal, all), "");
	close(terminal);
	EXPECT_EQ(finish(pid), 0);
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

TEST(program, reports_every_byte_whatever_the_locale_or_arguments)
{
	std::string input, output;
	for (int code = 0; code <= 255; code++) {
		if (code == '~')
			continue;
		input += static_cast<char>(code);
		if (std::string(" \t\n\v\f\r").find(static_cast<char>(code)) != std::string::npos)
			continue;
		std::string bits = std::bitset<8>(static_cast<unsigned>(code)).to_string();
		output += prompt + "ASCII: " + std::to_string(code) + "\nBinary: " + bits + "\n\n";
	}
	input += "~ these are never read";
	output += prompt + closing;

	for (const char *command :
	     {"charinspect", "env LC_ALL=C.UTF-8 charinspect", "charinspect --help -x"}) {
		outcome o = run(command, input);
		EXPECT_EQ(o.out, output) << command;
		EXPECT_EQ(o.err, "") << command;
		EXPECT_EQ(o.status, 0) << command;
	}
}

TEST(program, end_of_input_and_stream_failures)
{
	const std::string ab =
	    prompt + "ASCII: 97\nBinary: 01100001\n\n" + prompt + "ASCII: 98\nBinary: 01100010\n\n";
	const std::string is_a_directory = "charinspect: read error: Is a directory\n";
	const struct {
		const char *command;
		const char *input;
		std::string out;
		std::string err;
		int status;
	} cases[] = {
	    {"charinspect", "ab", ab + prompt + closing, "", 0},
	    {"charinspect", "", prompt + closing, "", 0},
	    {"charinspect < /", "", prompt + closing, is_a_directory, 1},
	    {"charinspect <&-", "", prompt + closing, "charinspect: read error: Bad file descriptor\n", 1},
	    {"charinspect < / 2>&1", "", prompt + closing + is_a_directory, "", 1},
	    {"charinspect > /dev/full", "ab~", "", "charinspect: write error: No space left on device\n", 1},
	    {"charinspect >&-", "ab~", "", "charinspect: write error: Bad file descriptor\n", 1},
	    {"charinspect > /dev/full", "ab", "", "charinspect: write error: No space left on device\n", 1},
	};
	for (const auto &c : cases) {
		outcome o = run(c.command, c.input);
		EXPECT_EQ(o.out, c.out) << c.command << " with input \"" << c.input << '"';
		EXPECT_EQ(o.err, c.err) << c.command << " with input \"" << c.input << '"';
		EXPECT_EQ(o.status, c.status) << c.command << " with input \"" << c.input << '"';
	}
}

TEST(program, leaves_what_follows_the_tilde_in_a_file_to_the_next_reader)
{
	outcome o = run("charinspect; cat", "a~bc\nde\n");
	EXPECT_EQ(o.out, prompt + "ASCII: 97\nBinary: 01100001\n\n" + prompt + closing + "bc\nde\n");
	EXPECT_EQ(o.status, 0);
}

TEST(program, ends_by_sigpipe_when_its_reader_goes_away)
{
	session s = start();
	close(s.out);
	EXPECT_EQ(finish(s.pid), 128 + SIGPIPE);
	close(s.in);
}

} // namespace

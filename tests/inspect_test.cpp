// Unit tests of the session's loop on string streams.
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "flushes.hpp"
#include "inspect.hpp"
#include "texts.hpp"

namespace {

// The cases of loop_cases.inc.
TEST(inspect_characters, program_cases)
{
	using namespace std::string_literals;
	const struct {
		const char *name;
		std::string input;
		std::string output;
	} cases[] = {
#include "loop_cases.inc"
	};
	for (const auto &c : cases) {
		std::istringstream in(c.input);
		std::ostringstream out;
		EXPECT_EQ(inspect_characters(in, out), 0) << c.name;
		EXPECT_EQ(out.str(), c.output) << c.name;
	}
}

TEST(inspect_characters, reads_nothing_after_quit)
{
	std::istringstream in("a~\ncd\n");
	std::ostringstream out;
	inspect_characters(in, out);
	EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "\ncd\n");
}

// An output buffer whose n-th flush fails, as a full disk makes it.
struct fails_at_flush : std::stringbuf {
	int left;
	explicit fails_at_flush(int n) : left(n)
	{
	}
	int sync() override
	{
		return --left == 0 ? -1 : 0;
	}
};

TEST(inspect_characters, reads_nothing_more_once_a_write_fails)
{
	// The first prompt is flushed before "a" is read, the three lines of
	// its report after it, and the next prompt before "b" is read.
	const struct {
		int failing_flush;
		const char *unread;
	} cases[] = {{1, "ab~cd"}, {2, "b~cd"}, {4, "b~cd"}, {5, "b~cd"}};
	for (const auto &c : cases) {
		fails_at_flush buf(c.failing_flush);
		std::ostream out(&buf);
		std::istringstream in("ab~cd");
		EXPECT_EQ(inspect_characters(in, out), 0);
		EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.unread) << c.failing_flush;
	}
}

TEST(inspect_characters, prompt_is_flushed_before_each_read)
{
	flushes buf;
	std::ostream out(&buf);
	std::istringstream in("A~");
	inspect_characters(in, out);
	EXPECT_EQ(buf.pieces,
	          (std::vector<std::string>{prompt, "ASCII: 65\n", "Binary: 01000001\n", "\n", prompt}));
	EXPECT_EQ(buf.str(), closing);
}

} // namespace

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "inspect.hpp"

static int fail(const char *what, int error)
{
	std::fprintf(stderr, "charinspect: %s error: %s\n", what, std::strerror(error));
	return 1;
}

// Where the input can seek, gives back what was read ahead of the "~", so
// that whatever reads the input next starts right after it. std::cin
// either has a buffer of its own or reads through C stdio; each of the
// two calls is a no-op for the other kind. The build leaves this out
// where the position read can't be turned back into an offset.
static void give_back_read_ahead()
{
#ifndef CHARINSPECT_NO_READ_BACK
	if (std::streampos at = std::cin.tellg(); at != -1)
		std::cin.seekg(at);
	std::fseek(stdin, 0, SEEK_CUR);
#endif
}

int main()
{
	// The standard streams keep their own buffers where the library
	// allows it: input is read in blocks and each flush is one write.
	std::ios::sync_with_stdio(false);

	int status = inspect_characters(std::cin, std::cout);

	// The loop ends at the first failure, so errno still holds its
	// reason. Where std::cin reads through C stdio, a failed read looks
	// like the end of the input but for the error flag of stdin.
	int read_error = std::cin.bad() || std::ferror(stdin) ? errno : 0;
	std::cout.flush();
	if (read_error != 0)
		status = fail("read", read_error);
	if (std::cout.bad())
		status = fail("write", errno);

	give_back_read_ahead();
	return status;
}

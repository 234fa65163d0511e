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

int main()
{
	// The standard streams keep their own buffers: input is read in
	// blocks and each flush is one write.
	std::ios::sync_with_stdio(false);

	int status = inspect_characters(std::cin, std::cout);

	// A failed read ends the loop at once, so errno still holds its
	// reason; a failed write stops all later output, so nothing after
	// it can have changed errno but a failed read.
	int read_error = std::cin.bad() ? errno : 0;
	std::cout.flush();
	if (read_error != 0)
		status = fail("read", read_error);
	if (std::cout.bad())
		status = fail("write", errno);

	// Where the input can seek, give back what was read ahead of the
	// "~", so that whatever reads the input next starts right after it.
	if (std::streampos at = std::cin.tellg(); at != -1)
		std::cin.seekg(at);
	return status;
}

// The program: the session on the standard streams, and a diagnostic and
// status 1 for a failed read or write.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "inspect.hpp"

static int fail(const char *what, int error)
{
	if (error != 0)
		std::fprintf(stderr, "charinspect: %s error: %s\n", what, std::strerror(error));
	else
		std::fprintf(stderr, "charinspect: %s error\n", what);
	return 1;
}

// Where the input can seek, gives back what was read ahead of the last
// character answered, so that whatever reads the input next starts right
// after it. std::cin either has a buffer of its own or reads through C
// stdio; each of the two calls is a no-op for the other kind. The build
// leaves this out where a position in what was read is no offset in the
// file.
static void give_back_read_ahead()
{
#ifndef CHARINSPECT_NO_READ_BACK
	if (std::streampos at = std::cin.tellg(); at != -1)
		std::cin.seekg(at);
	std::fseek(stdin, 0, SEEK_CUR);
#endif
}

// Closes standard output, once the streams that write to it have let go of
// it: the library flushes std::cout and std::wcout as the program exits,
// and a stream with no buffer is left alone, where one with a buffer over
// the closed stdout would flush it.
static bool close_standard_output()
{
	std::cout.rdbuf(nullptr);
	std::wcout.rdbuf(nullptr);
	return std::fclose(stdout) == 0;
}

int main()
{
	// The standard streams keep their own buffers where the library
	// allows it: input is read in blocks and each flush is one write.
	// The loop flushes every prompt itself before it reads, so a tie
	// would only flush again.
	std::ios::sync_with_stdio(false);
	std::cin.tie(nullptr);

	int status = inspect_characters(std::cin, std::cout);

	// The loop ends at the first failure, so errno still holds its
	// reason. Where std::cin reads through C stdio, a failed read looks
	// like the end of the input but for the error flag of stdin.
	bool read_failed = std::cin.bad() || std::ferror(stdin);
	int read_error = errno;
	// Some file systems report a failed write only when the file is
	// closed: standard output is closed here, while that can be told.
	bool write_failed = !std::cout.flush() || !close_standard_output();
	int write_error = errno;
	if (read_failed)
		status = fail("read", read_error);
	if (write_failed)
		status = fail("write", write_error);

	give_back_read_ahead();
	return status;
}

// Starting the built program for the posix tests, and talking to it.
#ifndef CHARINSPECT_TESTS_PROCESS_HPP
#define CHARINSPECT_TESTS_PROCESS_HPP

#include <cstddef>
#include <string>

#include <sys/types.h>

// A file descriptor, closed when its owner goes, so that a test that stops
// early leaves none open.
struct unique_fd {
	int fd = -1;

	unique_fd() = default;
	explicit unique_fd(int owned) : fd(owned)
	{
	}
	unique_fd(unique_fd &&other) noexcept;
	unique_fd &operator=(unique_fd &&other) noexcept;
	~unique_fd();
	void close();
};

// A program started with its standard input and output on pipes held
// open, or both on one terminal (in and out are then two descriptors of
// it).
struct session {
	pid_t pid;
	unique_fd in;
	unique_fd out;
};

session start();
session start_on_terminal();

// A program whose standard output is closed; out then reads its standard
// error.
session start_with_output_closed();

// Reads until size bytes have come, the writer closes its end or ten
// seconds go by with nothing new, and returns what came.
std::string read_some(const unique_fd &from, std::size_t size);

void send(const unique_fd &to, const std::string &text);

// Waits at most ten seconds for pid to end, then kills it with its process
// group; returns its exit status, or 128 plus the number of the signal
// that ended it, as a shell reports it.
int finish(pid_t pid);

#endif

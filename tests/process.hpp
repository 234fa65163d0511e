#ifndef CHARINSPECT_TESTS_PROCESS_HPP
#define CHARINSPECT_TESTS_PROCESS_HPP

#include <cstddef>
#include <string>

#include <sys/types.h>

// A program started with its standard input and output on pipes held
// open, or both on one terminal (in and out are then the same).
struct session {
	pid_t pid;
	int in;
	int out;
};

session start();
session start_on_terminal();

// A program whose standard output is the file at path, or closed where
// path is null; out then reads its standard error.
session start_writing_to(const char *path);

// Reads from fd until size bytes have come, the writer closes it or ten
// seconds go by with nothing new, and returns what came.
std::string read_some(int fd, std::size_t size);

void send(int fd, const std::string &text);

// Waits at most ten seconds for pid to end, then kills it with its process
// group; returns its exit status, or 128 plus the number of the signal
// that ended it, as a shell reports it.
int finish(pid_t pid);

#endif

// Starting the built program for the posix tests, and talking to it and
// waiting for it with every wait bounded.
#include "process.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

namespace {

const int timeout_ms = 10000;

void check(bool ok, const char *what)
{
	if (!ok)
		throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

// Keeps fd from every program started later.
void keep_private(int fd)
{
	check(fcntl(fd, F_SETFD, FD_CLOEXEC) == 0, "fcntl");
}

// Takes the descriptor that the call what returned, negative where it
// failed, and keeps it private.
unique_fd private_fd(int fd, const char *what)
{
	check(fd >= 0, what);
	unique_fd owned(fd);
	keep_private(fd);
	return owned;
}

struct pipe_ends {
	unique_fd read;
	unique_fd write;
};

pipe_ends make_pipe()
{
	int fds[2];
	check(pipe(fds) == 0, "pipe");
	pipe_ends ends{unique_fd(fds[0]), unique_fd(fds[1])};
	keep_private(fds[0]);
	keep_private(fds[1]);
	return ends;
}

// Starts argv on the given standard streams (a negative out leaves standard
// output closed). SIGPIPE is reset, as the test runner may ignore it, and a
// process group of its own lets finish kill whatever the program starts.
pid_t spawn(const char *const argv[], int in, int out, int err)
{
	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	posix_spawn_file_actions_adddup2(&actions, in, 0);
	if (out < 0)
		posix_spawn_file_actions_addclose(&actions, 1);
	else
		posix_spawn_file_actions_adddup2(&actions, out, 1);
	posix_spawn_file_actions_adddup2(&actions, err, 2);
	posix_spawnattr_t attr;
	posix_spawnattr_init(&attr);
	sigset_t pipe;
	sigemptyset(&pipe);
	sigaddset(&pipe, SIGPIPE);
	posix_spawnattr_setsigdefault(&attr, &pipe);
	posix_spawnattr_setpgroup(&attr, 0);
	posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
	pid_t pid;
	errno = posix_spawn(&pid, argv[0], &actions, &attr, const_cast<char **>(argv), environ);
	posix_spawnattr_destroy(&attr);
	posix_spawn_file_actions_destroy(&actions);
	check(errno == 0, "posix_spawn");
	return pid;
}

// Appends what fd has to text; false once the writer has closed it.
bool take(int fd, std::string &text)
{
	char buf[4096];
	ssize_t n = read(fd, buf, sizeof buf);
	if (n > 0)
		text.append(buf, static_cast<std::size_t>(n));
	return n > 0;
}

// Starts the program itself, with no shell in between.
pid_t spawn_program(int in, int out, int err)
{
	const char *argv[] = {CHARINSPECT_DIR "/charinspect", nullptr};
	return spawn(argv, in, out, err);
}

int status_of(int status)
{
	return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

} // namespace

unique_fd::unique_fd(unique_fd &&other) noexcept : fd(other.fd)
{
	other.fd = -1;
}

unique_fd &unique_fd::operator=(unique_fd &&other) noexcept
{
	if (this != &other) {
		close();
		fd = other.fd;
		other.fd = -1;
	}
	return *this;
}

unique_fd::~unique_fd()
{
	close();
}

void unique_fd::close()
{
	if (fd >= 0)
		::close(fd);
	fd = -1;
}

session start()
{
	pipe_ends in = make_pipe(), out = make_pipe();
	pid_t pid = spawn_program(in.read.fd, out.write.fd, 2);
	return {pid, std::move(in.write), std::move(out.read)};
}

session start_with_output_closed()
{
	pipe_ends in = make_pipe(), err = make_pipe();
	pid_t pid = spawn_program(in.read.fd, -1, err.write.fd);
	return {pid, std::move(in.write), std::move(err.read)};
}

session start_on_terminal()
{
	unique_fd terminal = private_fd(posix_openpt(O_RDWR | O_NOCTTY), "posix_openpt");
	check(grantpt(terminal.fd) == 0 && unlockpt(terminal.fd) == 0, "grantpt");
	unique_fd screen = private_fd(open(ptsname(terminal.fd), O_RDWR | O_NOCTTY), "open");
	unique_fd out = private_fd(dup(terminal.fd), "dup");
	pid_t pid = spawn_program(screen.fd, screen.fd, screen.fd);
	return {pid, std::move(terminal), std::move(out)};
}

std::string read_some(const unique_fd &from, std::size_t size)
{
	std::string text;
	pollfd p = {from.fd, POLLIN, 0};
	while (text.size() < size && poll(&p, 1, timeout_ms) > 0 && take(from.fd, text))
		;
	return text;
}

void send(const unique_fd &to, const std::string &text)
{
	check(write(to.fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()), "write");
}

int finish(pid_t pid)
{
	int status;
	for (int waited_ms = 0; waited_ms < timeout_ms; waited_ms += 10) {
		pid_t done = waitpid(pid, &status, WNOHANG);
		check(done >= 0, "waitpid");
		if (done == pid)
			return status_of(status);
		const timespec tick = {0, 10 * 1000 * 1000};
		nanosleep(&tick, nullptr);
	}
	kill(-pid, SIGKILL);
	check(waitpid(pid, &status, 0) == pid, "waitpid");
	return status_of(status);
}

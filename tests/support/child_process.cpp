// fork + execve rather than posix_spawn: the child needs its own process group and a
// parent-death signal, so nothing outlives a test binary that crashes or is killed.
#include "child_process.h"

#include "x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

// Runs a program with its standard streams tied to the test, watching its exit through a pidfd and
// its output through a reader thread. The constructor prepares arguments, environment and path
// before fork, then learns over a close-on-exec pipe whether execve worked. The reader appends to
// out_ and err_ under mutex_ and signals changed_, on which waitForText and waitExit sleep.
// waitExit sets status_ when it reaps the child; from then on pid_ may belong to another process,
// so kill() and the destructor test status_ first. mutex_ does not cover status_.
extern char** environ;

namespace testsupport {

namespace {

[[noreturn]] void fail(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

// Keeps an unset variable (nullopt) apart from one set to an empty string; findExecutable treats
// the two differently.
EnvOverrides::mapped_type lookup(const std::map<std::string, std::string>& env, const std::string& name) {
	auto it = env.find(name);
	if (it == env.end()) return std::nullopt;
	return it->second;
}

std::map<std::string, std::string> childEnvironment(const EnvOverrides& overrides) {
	std::map<std::string, std::string> env;
	for (char** entry = environ; *entry; ++entry) {
		const char* equals = std::strchr(*entry, '=');
		// Splits at the first '=', so "A=b=c" gives A the value "b=c"; an entry without '=' is
		// dropped.
		if (equals) env[std::string(*entry, equals - *entry)] = equals + 1;
	}
	// An override that removes DISPLAY counts as naming it, so such a child does not touch the
	// shared X server.
	if (!overrides.count("DISPLAY")) env["DISPLAY"] = XServer::shared().displayName();
	for (const auto& [name, value] : overrides) {
		if (value)
			env[name] = *value;
		else
			env.erase(name);
	}
	return env;
}

// Resolved before fork: the child may only make async-signal-safe calls.
std::string findExecutable(const std::string& program, const std::map<std::string, std::string>& env) {
	if (program.find('/') != std::string::npos) return program;
	// This is the child's PATH, overrides included, so a test can steer which program is found.
	const std::string path = lookup(env, "PATH").value_or("/usr/bin:/bin");
	size_t start = 0;
	for (;;) {
		const size_t end = path.find(':', start);
		const std::string dir = path.substr(start, end - start);
		// An empty PATH element means the current directory: ":/bin" tries "./prog", then
		// "/bin/prog".
		const std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
		if (access(candidate.c_str(), X_OK) == 0) return candidate;
		if (end == std::string::npos) break;
		start = end + 1;
	}
	throw std::runtime_error("program not found on PATH: " + program);
}

// The result points into the strings themselves, so the vector must stay alive and unchanged until
// execve. The closing nullptr is how execve finds the end of the list.
std::vector<char*> pointers(std::vector<std::string>& strings) {
	std::vector<char*> result;
	for (auto& s : strings) result.push_back(s.data());
	result.push_back(nullptr);
	return result;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const ExitStatus& status) {
	if (status.signalled) return out << "killed by signal " << status.value << " (" << strsignal(status.value) << ")";
	return out << "exited with " << status.value;
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const EnvOverrides& overrides,
                           const std::vector<int>& closedStreams) {
	if (argv.empty()) throw std::invalid_argument("ChildProcess needs a program");
	bool closeStream[3] = {false, false, false};
	for (int fd : closedStreams) {
		if (fd < 0 || fd > 2) throw std::invalid_argument("not a standard stream: " + std::to_string(fd));
		closeStream[fd] = true;
	}
	const auto env = childEnvironment(overrides);
	const std::string executable = findExecutable(argv[0], env);
	std::vector<std::string> args(argv);
	std::vector<std::string> envStrings;
	for (const auto& [name, value] : env) envStrings.push_back(name + "=" + value);
	auto argp = pointers(args);
	auto envp = pointers(envStrings);

	int outPipe[2], errPipe[2], execPipe[2];
	// Close-on-exec keeps these ends out of other programs the test starts; an inherited write end
	// would hold back end-of-file here.
	if (pipe2(outPipe, O_CLOEXEC) || pipe2(errPipe, O_CLOEXEC) || pipe2(execPipe, O_CLOEXEC) ||
	    pipe2(wakeFd_, O_CLOEXEC))
		fail("pipe2");
	// A socket rather than a pipe for the input: writing to a child that has gone then fails
	// with EPIPE (MSG_NOSIGNAL) instead of killing the test binary with SIGPIPE.
	int inPair[2];
	if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, inPair)) fail("socketpair");
	// Taken before fork so that the child can compare it with getppid().
	const pid_t parent = getpid();

	pid_ = fork();
	if (pid_ < 0) fail("fork");
	if (pid_ == 0) {
		setpgid(0, 0);
		prctl(PR_SET_PDEATHSIG, SIGTERM);
		// If the parent died before prctl took effect, no death signal would come, so the child
		// checks for itself. _exit skips the exit handlers and stdio buffers copied from the test.
		if (getppid() != parent) _exit(127);
		// dup2 leaves close-on-exec off on the copy, so descriptors 0 to 2 survive execve while
		// the originals close.
		const int ends[3] = {inPair[1], outPipe[1], errPipe[1]};
		// A closed stream's pipe end goes at exec, so the test sees that stream end at once.
		for (int fd = 0; fd < 3; ++fd) {
			if (closeStream[fd])
				close(fd);
			else
				dup2(ends[fd], fd);
		}
		// Returns only on failure; on success the exec pipe closes unwritten.
		execve(executable.c_str(), argp.data(), envp.data());
		const int error = errno;
		(void)!write(execPipe[1], &error, sizeof error);
		_exit(127);
	}
	// Both sides set the group, so kill() cannot race the child's own setpgid.
	setpgid(pid_, pid_);
	// The parent must drop its copies of the child's ends: its own execPipe[1] would keep the read
	// below from ever seeing end-of-file, and the output ends would do the same to the reader.
	close(inPair[1]);
	close(outPipe[1]);
	close(errPipe[1]);
	close(execPipe[1]);
	int execError = 0;
	// Blocks until the child has exec'd or failed: 0 bytes mean execve succeeded, while
	// sizeof(int) bytes carry its errno.
	const ssize_t got = read(execPipe[0], &execError, sizeof execError);
	close(execPipe[0]);
	if (got > 0) {
		// The destructor does not run when a constructor throws, so the failed child is reaped and
		// the descriptors closed here.
		waitpid(pid_, nullptr, 0);
		for (int fd : {inPair[0], outPipe[0], errPipe[0], wakeFd_[0], wakeFd_[1]}) close(fd);
		// waitpid and close may have changed errno, which fail() reads.
		errno = execError;
		fail("exec " + executable);
	}
	// Called directly: glibc 2.36 declares pidfd_open without C linkage for C++.
	exitFd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
	if (exitFd_ < 0) fail("pidfd_open");
	inFd_ = inPair[0];
	out_.fd = outPipe[0];
	err_.fd = errPipe[0];
	// Started last, because readOutput returns at once if it finds both descriptors still at -1.
	reader_ = std::thread(&ChildProcess::readOutput, this);
}

ChildProcess::~ChildProcess() {
	if (!status_) {
		kill(SIGKILL);
		waitpid(pid_, nullptr, 0);
	}
	(void)!write(wakeFd_[1], "x", 1);
	// The reader must have ended before its descriptors are closed. Streams it closed itself are
	// at -1 and are skipped below.
	reader_.join();
	for (int fd : {exitFd_, inFd_, wakeFd_[0], wakeFd_[1], out_.fd, err_.fd})
		if (fd >= 0) close(fd);
}

void ChildProcess::readOutput() {
	for (;;) {
		// poll ignores negative descriptors, so a finished stream drops out while the other is
		// still read.
		pollfd fds[3] = {{out_.fd, POLLIN, 0}, {err_.fd, POLLIN, 0}, {wakeFd_[0], POLLIN, 0}};
		{
			std::lock_guard<std::mutex> lock(mutex_);
			if (out_.fd < 0 && err_.fd < 0) return;
		}
		if (poll(fds, 3, -1) < 0) {
			if (errno == EINTR) continue;
			return;
		}
		if (fds[2].revents) return;
		for (int i = 0; i < 2; ++i) {
			// Tests for any event, not just POLLIN: when the last writer closes, POLLHUP can come
			// alone, and the read then returns 0.
			if (!fds[i].revents) continue;
			Stream& stream = i == 0 ? out_ : err_;
			char buffer[4096];
			// Read outside the lock, so callers asking for the text are not held up.
			const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
			if (n < 0 && errno == EINTR) continue;
			std::lock_guard<std::mutex> lock(mutex_);
			if (n > 0) {
				stream.text.append(buffer, n);
			} else {
				// End-of-file and read errors both end the stream; fd at -1 is what tells the
				// waiters that no more text will come.
				close(stream.fd);
				stream.fd = -1;
			}
			changed_.notify_all();
		}
	}
}

std::string ChildProcess::stdoutText() const {
	std::lock_guard<std::mutex> lock(mutex_);
	return out_.text;
}

std::string ChildProcess::stderrText() const {
	std::lock_guard<std::mutex> lock(mutex_);
	return err_.text;
}

void ChildProcess::writeStdin(const std::string& text) {
	// send may take only part of the text: if 4 of 10 bytes go, the next round starts at byte 4.
	// It blocks while the socket buffer is full and the child is not reading.
	for (size_t sent = 0; sent < text.size();) {
		const ssize_t n = send(inFd_, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
		if (n < 0 && errno == EINTR) continue;
		if (n < 0) fail("write to the child's standard input");
		sent += size_t(n);
	}
}

bool ChildProcess::waitForText(const Stream& stream, const std::string& text, std::chrono::milliseconds timeout) {
	std::unique_lock<std::mutex> lock(mutex_);
	changed_.wait_for(lock, timeout, [&] { return stream.text.find(text) != std::string::npos || stream.fd < 0; });
	// Searched again because the wait also ends when the stream closes or time runs out.
	return stream.text.find(text) != std::string::npos;
}

bool ChildProcess::waitForStdout(const std::string& text, std::chrono::milliseconds timeout) {
	return waitForText(out_, text, timeout);
}

bool ChildProcess::waitForStderr(const std::string& text, std::chrono::milliseconds timeout) {
	return waitForText(err_, text, timeout);
}

std::optional<ExitStatus> ChildProcess::waitExit(std::chrono::milliseconds timeout) {
	// A reaped child cannot be waited for twice, so later calls return the stored status.
	if (status_) return status_;
	// One deadline covers both waits: with 1000 ms and an exit after 700, about 300 remain for
	// draining the output. A timeout of 0 just checks.
	const auto deadline = std::chrono::steady_clock::now() + timeout;
	pollfd exited = {exitFd_, POLLIN, 0};
	int ready;
	do ready = poll(&exited, 1, static_cast<int>(timeout.count()));
	while (ready < 0 && errno == EINTR);
	if (ready <= 0) return std::nullopt;

	int raw = 0;
	if (waitpid(pid_, &raw, 0) != pid_) fail("waitpid");
	status_ = WIFSIGNALED(raw) ? ExitStatus::killedBy(WTERMSIG(raw)) : ExitStatus::exited(WEXITSTATUS(raw));
	// What the child wrote just before exiting may still be in the pipes.
	std::unique_lock<std::mutex> lock(mutex_);
	// If a grandchild keeps the pipes open, this gives up at the deadline and the status is still
	// returned.
	changed_.wait_until(lock, deadline, [&] { return out_.fd < 0 && err_.fd < 0; });
	return status_;
}

void ChildProcess::kill(int signal) {
	// The unreaped child keeps its pid, so the group id cannot have been reused.
	if (!status_) ::kill(-pid_, signal);
}

}  // namespace testsupport

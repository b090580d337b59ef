// A program under test run as a child process: its own environment, input the test writes,
// its stdout and stderr captured separately, bounded waits on its output and its exit.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// Variables to set in the child's environment; an empty optional removes the variable.
using EnvOverrides = std::map<std::string, std::optional<std::string>>;

struct ExitStatus {
	static ExitStatus exited(int code) { return {false, code}; }
	static ExitStatus killedBy(int signal) { return {true, signal}; }

	bool signalled = false;
	int value = 0;  // the exit code, or the signal number when signalled

	bool operator==(const ExitStatus& other) const { return signalled == other.signalled && value == other.value; }
	bool operator!=(const ExitStatus& other) const { return !(*this == other); }
};
std::ostream& operator<<(std::ostream& out, const ExitStatus& status);

class ChildProcess {
public:
	// Inherits the test's environment with the overrides applied. DISPLAY is the harness's
	// X server unless the overrides name DISPLAY themselves. Throws if the program cannot start.
	// The child starts with the standard streams in closedStreams (0, 1, 2) closed, as after
	// "program >&-": nothing is written to or read from those.
	explicit ChildProcess(const std::vector<std::string>& argv, const EnvOverrides& env = {},
	                      const std::vector<int>& closedStreams = {});
	~ChildProcess();  // kills the process group and reaps the child if it still runs
	ChildProcess(const ChildProcess&) = delete;
	ChildProcess& operator=(const ChildProcess&) = delete;

	pid_t pid() const { return pid_; }
	std::string stdoutText() const;
	std::string stderrText() const;

	// Sends text to the child's standard input, which stays open as long as this object:
	// a child reading it waits rather than meeting its end. Throws if the child has gone.
	void writeStdin(const std::string& text);

	// True once the text has appeared; false at the timeout or when the stream has closed without it.
	bool waitForStdout(const std::string& text, std::chrono::milliseconds timeout);
	bool waitForStderr(const std::string& text, std::chrono::milliseconds timeout);

	// The exit status once the child has exited and its output is read to the end,
	// or nothing if it is still running at the timeout.
	std::optional<ExitStatus> waitExit(std::chrono::milliseconds timeout);

	// Signals the child's whole process group (it leads its own); no-op after it was reaped.
	void kill(int signal = SIGKILL);

private:
	struct Stream {
		int fd = -1;
		std::string text;
	};
	bool waitForText(const Stream& stream, const std::string& text, std::chrono::milliseconds timeout);
	void readOutput();

	pid_t pid_ = -1;
	int exitFd_ = -1;           // pidfd: readable once the child has exited
	int inFd_ = -1;             // the test's end of the child's standard input
	int wakeFd_[2] = {-1, -1};  // lets the destructor stop the reader even if a grandchild holds the pipes
	std::optional<ExitStatus> status_;

	mutable std::mutex mutex_;
	std::condition_variable changed_;
	Stream out_;
	Stream err_;
	std::thread reader_;
};

}  // namespace testsupport

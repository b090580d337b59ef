// The X display the process tests run on: the one in DISPLAY if set, otherwise a private
// Xvfb started on first use and stopped when the test binary ends.
#pragma once

#include <memory>
#include <string>

typedef struct _XDisplay Display;

namespace testsupport {

class ChildProcess;

class XServer {
public:
	static XServer& shared();

	const std::string& displayName() const { return name_; }  // for children's DISPLAY, e.g. ":3"
	Display* display() const { return display_; }             // the test's own connection
	int width() const;
	int height() const;

	~XServer();
	XServer(const XServer&) = delete;
	XServer& operator=(const XServer&) = delete;

private:
	XServer();

	std::unique_ptr<ChildProcess> xvfb_;
	std::string name_;
	Display* display_ = nullptr;
};

}  // namespace testsupport

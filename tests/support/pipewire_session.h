// A PipeWire session of the test's own: a private D-Bus session bus, pipewire and wireplumber,
// with a runtime folder, home and XDG folders of their own, so nothing reaches the user's
// session or home. WirePlumber publishes none of the machine's devices there: the only
// camera is the one the test publishes. Everything it started is killed with it.
#pragma once

#include "camera_environment.h"
#include "child_process.h"
#include "temp_dir.h"

#include <memory>
#include <optional>
#include <string>

namespace testsupport {

class PipeWireSession {
public:
	PipeWireSession();  // throws if the bus or pipewire does not come up
	PipeWireSession(const PipeWireSession&) = delete;
	PipeWireSession& operator=(const PipeWireSession&) = delete;

	// What a client needs in its environment to reach this PipeWire (and this bus) only.
	const EnvOverrides& clientEnvironment() const { return client_; }

	// Once per session: publishes videotestsrc with this pattern as a 640x480 YUY2 camera at
	// 30 frames a second, a "Video/Source" node with this name and description, and waits until
	// WirePlumber has taken it as the default video source. Throws if it does not in time.
	void publishCamera(const std::string& pattern, const std::string& nodeName, const std::string& description);

private:
	std::string processOutputs() const;  // for errors: what each process said on stderr

	TempDir dir_;
	EnvOverrides daemons_;
	EnvOverrides client_;
	std::optional<CameraEnvironment> publisherPlugins_;
	// In start order, so that they are killed in the reverse one.
	std::unique_ptr<ChildProcess> bus_;
	std::unique_ptr<ChildProcess> pipewire_;
	std::unique_ptr<ChildProcess> wireplumber_;
	std::unique_ptr<ChildProcess> publisher_;
};

}  // namespace testsupport

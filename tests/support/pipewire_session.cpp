// The bus gets a configuration of its own rather than the system's session one: that one may
// start any service installed on the machine on request, and those would not be ours to stop.
#include "pipewire_session.h"

#include "poll_until.h"
#include "timeouts.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace testsupport {

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, const std::string& text) {
	fs::create_directories(path.parent_path());
	std::ofstream out(path);
	out << text;
	if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

std::string busConfiguration(const std::string& address) {
	return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
	       " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
	       "<busconfig>\n"
	       "  <type>session</type>\n"
	       "  <listen>" +
	       address +
	       "</listen>\n"
	       "  <auth>EXTERNAL</auth>\n"
	       "  <policy context=\"default\">\n"
	       "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
	       "    <allow eavesdrop=\"true\"/>\n"
	       "    <allow own=\"*\"/>\n"
	       "  </policy>\n"
	       "</busconfig>\n";
}

// WirePlumber 0.4 reads the fragments of main.lua.d/ and bluetooth.lua.d/ from
// $XDG_CONFIG_HOME/wireplumber, /etc/wireplumber and /usr/share/wireplumber together, in the
// order of their names. 89 comes after the packaged 50-*-config.lua that enable the monitors
// and before 90-enable-all.lua that starts them.
const char* const noMachineDevices = "main.lua.d/89-kelvara-test-no-devices.lua";
const char* const noMachineDevicesLua = "-- The test's camera is the only device: none of the machine's.\n"
                                        "alsa_monitor.enabled = false\n"
                                        "v4l2_monitor.enabled = false\n"
                                        "libcamera_monitor.enabled = false\n";
const char* const noBluetooth = "bluetooth.lua.d/89-kelvara-test-no-devices.lua";
const char* const noBluetoothLua = "bluez_monitor.enabled = false\n";

// True once something listens on the Unix socket.
bool accepts(const std::string& path) {
	sockaddr_un address{};
	address.sun_family = AF_UNIX;
	if (path.size() >= sizeof address.sun_path) throw std::runtime_error("socket path too long: " + path);
	std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
	const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
	if (fd < 0) return false;
	const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
	close(fd);
	return connected;
}

}  // namespace

PipeWireSession::PipeWireSession() {
	const fs::path root = dir_.path();
	const fs::path runtime = root / "runtime";
	fs::create_directory(runtime);
	fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);  // as XDG_RUNTIME_DIR must be
	for (const char* folder : {"home", "config", "state", "data", "cache"}) fs::create_directory(root / folder);
	writeFile(root / "config" / "wireplumber" / noMachineDevices, noMachineDevicesLua);
	writeFile(root / "config" / "wireplumber" / noBluetooth, noBluetoothLua);
	const std::string busAddress = "unix:path=" + (runtime / "bus").string();
	writeFile(root / "bus.conf", busConfiguration(busAddress));

	client_ = {
	    {"XDG_RUNTIME_DIR", runtime.string()},
	    {"DBUS_SESSION_BUS_ADDRESS", busAddress},
	    // These would point a client at another daemon than the one in XDG_RUNTIME_DIR.
	    {"PIPEWIRE_RUNTIME_DIR", std::nullopt},
	    {"PIPEWIRE_REMOTE", std::nullopt},
	};
	daemons_ = client_;
	daemons_.insert({
	    {"HOME", (root / "home").string()},
	    {"XDG_CONFIG_HOME", (root / "config").string()},
	    {"XDG_STATE_HOME", (root / "state").string()},
	    {"XDG_DATA_HOME", (root / "data").string()},
	    {"XDG_CACHE_HOME", (root / "cache").string()},
	    // PipeWire's X11 bell module would connect to a display.
	    {"DISPLAY", std::nullopt},
	    {"WAYLAND_DISPLAY", std::nullopt},
	    {"PIPEWIRE_CORE", std::nullopt},
	    {"PIPEWIRE_CONFIG_DIR", std::nullopt},
	    {"PIPEWIRE_CONFIG_NAME", std::nullopt},
	    {"PIPEWIRE_STATE_DIR", std::nullopt},
	    {"WIREPLUMBER_CONFIG_DIR", std::nullopt},
	    {"WIREPLUMBER_DATA_DIR", std::nullopt},
	});

	bus_ = std::make_unique<ChildProcess>(std::vector<std::string>{DBUS_DAEMON_PROGRAM,
	                                                               "--config-file=" + (root / "bus.conf").string(),
	                                                               "--nofork", "--print-address=1"},
	                                      daemons_);
	// It prints its address once it listens.
	if (!bus_->waitForStdout("unix:path=", timeouts::childStart))
		throw std::runtime_error("the private D-Bus session bus did not start:\n" + processOutputs());

	pipewire_ = std::make_unique<ChildProcess>(std::vector<std::string>{PIPEWIRE_PROGRAM}, daemons_);
	const std::string socket = (runtime / "pipewire-0").string();
	const auto gone = [this] { return pipewire_->waitExit(std::chrono::milliseconds(0)).has_value(); };
	if (!pollUntil([&] { return gone() || accepts(socket); }, timeouts::childStart) || gone())
		throw std::runtime_error("the private pipewire did not start:\n" + processOutputs());

	wireplumber_ = std::make_unique<ChildProcess>(std::vector<std::string>{WIREPLUMBER_PROGRAM}, daemons_);
}

void PipeWireSession::publishCamera(const std::string& pattern, const std::string& nodeName,
                                    const std::string& description) {
	// WirePlumber names a node the default video source once that node exists and its policy
	// runs, the two things a client needs to be linked to the camera.
	ChildProcess watcher({PW_METADATA_PROGRAM, "--monitor", "--name", "default"}, daemons_);

	publisherPlugins_.emplace("", std::nullopt, std::vector<std::string>{"coreelements", "videotestsrc", "pipewire"});
	EnvOverrides env = publisherPlugins_->overrides();
	for (const auto& [name, value] : daemons_) env[name] = value;
	publisher_ = std::make_unique<ChildProcess>(
	    std::vector<std::string>{GST_LAUNCH_PROGRAM, "videotestsrc", "pattern=" + pattern, "!",
	                             "video/x-raw,format=YUY2,width=640,height=480,framerate=30/1", "!", "pipewiresink",
	                             "mode=provide",
	                             // Quoted twice: once for gst-launch's parser, once for the structure's string.
	                             "stream-properties=\"props,media.class=Video/Source,node.name=" + nodeName +
	                                 ",node.description=\\\"" + description + "\\\"\""},
	    env);

	const std::string chosen = "key:'default.video.source' value:'{\"name\":\"" + nodeName + "\"}'";
	if (!watcher.waitForStdout(chosen, timeouts::childStart))
		throw std::runtime_error("WirePlumber did not take the camera " + nodeName +
		                         " as the default video source; the default metadata said:\n" + watcher.stdoutText() +
		                         watcher.stderrText() + processOutputs());
}

std::string PipeWireSession::processOutputs() const {
	std::string text;
	const std::pair<const char*, const ChildProcess*> processes[] = {{"dbus-daemon", bus_.get()},
	                                                                 {"pipewire", pipewire_.get()},
	                                                                 {"wireplumber", wireplumber_.get()},
	                                                                 {"camera publisher", publisher_.get()}};
	for (const auto& [name, process] : processes)
		if (process) text += std::string(name) + " stderr:\n" + process->stderrText();
	return text;
}

}  // namespace testsupport

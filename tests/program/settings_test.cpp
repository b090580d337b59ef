// Which preferences file kelvara reads its stored camera controls from, whatever it was started
// as, and what it makes of one it cannot read: it says so and the camera runs on. The file kelvara
// should read holds a control the camera lacks, so the error it causes shows that it was read;
// a decoy beside the config folder holds two. A relative XDG_CONFIG_HOME is no config folder.
#include "kelvara_process.h"
#include "viewer_picture.h"

#include "support/console_lines.h"
#include "support/image.h"
#include "support/temp_dir.h"
#include "support/timeouts.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace consolelines;
using namespace program;
using namespace testsupport;
namespace fs = std::filesystem;

const std::string probe = "[ofVideoSettings-Test Camera pattern-default]\nzoom=2\n";
const std::string probeRead = storedSettingsError(1);
const std::string decoy = "[ofVideoSettings-Test Camera pattern-default]\nzoom=2\npan=1\n";

// What stands where the preferences file belongs.
enum class File { keyFile, fifo, directory, socket, device };

// What kelvara is started as: its path, a link of another name, or ".." as argv[0].
enum class Start { byPath, throughLink, asDotDot };

struct Reading {
	const char* name;
	File preferences;
	std::string err;
	Start start = Start::byPath;
	// XDG_CONFIG_HOME relative, HOME a folder of the test's with the preferences in .config.
	bool relativeConfigHome = false;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Reading& c, std::ostream* out) { *out << c.name; }

void bindSocket(const fs::path& path) {
	sockaddr_un address{};
	address.sun_family = AF_UNIX;
	if (path.string().size() >= sizeof address.sun_path)
		throw std::runtime_error("socket path too long: " + path.string());
	std::strcpy(address.sun_path, path.c_str());
	const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
	if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
		throw std::runtime_error("cannot bind a socket at " + path.string());
	close(fd);  // the socket file stays
}

void place(File kind, const fs::path& path) {
	fs::create_directories(path.parent_path());
	switch (kind) {
	case File::keyFile: std::ofstream(path) << probe; break;
	case File::fifo:
		if (mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path.string());
		break;
	case File::directory: fs::create_directory(path); break;
	case File::socket: bindSocket(path); break;
	case File::device: fs::create_symlink("/dev/null", path); break;
	}
}

class Settings : public testing::TestWithParam<Reading> {};

TEST_P(Settings, AreReadFromTheApplicationsOwnPreferencesOnly) {
	const Reading& c = GetParam();
	CameraEnvironment environment("pattern", testCameraPlugins);
	const fs::path config = environment.configHome();
	const fs::path home = config.parent_path() / "home";
	if (c.relativeConfigHome) {
		environment.overrides()["XDG_CONFIG_HOME"] = "config";
		environment.overrides()["HOME"] = home.string();
	}
	place(c.preferences, (c.relativeConfigHome ? home / ".config" : config) / "kelvara" / "preferences.ini");
	std::ofstream(config.parent_path() / "preferences.ini") << decoy;
	TempDir links;
	std::vector<std::string> command;
	if (c.start == Start::throughLink) {
		command = {links.path() + "/viewer"};
		fs::create_symlink(KELVARA_PROGRAM, command[0]);
	}
	if (c.start == Start::asDotDot) command = {"bash", "-c", "exec -a .. \"$0\"", KELVARA_PROGRAM};
	auto kelvara = startKelvara(environment, {}, {}, {}, command);
	const WindowId window = windowOf(*kelvara);
	const auto shown = waitForPicture(
	    window, [](const Image& capture) { return mismatch(capture, viewerShowing(frameShown(capture))).empty(); },
	    timeouts::picture);
	EXPECT_TRUE(shown.satisfied) << "the camera runs on: "
	                             << mismatch(shown.last, viewerShowing(frameShown(shown.last)));
	EXPECT_EQ(kelvara->stdoutText(), oneCameraWithSettingsStdout("pattern"));
	EXPECT_EQ(kelvara->stderrText(), c.err);
	EXPECT_EQ(endWithEscape(*kelvara, window), ExitStatus::exited(0));
}

INSTANTIATE_TEST_SUITE_P(
    Preferences, Settings,
    testing::Values(Reading{"KeyFile", File::keyFile, probeRead},
                    // None of these is opened in a way that can block; each is a file that cannot be read.
                    Reading{"NamedPipe", File::fifo, unreadableSettings},
                    Reading{"Directory", File::directory, unreadableSettings},
                    Reading{"Socket", File::socket, unreadableSettings},
                    Reading{"Device", File::device, unreadableSettings},
                    // The folder is the application's name, not the name it was started as.
                    Reading{"StartedThroughALink", File::keyFile, probeRead, Start::throughLink},
                    Reading{"StartedAsDotDot", File::keyFile, probeRead, Start::asDotDot},
                    // Then $HOME/.config applies.
                    Reading{"RelativeConfigHome", File::keyFile, probeRead, Start::byPath, true}),
    [](const testing::TestParamInfo<Reading>& info) { return std::string(info.param.name); });

}  // namespace

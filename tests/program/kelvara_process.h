// kelvara run as a child on the harness's X server, in a GStreamer world the test chooses,
// and the steps every process test takes with it: find its window, end it with Escape.
#pragma once

#include "support/camera_environment.h"
#include "support/child_process.h"
#include "support/windows.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace program {

// Where the test cameras' plugin is, for CameraEnvironment.
inline const std::string testCameraPlugins = TEST_CAMERA_PLUGIN_DIR;

// kelvara with these arguments after its name, in the environment, with these libraries preloaded,
// and with these standard streams closed. The command starts it where one is given, e.g. a link
// to it or a shell that runs it under another name; else its path does.
std::unique_ptr<testsupport::ChildProcess> startKelvara(const testsupport::CameraEnvironment& environment,
                                                        const std::vector<std::string>& arguments = {},
                                                        const std::vector<std::string>& preloads = {},
                                                        const std::vector<int>& closedStreams = {},
                                                        const std::vector<std::string>& command = {});

// Its window, moved to the screen's corner so that every pixel of it can be read.
// Throws if none appears.
testsupport::WindowId windowOf(const testsupport::ChildProcess& kelvara);

// Waits until kelvara has drawn a frame, and so has finished setting up and said all it says then.
void waitForFirstFrame(testsupport::WindowId window);

// Presses Escape; the exit status, or nothing if it still runs after a while.
std::optional<testsupport::ExitStatus> endWithEscape(testsupport::ChildProcess& kelvara, testsupport::WindowId window);

}  // namespace program

// The child's registry is built inside kelvara: an AddressSanitizer build of the test camera
// plugin cannot be loaded by GStreamer's separate scanner helper.
#include "kelvara_process.h"

#include "support/image.h"
#include "support/input.h"
#include "support/sanitized_child.h"
#include "support/timeouts.h"
#include "viewer_picture.h"

#include <stdexcept>

namespace program {

using namespace testsupport;

std::unique_ptr<ChildProcess> startKelvara(const CameraEnvironment& environment,
                                           const std::vector<std::string>& arguments,
                                           const std::vector<std::string>& preloads,
                                           const std::vector<int>& closedStreams,
                                           const std::vector<std::string>& command) {
	EnvOverrides env = environment.overrides();
	env["GST_REGISTRY_FORK"] = "no";
	for (const auto& library : preloads) preload(env, library);
	drawWithoutJit(env);
	std::vector<std::string> argv = command.empty() ? std::vector<std::string>{KELVARA_PROGRAM} : command;
	argv.insert(argv.end(), arguments.begin(), arguments.end());
	return std::make_unique<ChildProcess>(argv, env, closedStreams);
}

WindowId windowOf(const ChildProcess& kelvara) {
	const auto window = findWindow(kelvara.pid(), timeouts::childStart);
	if (!window)
		throw std::runtime_error("kelvara showed no window; stdout:\n" + kelvara.stdoutText() + "stderr:\n" +
		                         kelvara.stderrText());
	moveWindow(*window, 0, 0);
	return *window;
}

void waitForFirstFrame(WindowId window) {
	// The far corner only ever shows the background, which nothing but kelvara's frames paint.
	const auto drawn = waitForPicture(
	    window,
	    [](const Image& capture) { return capture.at(capture.width() - 1, capture.height() - 1) == background; },
	    timeouts::childStart);
	if (!drawn.satisfied) throw std::runtime_error("kelvara drew no frame");
}

std::optional<ExitStatus> endWithEscape(ChildProcess& kelvara, WindowId window) {
	key(window, "Escape");
	return kelvara.waitExit(timeouts::childExit);
}

}  // namespace program

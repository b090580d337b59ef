// The child's registry is built inside kelvara: an AddressSanitizer build of the test camera
// plugin cannot be loaded by GStreamer's separate scanner helper.
#include "kelvara_process.h"

#include "support/image.h"
#include "support/input.h"
#include "viewer_picture.h"

#include <cstdlib>
#include <stdexcept>

namespace program {

using namespace testsupport;

namespace {

constexpr std::chrono::seconds startTimeout(30);

std::string valueIn(const EnvOverrides& env, const std::string& name) {
	if (auto it = env.find(name); it != env.end()) return it->second.value_or("");
	const char* inherited = std::getenv(name.c_str());
	return inherited ? inherited : "";
}

void preload(EnvOverrides& env, const std::string& library) {
	const std::string before = valueIn(env, "LD_PRELOAD");
	env["LD_PRELOAD"] = before.empty() ? library : before + ":" + library;
	// A preload comes before the AddressSanitizer runtime in a sanitizer build.
	env["ASAN_OPTIONS"] = valueIn(env, "ASAN_OPTIONS") + ":verify_asan_link_order=0";
}

#ifdef MESA_SOFTWARE_DRIVER
// With full stacks on every allocation, llvmpipe's JIT deadlocks under AddressSanitizer
// (libgcc's unwinder allocates while holding the lock the JIT's frame registration took).
// So sanitizer children draw with softpipe and no LLVM. The driver is preloaded to stay
// mapped until the leak check, which then still sees what the driver points to.
void useSanitizerFriendlyGl(EnvOverrides& env) {
	env["GALLIUM_DRIVER"] = "softpipe";
	env["DRAW_USE_LLVM"] = "0";
	preload(env, MESA_SOFTWARE_DRIVER);
}
#endif

void moveToCorner(WindowId window) {
	ChildProcess move({XDOTOOL_PROGRAM, "windowmove", "--sync", std::to_string(window), "0", "0"});
	if (move.waitExit(std::chrono::seconds(10)) != ExitStatus::exited(0))
		throw std::runtime_error("xdotool windowmove failed: " + move.stderrText());
}

}  // namespace

std::unique_ptr<ChildProcess> startKelvara(const CameraEnvironment& environment, const std::vector<std::string>& arguments,
                                           const std::vector<std::string>& preloads) {
	EnvOverrides env = environment.overrides();
	env["GST_REGISTRY_FORK"] = "no";
	for (const auto& library : preloads) preload(env, library);
#ifdef MESA_SOFTWARE_DRIVER
	useSanitizerFriendlyGl(env);
#endif
	std::vector<std::string> argv{KELVARA_PROGRAM};
	argv.insert(argv.end(), arguments.begin(), arguments.end());
	return std::make_unique<ChildProcess>(argv, env);
}

WindowId windowOf(const ChildProcess& kelvara) {
	const auto window = findWindow(kelvara.pid(), startTimeout);
	if (!window)
		throw std::runtime_error("kelvara showed no window; stdout:\n" + kelvara.stdoutText() + "stderr:\n" +
		                         kelvara.stderrText());
	moveToCorner(*window);
	return *window;
}

void waitForFirstFrame(WindowId window) {
	// The far corner only ever shows the background, which nothing but kelvara's frames paint.
	const auto drawn = waitForPicture(
		window, [](const Image& capture) { return capture.at(capture.width() - 1, capture.height() - 1) == background; },
		startTimeout);
	if (!drawn.satisfied) throw std::runtime_error("kelvara drew no frame");
}

std::optional<ExitStatus> endWithEscape(ChildProcess& kelvara, WindowId window) {
	key(window, "Escape");
	return kelvara.waitExit(std::chrono::seconds(20));
}

}  // namespace program

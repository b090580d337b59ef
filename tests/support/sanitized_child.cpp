#include "support/sanitized_child.h"

#include <cstdlib>

namespace testsupport {

namespace {

std::string valueIn(const EnvOverrides& env, const std::string& name) {
	if (auto it = env.find(name); it != env.end()) return it->second.value_or("");
	const char* inherited = std::getenv(name.c_str());
	return inherited ? inherited : "";
}

}  // namespace

void preload(EnvOverrides& env, const std::string& library) {
	const std::string before = valueIn(env, "LD_PRELOAD");
	env["LD_PRELOAD"] = before.empty() ? library : before + ":" + library;
	// A preload comes before the AddressSanitizer runtime in a sanitizer build.
	env["ASAN_OPTIONS"] = valueIn(env, "ASAN_OPTIONS") + ":verify_asan_link_order=0";
}

void drawWithoutJit([[maybe_unused]] EnvOverrides& env) {
#ifdef MESA_SOFTWARE_DRIVER
	env["GALLIUM_DRIVER"] = "softpipe";
	env["DRAW_USE_LLVM"] = "0";
	preload(env, MESA_SOFTWARE_DRIVER);
#endif
}

}  // namespace testsupport

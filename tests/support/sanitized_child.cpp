#include "support/sanitized_child.h"

#include <cstdlib>
#include <dlfcn.h>

namespace testsupport {

namespace {

// Adds to a colon-separated list: after what the overrides give it, or else what the child inherits.
void appendToList(EnvOverrides& env, const std::string& name, const std::string& item) {
	std::string list;
	if (auto it = env.find(name); it != env.end())
		list = it->second.value_or("");
	else if (const char* inherited = std::getenv(name.c_str()))
		list = inherited;
	env[name] = list.empty() ? item : list + ":" + item;
}

}  // namespace

void appendSanitizerOption(EnvOverrides& env, const std::string& variable, const std::string& option) {
	appendToList(env, variable, option);
}

void preload(EnvOverrides& env, const std::string& library) {
	appendToList(env, "LD_PRELOAD", library);
	// A preload comes before the AddressSanitizer runtime in a sanitizer build.
	appendSanitizerOption(env, "ASAN_OPTIONS", "verify_asan_link_order=0");
}

void drawWithoutJit([[maybe_unused]] EnvOverrides& env) {
#ifdef MESA_SOFTWARE_DRIVER
	env["GALLIUM_DRIVER"] = "softpipe";
	env["DRAW_USE_LLVM"] = "0";
	preload(env, MESA_SOFTWARE_DRIVER);
#endif
}

void drawWithoutJitInThisProcess() {
#ifdef MESA_SOFTWARE_DRIVER
	setenv("GALLIUM_DRIVER", "softpipe", 1);
	setenv("DRAW_USE_LLVM", "0", 1);
	dlopen(MESA_SOFTWARE_DRIVER, RTLD_NOW | RTLD_NODELETE);
#endif
}

}  // namespace testsupport

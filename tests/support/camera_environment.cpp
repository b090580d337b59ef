// Plugins are linked into a private folder rather than listed by path, so a child cannot
// pick up a camera or a plugin the test did not choose from the system's full set.
#include "camera_environment.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace testsupport {

namespace fs = std::filesystem;

std::vector<std::string> CameraEnvironment::defaultPlugins() {
	return {"coreelements", "app", "videoconvertscale", "jpeg"};
}

CameraEnvironment::CameraEnvironment(const std::string& cameras, const std::optional<std::string>& cameraPluginDir,
                                     const std::vector<std::string>& plugins) {
	const fs::path root = dir_.path();
	const fs::path pluginDir = root / "plugins";
	fs::create_directory(pluginDir);
	fs::create_directory(root / "registry");
	for (const char* folder : {"config", "home", "cache", "data", "state"}) fs::create_directory(root / folder);
	for (const auto& name : plugins) {
		const fs::path plugin = fs::path(GST_SYSTEM_PLUGIN_DIR) / ("libgst" + name + ".so");
		if (!fs::exists(plugin)) throw std::runtime_error("no GStreamer plugin " + plugin.string());
		fs::create_symlink(plugin, pluginDir / plugin.filename());
	}
	std::string searchPath = pluginDir.string();
	if (cameraPluginDir) searchPath += ":" + *cameraPluginDir;

	configHome_ = (root / "config").string();
	overrides_ = {
	    {"GST_PLUGIN_SYSTEM_PATH_1_0", searchPath},
	    {"GST_PLUGIN_PATH", std::nullopt},
	    {"GST_PLUGIN_PATH_1_0", std::nullopt},
	    {"GST_REGISTRY_1_0", (root / "registry" / "registry.bin").string()},
	    {"TEST_CAMERAS", cameras},
	    {"XDG_CONFIG_HOME", configHome_},
	    // Mesa's shader cache and anything else that writes below the home stay in here.
	    {"HOME", (root / "home").string()},
	    {"XDG_CACHE_HOME", (root / "cache").string()},
	    {"XDG_DATA_HOME", (root / "data").string()},
	    {"XDG_STATE_HOME", (root / "state").string()},
	};
}

void CameraEnvironment::applyToThisProcess() const {
	for (const auto& [name, value] : overrides_) {
		if (value)
			setenv(name.c_str(), value->c_str(), 1);
		else
			unsetenv(name.c_str());
	}
}

}  // namespace testsupport

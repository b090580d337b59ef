// Plugins are linked into a private folder rather than listed by path, so a child cannot
// pick up a camera or a plugin the test did not choose from the system's full set.
#include "camera_environment.h"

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
	fs::create_directory(root / "config");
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
	};
}

}  // namespace testsupport

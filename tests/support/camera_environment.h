// The world a child process sees: only the chosen system GStreamer plugins (plus the test
// cameras, if given), a registry, a home and XDG folders of its own, and the camera list.
#pragma once

#include "child_process.h"
#include "temp_dir.h"

#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class CameraEnvironment {
public:
	static std::vector<std::string> defaultPlugins();  // coreelements, app, videoconvertscale, jpeg

	// cameras goes to TEST_CAMERAS as it is; cameraPluginDir is the folder holding the test camera
	// plugin. plugins are system plugin names without "libgst" and ".so". Throws if one is missing.
	explicit CameraEnvironment(const std::string& cameras,
	                           const std::optional<std::string>& cameraPluginDir = std::nullopt,
	                           const std::vector<std::string>& plugins = defaultPlugins());

	const EnvOverrides& overrides() const { return overrides_; }
	EnvOverrides& overrides() { return overrides_; }               // for a test that changes more of the child's world
	const std::string& configHome() const { return configHome_; }  // XDG_CONFIG_HOME, empty

	// Sets the overrides in this process's own environment, for what it starts in itself
	// (GStreamer, GL) and for every child it starts later.
	void applyToThisProcess() const;

private:
	TempDir dir_;
	std::string configHome_;
	EnvOverrides overrides_;
};

}  // namespace testsupport

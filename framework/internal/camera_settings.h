// Stored camera settings, read from the application's preferences: a key file in the
// user's configuration folder, <config>/KELVARA_APP_NAME/preferences.ini, never written.
// <config> is XDG_CONFIG_HOME when that is an absolute path, else ~/.config.
// A group named after the camera holds its controls, one "name=value" each.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct StoredCameraSettings {
	enum Status { none, found, unreadable };
	Status status = none;
	std::vector<std::pair<std::string, std::string>> controls;
};

StoredCameraSettings loadStoredCameraSettings(const std::string& key);

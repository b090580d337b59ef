#include "live_window.h"

#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "support/camera_environment.h"
#include "support/sanitized_child.h"
#include "support/x_server.h"
#include "test_camera.h"

#include <gst/gst.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Only a few system plugins, so no camera of the machine shows up; the tests' cameras are
// registered in this process. Its folder goes away with the process.
const testsupport::CameraEnvironment& environment() {
	static const testsupport::CameraEnvironment cameras("");
	return cameras;
}

}  // namespace

void openLiveWindow() {
	static bool open = false;
	if (open) return;
	open = true;
	setenv("DISPLAY", testsupport::XServer::shared().displayName().c_str(), 1);
	// Before GStreamer and GLib first read them; GLib keeps the config folder it finds.
	environment().applyToThisProcess();
	testsupport::drawWithoutJitInThisProcess();
	static ofAppGlutWindow window;
	ofSetupOpenGL(&window, 1024, 768, 0);
	gst_init(nullptr, nullptr);
	test_camera_register();
}

std::string preferencesPath() {
	return (std::filesystem::path(environment().configHome()) / KELVARA_APP_NAME / "preferences.ini").string();
}

void writePreferences(const std::string& text) {
	std::filesystem::create_directories(std::filesystem::path(preferencesPath()).parent_path());
	std::ofstream(preferencesPath()) << text;
}

void removePreferences() { std::filesystem::remove(preferencesPath()); }

std::vector<unsigned char> readTexture(const ofTexture& texture) {
	std::vector<unsigned char> texels(size_t(texture.getWidth() * texture.getHeight() * 3));
	glBindTexture(GL_TEXTURE_2D, texture.getTextureId());
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
	glBindTexture(GL_TEXTURE_2D, 0);
	return texels;
}

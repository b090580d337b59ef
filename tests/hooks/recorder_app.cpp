// A test application on the framework that says on standard output, one line each, which
// of its hooks the framework called and with what, so process tests can check the routes
// of events, the exit order and the camera's life from outside.
//
// Environment:
//   RECORDER_HOLD_SETUP=1  setup waits for a line on standard input before it returns, so a
//                          test can queue window events before the event loop starts.
//   RECORDER_CAMERA=1      opens the camera like the viewer: a grabber with a texture.
// Keys with a test meaning: 'd' reports a drop of two files at (100, 100), 'e' one of none.
#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofBaseApp.h"
#include "ofTexture.h"
#include "ofVideoGrabber.h"
#include "test_camera.h"

#include <gst/gst.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

void say(const char* format, ...) __attribute__((format(printf, 1, 2)));
void say(const char* format, ...) {
	va_list args;
	va_start(args, format);
	std::vprintf(format, args);
	va_end(args);
	std::putchar('\n');
	std::fflush(stdout);
}

bool envFlag(const char* name) {
	const char* value = std::getenv(name);
	return value && std::string(value) == "1";
}

// Says, when it is destroyed, how many cameras had been closed by then, so that its place
// among the members shows when the camera closes. (The GL context is gone by then:
// freeglut's own exit handler destroys it before the application is deleted, so whether
// a texture was deleted cannot be asked here; the in-process tests check that.)
struct Witness {
	const char* what;
	~Witness() { say("%s: test cameras closed %d", what, test_camera_close_count()); }
};

class RecorderApp : public ofBaseApp {
public:
	~RecorderApp() override { say("destructor"); }

	void setup() override {
		say("working directory %s", std::filesystem::current_path().c_str());
		say("setup");
		if (envFlag("RECORDER_HOLD_SETUP")) {
			std::string line;
			std::getline(std::cin, line);
		}
		if (envFlag("RECORDER_CAMERA")) {
			// The tests' cameras live in this process, so their open and close counts can be read.
			if (gst_init_check(nullptr, nullptr, nullptr)) test_camera_register();
			bool opened = grabber.initGrabber(320, 240, true);
			texture.allocate(320, 240, GL_RGB);
			say("camera %s", opened ? "opened" : "not opened");
		}
	}

	void update() override {
		++updates;
		if (updates == 1) say("update 1");
		grabber.grabFrame();
		if (grabber.isFrameNew() && !frameSeen) {
			frameSeen = true;
			say("new frame");
		}
	}

	void draw() override {
		++draws;
		if (draws == 1) say("draw 1");
		grabber.draw(10, 10);
	}

	void exit() override { say("exit"); }

	void windowResized(int w, int h) override {
		say("windowResized %d %d, size %d %d", w, h, ofGetWidth(), ofGetHeight());
	}

	void keyPressed(int key) override {
		say("keyPressed %d", key);
		static char first[] = "first file.txt", second[] = "second.png";
		static char* names[] = {first, second};
		if (key == 'd') ofAppGlutWindow::dragEvent(names, 2, 100, 100);
		if (key == 'e') ofAppGlutWindow::dragEvent(nullptr, 0, 100, 100);
	}
	void keyReleased(int key) override { say("keyReleased %d", key); }

	void mouseMoved(int x, int y) override { say("mouseMoved %d %d, last %d %d", x, y, mouseX, mouseY); }
	void mouseDragged(int x, int y, int button) override {
		say("mouseDragged %d %d %d, last %d %d", x, y, button, mouseX, mouseY);
	}
	void mousePressed(int x, int y, int button) override {
		say("mousePressed %d %d %d, last %d %d", x, y, button, mouseX, mouseY);
	}
	void mouseReleased() override { say("mouseReleased"); }
	void mouseReleased(int x, int y, int button) override {
		say("mouseReleased %d %d %d, last %d %d", x, y, button, mouseX, mouseY);
	}

	void dragEvent(ofDragInfo info) override {
		std::string names;
		for (const std::string& name : info.files) names += " [" + name + "]";
		say("dragEvent %zu%s at %g %g %g", info.files.size(), names.c_str(), info.position.x, info.position.y,
		    info.position.z);
	}

private:
	// Destroyed last, after the grabber has closed the camera.
	Witness afterGrabber{"after grabber"};
	ofVideoGrabber grabber;
	// Destroyed after the texture and before the grabber.
	Witness afterTexture{"after texture"};
	ofTexture texture;
	int updates = 0, draws = 0;
	bool frameSeen = false;
};

}  // namespace

int main() {
	ofAppGlutWindow window;
	ofSetupOpenGL(&window, 1024, 768, 0);
	ofRunApp(new RecorderApp);
	return 0;
}

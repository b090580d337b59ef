#include "ofAppRunner.h"

#include "ofEvents.h"
#include "ofGLRenderer.h"
#include "ofLog.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <unistd.h>

std::shared_ptr<ofBaseApp> OFSAptr;

namespace {

ofAppBaseWindow* window = nullptr;

void setWorkingDirectoryToExecutableFolder() {
	char path[PATH_MAX];
	ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
	if (length <= 0) return;
	std::string folder(path, size_t(length));
	folder.erase(folder.find_last_of('/') + 1);
	if (chdir(folder.c_str()) != 0) ofLog(OF_LOG_ERROR, "could not change to the folder %s", folder.c_str());
}

// Started with a standard stream closed, the next file opened (the X connection first)
// would take its number and the console lines would go into it; they go nowhere instead.
void openStandardStreams() {
	for (int fd = 0; fd <= 2; ++fd) {
		if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
		const int null = open("/dev/null", O_RDWR);
		if (null >= 0 && null != fd) {
			dup2(null, fd);
			close(null);
		}
	}
}

}  // namespace

void ofSetupOpenGL(ofAppBaseWindow* appWindow, int width, int height, int screenMode) {
	openStandardStreams();
	window = appWindow;
	window->setupOpenGL(width, height, screenMode);
	ofGetGLRenderer().setupGraphicDefaults();
}

void ofRunApp(ofBaseApp* app) {
	OFSAptr = std::shared_ptr<ofBaseApp>(app);
	app->mouseX = 0;
	app->mouseY = 0;
	setWorkingDirectoryToExecutableFolder();
	std::atexit(ofExitCallback);
	window->initializeWindow(app);
	std::srand(unsigned(std::time(nullptr)));
	window->runAppViaInfiniteLoop(app);
}

int ofGetWidth() { return window->getWidth(); }
int ofGetHeight() { return window->getHeight(); }

void ofNotifyExit() {
	if (OFSAptr) OFSAptr->exit();
	ofEventArgs args;
	ofEvents().exit.notify(args);
}

void ofExitCallback() {
	// No sound is ever started and no image library is loaded, so the exit routine only
	// tells the application and the exit event. GStreamer stays up: the camera is closed
	// later, when the owner deletes the application.
	ofNotifyExit();
}

// Start-up and the run of the application: the window, the shared owner of the
// application object, and the exit routine that runs before that owner lets go.
#pragma once

#include "ofAppBaseWindow.h"
#include "ofBaseApp.h"

#include <memory>

void ofSetupOpenGL(ofAppBaseWindow* window, int width, int height, int screenMode);
// Takes ownership of the application and runs it; does not return while the program runs.
void ofRunApp(ofBaseApp* app);

int ofGetWidth();
int ofGetHeight();

// The process-wide owner of the application object. It is made before main runs, so
// its destructor runs after the exit routine, which is registered later.
extern std::shared_ptr<ofBaseApp> OFSAptr;

// The exit routine, registered with atexit by ofRunApp.
void ofExitCallback();
// The exit routine's last step: the application's exit hook, then the exit event.
void ofNotifyExit();

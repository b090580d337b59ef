// The window over freeglut: creates it, routes GLUT's callbacks to the application's
// hooks and the framework's events, and runs GLUT's event loop.
#pragma once

#include "ofAppBaseWindow.h"

class ofAppGlutWindow : public ofAppBaseWindow {
public:
	void setupOpenGL(int width, int height, int screenMode) override;
	void initializeWindow(ofBaseApp* app) override;
	void runAppViaInfiniteLoop(ofBaseApp* app) override;

	int getWidth() override;
	int getHeight() override;

	// The file-drop handler. freeglut reports no drops, so nothing calls it from GLUT here;
	// the handler stands ready for a window layer that does.
	static void dragEvent(char** names, int howManyFiles, int dragX, int dragY);
};

// The window over freeglut: creates it with its OpenGL context and loads the GL entry points,
// routes GLUT's callbacks to the application's hooks and the framework's events, and runs
// GLUT's event loop. Only this file and its source know the window system.
//
// Supported: one double-buffered RGBA window with alpha and depth and an empty title; keys
// (characters, and special keys with bit 8 set), mouse buttons, moves and drags, resizes.
// Not supported: file drops (freeglut reports none: dragEvent is the handler that a window
// system reporting them would call); screen modes 1 (full screen) and 2 (game mode), which
// give a plain window like mode 0; a handler for closing the window (GLUT's own applies).
#pragma once

#include "ofAppBaseWindow.h"

class ofAppGlutWindow : public ofAppBaseWindow {
public:
	void setupOpenGL(int width, int height, int screenMode) override;
	void initializeWindow(ofBaseApp* app) override;
	void runAppViaInfiniteLoop(ofBaseApp* app) override;

	int getWidth() override { return width; }
	int getHeight() override { return height; }

	// The file-drop handler, with the drop's y as the window system gives it, from the top.
	static void dragEvent(char** names, int howManyFiles, int dragX, int dragY);

private:
	// GLUT's callbacks take no user data; they reach the window that was set up through it.
	friend struct GlutCallbacks;

	ofBaseApp* app = nullptr;
	int width = 0, height = 0;                // as the last reshape reported it
	int createdWidth = 0, createdHeight = 0;  // what the window really got when it was made
	bool firstFrameShown = false;             // mouse events are dropped until then
	int buttonInUse = 0;                      // the last button pressed or released, which a drag carries
};

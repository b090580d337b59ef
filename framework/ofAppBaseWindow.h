// What the framework needs of a window: an OpenGL context, callbacks and an event loop.
#pragma once

class ofBaseApp;

class ofAppBaseWindow {
public:
	virtual ~ofAppBaseWindow() = default;

	// Creates the window and makes its OpenGL context current.
	virtual void setupOpenGL(int width, int height, int screenMode) = 0;
	// Routes the window's events to the application's hooks.
	virtual void initializeWindow(ofBaseApp* app) = 0;
	// Calls setup and update once, then runs the event loop; does not return while the program runs.
	virtual void runAppViaInfiniteLoop(ofBaseApp* app) = 0;

	virtual int getWidth() = 0;
	virtual int getHeight() = 0;
};

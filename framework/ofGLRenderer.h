// The framework's drawing state and the screen that every redraw starts from:
// one unit per pixel at z = 0, origin at the window's top-left corner, y downwards.
#pragma once

class ofGLRenderer {
public:
	// Drawing colour white, background grey (200, 200, 200, 255).
	void setupGraphicDefaults();
	// Viewport over the whole window, cleared to the background, window coordinates set up.
	void startRender(int width, int height);

private:
	float background[4] = {200 / 255.f, 200 / 255.f, 200 / 255.f, 1.f};
};

ofGLRenderer& ofGetGLRenderer();

// The application: captures the camera at 320 x 240 and shows each frame beside its negative.
#pragma once

#include "ofBaseApp.h"
#include "ofTexture.h"
#include "ofVideoGrabber.h"

class testApp : public ofBaseApp {
public:
	~testApp() override;

	void setup() override;
	void update() override;
	void draw() override;

	void windowResized(int w, int h) override;

	void keyPressed(int key) override;
	void keyReleased(int key) override;
	void mouseMoved(int x, int y) override;
	void mouseDragged(int x, int y, int button) override;
	void mousePressed(int x, int y, int button) override;
	void mouseReleased(int x, int y, int button) override;

	void dragEvent(ofDragInfo dragInfo) override;
	void gotMessage(ofMessage msg) override;

	ofVideoGrabber grabber;
	// Borrowed from the grabber, which owns the buffer, so the destructor leaves it alone; null
	// until the first new frame.
	unsigned char* cameraPixels = nullptr;
	ofTexture negativeTexture;
	// Owned here: allocated in setup and freed by the destructor, where null is harmless if setup
	// never ran.
	unsigned char* negativePixels = nullptr;
	int captureWidth = 0;
	int captureHeight = 0;
};

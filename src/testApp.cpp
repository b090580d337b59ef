/*
 * Polls the camera on each update, inverts a new frame into its own buffer and uploads that, while
 * drawing only shows the textures; setup must run first, as it allocates both.
 */
#include "testApp.h"

#include "negative.h"

testApp::~testApp() { delete[] negativePixels; }

void testApp::setup() {
	captureWidth = 320;
	captureHeight = 240;
	grabber.initGrabber(captureWidth, captureHeight, true);
	negativeTexture.allocate(captureWidth, captureHeight, GL_RGB);
	negativePixels = new unsigned char[captureWidth * captureHeight * 3];
}

void testApp::update() {
	grabber.grabFrame();
	// Without a new frame the negative texture keeps its last picture.
	if (!grabber.isFrameNew()) return;
	cameraPixels = grabber.getPixels();
	writeNegative(cameraPixels, negativePixels, captureWidth * captureHeight * 3);
	negativeTexture.loadData(negativePixels, captureWidth, captureHeight, GL_RGB);
}

void testApp::draw() {
	grabber.draw(10, 10);
	// The negative starts at 320 + 20 = 340, ten pixels past the picture's right edge at 330.
	negativeTexture.draw(captureWidth + 20, 10);
}

void testApp::windowResized(int, int) {}

void testApp::keyPressed(int) {}
void testApp::keyReleased(int) {}
void testApp::mouseMoved(int, int) {}
void testApp::mouseDragged(int, int, int) {}
void testApp::mousePressed(int, int, int) {}
void testApp::mouseReleased(int, int, int) {}

void testApp::dragEvent(ofDragInfo) {}
void testApp::gotMessage(ofMessage) {}

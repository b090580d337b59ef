/*
 * Forwards polls and pixel access to the camera object and copies each new frame into the texture;
 * until set-up there is no camera, so polls do nothing.
 */
#include "ofVideoGrabber.h"

#include "internal/gst_camera.h"

// Defined here, where GstCamera is complete, as the unique_ptr needs the whole type to delete it.
ofVideoGrabber::ofVideoGrabber() = default;
ofVideoGrabber::~ofVideoGrabber() = default;

bool ofVideoGrabber::initGrabber(int w, int h, bool setUseTexture) {
	GstCamera::startMediaLibrary();
	camera = std::make_unique<GstCamera>();
	const bool opened = camera->initGrabber(w, h);
	useTexture = opened && setUseTexture;
	if (useTexture) tex.allocate(w, h, GL_RGB);
	return opened;
}

void ofVideoGrabber::grabFrame() { update(); }

void ofVideoGrabber::update() {
	if (!camera) return;
	camera->update();
	if (camera->isFrameNew() && useTexture)
		tex.loadData(camera->getPixels(), camera->getWidth(), camera->getHeight(), GL_RGB);
}

bool ofVideoGrabber::isFrameNew() const { return camera && camera->isFrameNew(); }

unsigned char* ofVideoGrabber::getPixels() { return camera ? camera->getPixels() : nullptr; }

ofTexture& ofVideoGrabber::getTextureReference() { return tex; }

void ofVideoGrabber::draw(float x, float y) { tex.draw(x, y); }

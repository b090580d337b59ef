#include "ofVideoGrabber.h"

#include "internal/gst_camera.h"
#include "ofLog.h"

ofVideoGrabber::ofVideoGrabber() = default;
ofVideoGrabber::~ofVideoGrabber() = default;

bool ofVideoGrabber::initGrabber(int w, int h, bool setUseTexture) {
	GstCamera::startMediaLibrary();
	grabber = std::make_unique<GstCamera>();
	// The back end gives RGB only; choosing another pixel format is not offered.
	ofLog(OF_LOG_WARNING, "ofBaseVideoGrabber::setPixelFormat not implemented");
	width = w;
	height = h;
	bool opened = grabber->initGrabber(w, h);
	if (opened && setUseTexture) tex.allocate(w, h, GL_RGB);
	return opened;
}

void ofVideoGrabber::grabFrame() { update(); }

void ofVideoGrabber::update() {
	if (!grabber) return;
	grabber->update();
	if (grabber->isFrameNew() && tex.getTextureId() != 0) tex.loadData(grabber->getPixels(), width, height, GL_RGB);
}

bool ofVideoGrabber::isFrameNew() const { return grabber && grabber->isFrameNew(); }

unsigned char* ofVideoGrabber::getPixels() { return grabber ? grabber->getPixels() : nullptr; }

ofTexture& ofVideoGrabber::getTextureReference() { return tex; }

void ofVideoGrabber::draw(float x, float y) { tex.draw(x, y); }

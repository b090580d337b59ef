// The camera grabber: opens a camera through its back end, keeps the newest frame in
// a pixel buffer of its own and, when asked, a texture of it to draw.
#pragma once

#include "ofTexture.h"

#include <memory>

class GstCamera;

class ofVideoGrabber {
public:
	ofVideoGrabber();
	ofVideoGrabber(const ofVideoGrabber&) = delete;
	ofVideoGrabber& operator=(const ofVideoGrabber&) = delete;
	~ofVideoGrabber();

	// True when a camera opened and its capture started.
	bool initGrabber(int width, int height, bool setUseTexture);
	// Polls the camera; a new frame refills the pixel buffer and the texture before it returns.
	void grabFrame();
	void update();
	// Whether the last poll found a frame completed since the one before.
	bool isFrameNew() const;
	// RGB rows, first at the top; the same address for the grabber's life, null before set-up.
	unsigned char* getPixels();
	ofTexture& getTextureReference();
	void draw(float x, float y);

private:
	// The texture is declared first so that the camera closes before it goes.
	ofTexture tex;
	std::unique_ptr<GstCamera> camera;
	bool useTexture = false;  // asked for, and the camera opened
};

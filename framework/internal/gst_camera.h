// The camera back end on GStreamer: lists the video sources, opens the first input that
// plays, and hands over the newest frame as 8-bit RGB at exactly the requested size.
#pragma once

#include <gst/gst.h>

#include <string>
#include <vector>

class GstCamera {
public:
	GstCamera() = default;
	GstCamera(const GstCamera&) = delete;
	GstCamera& operator=(const GstCamera&) = delete;
	~GstCamera();

	// Starts GStreamer on first use; if it cannot start, the process ends here with status 1.
	static void startMediaLibrary();

	// True when a camera opened and its capture started.
	bool initGrabber(int width, int height);
	// Takes the newest frame since the previous poll, without waiting.
	void update();
	bool isFrameNew() const { return frameIsNew; }
	// Null until initGrabber got as far as setting up the picture.
	unsigned char* getPixels() { return pixels.empty() ? nullptr : pixels.data(); }

private:
	struct CaptureInput;
	bool openInput(const CaptureInput& input);
	void applyStoredSettings(GstElement* source, const std::string& key);
	void stopOnBusTrouble();
	void closePipeline();

	GstElement* pipeline = nullptr;
	GstElement* sink = nullptr;
	int width = 0, height = 0;
	std::vector<unsigned char> pixels;
	bool frameIsNew = false;
};

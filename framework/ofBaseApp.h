// The application's base class: the hooks the framework calls, each doing nothing
// by default. The order of the virtual operations is the order of their slots.
#pragma once

#include <string>
#include <vector>

struct ofPoint {
	float x = 0, y = 0, z = 0;
};

// Files dropped onto the window, in the window layer's order, and where they landed.
struct ofDragInfo {
	std::vector<std::string> files;
	ofPoint position;
};

struct ofMessage {
	std::string message;
};

class ofBaseSoundInput {
public:
	virtual ~ofBaseSoundInput() = default;
	virtual void audioIn(float* input, int bufferSize, int nChannels, int deviceID, unsigned long long tickCount);
	virtual void audioIn(float* input, int bufferSize, int nChannels);
	virtual void audioReceived(float*, int, int) {}
};

class ofBaseSoundOutput {
public:
	virtual ~ofBaseSoundOutput() = default;
	virtual void audioOut(float* output, int bufferSize, int nChannels, int deviceID, unsigned long long tickCount);
	virtual void audioOut(float* output, int bufferSize, int nChannels);
	virtual void audioRequested(float*, int, int) {}
};

class ofBaseApp : public ofBaseSoundInput, public ofBaseSoundOutput {
public:
	~ofBaseApp() override = default;

	virtual void setup() {}
	virtual void update() {}
	virtual void draw() {}
	virtual void exit() {}

	virtual void windowResized(int, int) {}

	virtual void keyPressed(int) {}
	virtual void keyReleased(int) {}

	virtual void mouseMoved(int, int) {}
	virtual void mouseDragged(int, int, int) {}
	virtual void mousePressed(int, int, int) {}
	virtual void mouseReleased() {}
	virtual void mouseReleased(int, int, int) {}

	virtual void dragEvent(ofDragInfo) {}
	virtual void gotMessage(ofMessage) {}

	// The last mouse position the framework passed on, written after each mouse hook.
	int mouseX = 0;
	int mouseY = 0;
};

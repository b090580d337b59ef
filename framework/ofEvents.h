// The framework's own events, raised after the matching application hook.
// Nothing in the program listens to them yet; they are where a listener would go.
#pragma once

#include "ofBaseApp.h"

#include <functional>
#include <vector>

template <typename Args>
class ofEvent {
public:
	void add(std::function<void(Args&)> listener) { listeners.push_back(std::move(listener)); }
	void notify(Args& args) {
		for (auto& listener : listeners) listener(args);
	}

private:
	std::vector<std::function<void(Args&)>> listeners;
};

struct ofKeyEventArgs {
	int key;
};

struct ofMouseEventArgs {
	int x, y, button;
};

struct ofResizeEventArgs {
	int width, height;
};

struct ofEventArgs {};

struct ofCoreEvents {
	ofEvent<ofKeyEventArgs> keyPressed;
	ofEvent<ofKeyEventArgs> keyReleased;
	ofEvent<ofMouseEventArgs> mouseMoved;
	ofEvent<ofMouseEventArgs> mouseDragged;
	ofEvent<ofMouseEventArgs> mousePressed;
	ofEvent<ofMouseEventArgs> mouseReleased;
	ofEvent<ofResizeEventArgs> windowResized;
	ofEvent<ofDragInfo> fileDragEvent;
	ofEvent<ofMessage> messageEvent;
	ofEvent<ofEventArgs> exit;
};

ofCoreEvents& ofEvents();

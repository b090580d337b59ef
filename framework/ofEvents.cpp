#include "ofEvents.h"

#include "ofAppRunner.h"

ofCoreEvents& ofEvents() {
	// Never destroyed: the exit event may be raised while static objects are going away.
	static ofCoreEvents* events = new ofCoreEvents;
	return *events;
}

void ofNotifyExit() {
	if (OFSAptr) OFSAptr->exit();
	ofEventArgs args;
	ofEvents().exit.notify(args);
}

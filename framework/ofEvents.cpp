#include "ofEvents.h"

ofCoreEvents& ofEvents() {
	// Never destroyed: the exit event may be raised while static objects are going away.
	static ofCoreEvents* events = new ofCoreEvents;
	return *events;
}

// Kelvara: the live camera picture beside its photographic negative.
#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "testApp.h"

int main() {
	ofAppGlutWindow window;
	ofSetupOpenGL(&window, 1024, 768, 0);
	ofRunApp(new testApp);
	return 0;
}

// Every test binary starts here. Before any test runs, the binary and every child it starts get
// a home, XDG folders, a GStreamer registry and a plugin set of their own: no test then depends
// on what else the machine has installed, and none reads or writes the user's files.
#include "camera_environment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
	static const testsupport::CameraEnvironment isolated("");
	isolated.applyToThisProcess();
	testing::InitGoogleTest(&argc, argv);
	return RUN_ALL_TESTS();
}

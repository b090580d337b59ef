// The application object on its own: its construction, its virtual destructor and the
// default forwarding of the sound hooks. No window is needed for any of this.
#include "testApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(AppObject, ConstructionOpensNothingAndPrintsNothing) {
	// Both streams are captured before the object exists and read after its scope ends, so output
	// from the constructor or the destructor fails the test.
	testing::internal::CaptureStdout();
	testing::internal::CaptureStderr();
	{
		testApp app;
		EXPECT_EQ(app.mouseX, 0);
		EXPECT_EQ(app.mouseY, 0);
		// OpenGL never gives the name 0 to a generated texture, so 0 means none was made.
		EXPECT_EQ(app.negativeTexture.getTextureId(), 0u);
		EXPECT_EQ(app.grabber.getTextureReference().getTextureId(), 0u);
		EXPECT_EQ(app.grabber.getPixels(), nullptr);
		EXPECT_FALSE(app.grabber.isFrameNew());
	}
	// Destroyed before setup: there was nothing to release, and nothing is said.
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Kept outside the object, because it is read after the object is gone.
int destructorRuns = 0;

struct CountedApp : testApp {
	~CountedApp() override { ++destructorRuns; }
};

TEST(AppObject, DeletingThroughAnyBaseRunsTheWholeDestructorOnce) {
	using Deleter = void (*)(CountedApp*);
	// Each deleter converts the pointer to its base itself, since a base's part may lie at another
	// address within the object. Only a virtual destructor in that base makes the delete reach
	// ~CountedApp.
	const std::vector<std::pair<std::string, Deleter>> ways = {
	    {"testApp", [](CountedApp* app) { delete static_cast<testApp*>(app); }},
	    {"ofBaseApp", [](CountedApp* app) { delete static_cast<ofBaseApp*>(app); }},
	    {"ofBaseSoundInput", [](CountedApp* app) { delete static_cast<ofBaseSoundInput*>(app); }},
	    {"ofBaseSoundOutput", [](CountedApp* app) { delete static_cast<ofBaseSoundOutput*>(app); }},
	};
	for (const auto& [base, deleteThrough] : ways) {
		SCOPED_TRACE(base);
		// Without the reset the second way would read 2.
		destructorRuns = 0;
		deleteThrough(new CountedApp);
		EXPECT_EQ(destructorRuns, 1);
	}
}

// Records where each sound call ends up.
struct SoundRecorder : ofBaseApp {
	bool overrideThreeArgumentForms = false;
	std::vector<std::string> calls;
	// Kept to compare addresses; it is neither owned nor read through.
	float* lastBuffer = nullptr;
	int lastSize = 0, lastChannels = 0;

	void record(const char* name, float* buffer, int size, int channels) {
		calls.push_back(name);
		lastBuffer = buffer;
		lastSize = size;
		lastChannels = channels;
	}
	void audioIn(float* b, int s, int c) override {
		// The fallback names ofBaseApp explicitly to switch off virtual dispatch; a plain call
		// would come back here without end.
		if (overrideThreeArgumentForms)
			record("audioIn3", b, s, c);
		else
			ofBaseApp::audioIn(b, s, c);
	}
	void audioReceived(float* b, int s, int c) override { record("audioReceived", b, s, c); }
	void audioOut(float* b, int s, int c) override {
		if (overrideThreeArgumentForms)
			record("audioOut3", b, s, c);
		else
			ofBaseApp::audioOut(b, s, c);
	}
	void audioRequested(float* b, int s, int c) override { record("audioRequested", b, s, c); }
	using ofBaseApp::audioIn;
	using ofBaseApp::audioOut;
};

struct ForwardingCase {
	const char* call;
	bool overrideThreeArgumentForms;
	// The name given to record, so "audioIn3" stands for the three-argument audioIn.
	const char* reaches;
};

class SoundForwarding : public testing::TestWithParam<ForwardingCase> {};

TEST_P(SoundForwarding, FiveArgumentFormReachesTheNextHookWithTheFirstThreeArguments) {
	const ForwardingCase& c = GetParam();
	SoundRecorder app;
	app.overrideThreeArgumentForms = c.overrideThreeArgumentForms;
	// Far smaller than the 256 by 2 announced below, which works because SoundRecorder stores the
	// pointer and reads no samples. A hook that did would run past the end.
	float buffer[4] = {};
	ofBaseApp& base = app;
	if (std::string(c.call) == "audioIn")
		base.audioIn(buffer, 256, 2, 7, 1234567890123ull);
	else
		base.audioOut(buffer, 256, 2, 7, 1234567890123ull);
	// Comparing the whole list also rules out a second hook: with the override on, audioIn records
	// "audioIn3" and does not go on to audioReceived. A mismatch stops here, before the last
	// values are looked at.
	ASSERT_EQ(app.calls, std::vector<std::string>{c.reaches});
	EXPECT_EQ(app.lastBuffer, buffer);
	EXPECT_EQ(app.lastSize, 256);
	EXPECT_EQ(app.lastChannels, 2);
}

INSTANTIATE_TEST_SUITE_P(Chains, SoundForwarding,
                         testing::Values(ForwardingCase{"audioIn", true, "audioIn3"},
                                         ForwardingCase{"audioIn", false, "audioReceived"},
                                         ForwardingCase{"audioOut", true, "audioOut3"},
                                         ForwardingCase{"audioOut", false, "audioRequested"}),
                         [](const testing::TestParamInfo<ForwardingCase>& info) {
	                         // Gives names such as audioInToaudioIn3; they must be unique within
	                         // the suite.
	                         return std::string(info.param.call) + "To" + info.param.reaches;
                         });

TEST(AppObject, SoundAndMessageHooksChangeNothing) {
	testApp app;
	float buffer[2] = {0.5f, -0.5f};
	// The qualified name runs the base's own five-argument form, whatever a derived class
	// overrides. One frame of two channels matches the two floats.
	app.ofBaseSoundInput::audioIn(buffer, 1, 2, 0, 0);
	app.ofBaseSoundOutput::audioOut(buffer, 1, 2, 0, 0);
	app.gotMessage(ofMessage{"hello"});
	EXPECT_EQ(buffer[0], 0.5f);
	EXPECT_EQ(buffer[1], -0.5f);
	EXPECT_EQ(app.mouseX, 0);
	EXPECT_EQ(app.grabber.getPixels(), nullptr);
}

}  // namespace

// Textures in a real OpenGL context: exact sizes, tightly packed uploads, shared names.
#include "live_window.h"
#include "ofTexture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Checks on a live OpenGL context that textures keep their exact size and texels, and that copies
// share one texture name, which is deleted when its last user goes. The tests ask glIsTexture
// about names they noted earlier, so they can follow a name after its objects are gone.
TEST(Texture, TakesTightlyPackedRowsOfAnyWidth) {
	openLiveWindow();
	// Rows of 15, 21 and 3 bytes are not multiples of four.
	for (auto [width, height] : {std::pair{5, 3}, {7, 2}, {1, 1}, {320, 240}}) {
		SCOPED_TRACE(width);
		ofTexture texture;
		texture.allocate(width, height, GL_RGB);
		EXPECT_EQ(texture.getWidth(), width);
		EXPECT_EQ(texture.getHeight(), height);
		std::vector<unsigned char> picture(size_t(width) * height * 3);
		for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<unsigned char>(i * 13 + 1);
		texture.loadData(picture.data(), width, height, GL_RGB);
		EXPECT_EQ(readTexture(texture), picture);
	}
}

TEST(Texture, TheLastUserOfANameDeletesIt) {
	openLiveWindow();
	// Held by pointer so that each user of the name can be ended at a chosen moment.
	auto original = std::make_unique<ofTexture>();
	original->allocate(4, 4, GL_RGB);
	const GLuint name = original->getTextureId();
	auto copy = std::make_unique<ofTexture>(*original);
	EXPECT_EQ(copy->getTextureId(), name);
	original.reset();
	EXPECT_TRUE(glIsTexture(name)) << "the copy still uses it";
	copy.reset();
	EXPECT_FALSE(glIsTexture(name));
}

TEST(Texture, AssignmentCountsTheUsersOfBothNames) {
	openLiveWindow();
	ofTexture shared, other;
	shared.allocate(4, 4, GL_RGB);
	other.allocate(2, 2, GL_RGB);
	const GLuint sharedName = shared.getTextureId(), otherName = other.getTextureId();
	auto copy = std::make_unique<ofTexture>();
	copy->allocate(8, 8, GL_RGB);
	const GLuint replacedName = copy->getTextureId();

	*copy = shared;
	EXPECT_FALSE(glIsTexture(replacedName)) << "its only user took another name";
	EXPECT_EQ(copy->getTextureId(), sharedName);
	EXPECT_EQ(copy->getWidth(), 4);

	// A self-assignment that upset the count would show further down: one user too few deletes the
	// name when shared moves on, one too many keeps it after copy goes.
	auto& self = *copy;
	*copy = self;
	EXPECT_EQ(copy->getTextureId(), sharedName) << "assigned to itself";
	EXPECT_EQ(copy->getWidth(), 4);
	EXPECT_TRUE(glIsTexture(sharedName));

	// Leaves copy as the only user of sharedName and makes shared the second user of otherName.
	shared = other;
	EXPECT_TRUE(glIsTexture(sharedName)) << "the copy still uses it";
	EXPECT_EQ(shared.getTextureId(), otherName);
	copy.reset();
	EXPECT_FALSE(glIsTexture(sharedName)) << "its last user went";
	EXPECT_TRUE(glIsTexture(otherName));
}

TEST(Texture, NeverAllocatedHasNoSizeAndNoName) {
	ofTexture texture;
	// The grabber and viewer tests rely on name 0 as the mark of a grabber without a camera.
	EXPECT_EQ(texture.getTextureId(), 0u);
	EXPECT_EQ(texture.getWidth(), 0);
	EXPECT_EQ(texture.getHeight(), 0);
}

}  // namespace

// Textures in a real OpenGL context: exact sizes, tightly packed uploads, shared names.
#include "live_window.h"
#include "ofTexture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Uploads pictures and reads them back byte for byte, follows one texture name through a copy, and
// looks at a texture that was never allocated. The tests that upload or allocate open the live
// window first, because OpenGL calls need a current context.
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
		// In the 5 by 3 picture row 1 starts at byte 15, value 196; rows padded to four bytes
		// would start it at byte 16, value 209.
		for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<unsigned char>(i * 13 + 1);
		texture.loadData(picture.data(), width, height, GL_RGB);
		EXPECT_EQ(readTexture(texture), picture);
	}
}

TEST(Texture, TheLastUserOfANameDeletesIt) {
	openLiveWindow();
	auto original = std::make_unique<ofTexture>();
	original->allocate(4, 4, GL_RGB);
	// Kept in a variable because the name is still asked about after both objects are gone.
	const GLuint name = original->getTextureId();
	auto copy = std::make_unique<ofTexture>(*original);
	EXPECT_EQ(copy->getTextureId(), name);
	original.reset();
	EXPECT_TRUE(glIsTexture(name)) << "the copy still uses it";
	copy.reset();
	EXPECT_FALSE(glIsTexture(name));
}

TEST(Texture, NeverAllocatedHasNoSizeAndNoName) {
	ofTexture texture;
	EXPECT_EQ(texture.getTextureId(), 0u);
	EXPECT_EQ(texture.getWidth(), 0);
	EXPECT_EQ(texture.getHeight(), 0);
}

} // namespace

#include "ofTexture.h"

#include "internal/gl_check.h"
#include "internal/gl_context.h"

#include <map>

namespace {

// Users of each GL texture name. Never destroyed: textures are released by the
// application's owner among the static destructors at exit.
std::map<GLuint, int>& textureUsers() {
	static auto* users = new std::map<GLuint, int>;
	return *users;
}

void retain(GLuint id) {
	if (id != 0) ++textureUsers()[id];
}

}  // namespace

ofTexture::ofTexture(const ofTexture& other) : textureId(other.textureId), width(other.width), height(other.height) {
	retain(textureId);
}

ofTexture& ofTexture::operator=(const ofTexture& other) {
	if (this == &other) return *this;
	release();
	textureId = other.textureId;
	width = other.width;
	height = other.height;
	retain(textureId);
	return *this;
}

ofTexture::~ofTexture() { release(); }

void ofTexture::release() {
	if (textureId == 0) return;
	auto users = textureUsers().find(textureId);
	if (--users->second == 0) {
		textureUsers().erase(users);
		// At process exit the context may already be gone with the window; then so is the texture.
		if (glContextIsCurrent()) glDeleteTextures(1, &textureId);
		CHECK_GL();
	}
	textureId = 0;
	width = height = 0;
}

void ofTexture::allocate(int w, int h, int internalGlFormat) {
	release();
	width = w;
	height = h;
	glGenTextures(1, &textureId);
	retain(textureId);
	glBindTexture(GL_TEXTURE_2D, textureId);
	// Drawn only at natural size: nearest sampling keeps every byte as it was uploaded.
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
	glTexImage2D(GL_TEXTURE_2D, 0, internalGlFormat, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
	glBindTexture(GL_TEXTURE_2D, 0);
	CHECK_GL();
}

void ofTexture::loadData(const unsigned char* data, int w, int h, int glFormat) {
	glBindTexture(GL_TEXTURE_2D, textureId);
	// RGB rows of any width are packed without padding.
	glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
	glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GLenum(glFormat), GL_UNSIGNED_BYTE, data);
	glBindTexture(GL_TEXTURE_2D, 0);
	CHECK_GL();
}

void ofTexture::draw(float x, float y) const {
	if (textureId == 0) return;
	// glActiveTexture comes through GLEW, which may have failed to load; unit 0 is the
	// default then anyway. Everything else here is OpenGL 1.1, which needs no loader.
	if (glActiveTexture) glActiveTexture(GL_TEXTURE0);
	glEnable(GL_TEXTURE_2D);
	glBindTexture(GL_TEXTURE_2D, textureId);
	glBegin(GL_QUADS);
	glTexCoord2f(0, 0);
	glVertex3f(x, y, 0);
	glTexCoord2f(1, 0);
	glVertex3f(x + width, y, 0);
	glTexCoord2f(1, 1);
	glVertex3f(x + width, y + height, 0);
	glTexCoord2f(0, 1);
	glVertex3f(x, y + height, 0);
	glEnd();
	glBindTexture(GL_TEXTURE_2D, 0);
	glDisable(GL_TEXTURE_2D);
	CHECK_GL();
}

// An OpenGL texture drawn at its natural size, one texel on one pixel.
// Copies share the GL texture; the last user deletes it.
#pragma once

#include <GL/glew.h>

class ofTexture {
public:
	ofTexture() = default;
	ofTexture(const ofTexture& other);
	ofTexture& operator=(const ofTexture& other);
	~ofTexture();

	// Exactly width x height texels of the given internal format (GL_RGB here), left undefined.
	void allocate(int width, int height, int internalGlFormat);
	// Tightly packed rows, first row at the top, of the given pixel format.
	void loadData(const unsigned char* data, int width, int height, int glFormat);
	// Top-left corner at (x, y) in window coordinates; a texture never allocated draws nothing.
	void draw(float x, float y) const;

	float getWidth() const { return float(width); }
	float getHeight() const { return float(height); }
	GLuint getTextureId() const { return textureId; }

private:
	void release();

	GLuint textureId = 0;
	int width = 0, height = 0;
};

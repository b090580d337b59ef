#include "ofGLRenderer.h"

#include "internal/gl_check.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include <cmath>

void ofGLRenderer::setupGraphicDefaults() {
	glColor4f(1, 1, 1, 1);
	glDisable(GL_BLEND);
	CHECK_GL();
}

void ofGLRenderer::startRender(int width, int height) {
	glViewport(0, 0, width, height);
	glClearColor(background[0], background[1], background[2], background[3]);
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

	// A 60-degree view whose eye stands just far enough away for z = 0 to map one unit to one pixel.
	const double halfFov = M_PI / 6;
	const double eyeDistance = (height / 2.0) / std::tan(halfFov);
	glMatrixMode(GL_PROJECTION);
	glLoadIdentity();
	gluPerspective(60.0, double(width) / height, eyeDistance / 10.0, eyeDistance * 10.0);
	glMatrixMode(GL_MODELVIEW);
	glLoadIdentity();
	gluLookAt(width / 2.0, height / 2.0, eyeDistance, width / 2.0, height / 2.0, 0, 0, 1, 0);
	// Window coordinates run downwards from the top-left corner.
	glScalef(1, -1, 1);
	glTranslatef(0, float(-height), 0);
	CHECK_GL();
}

ofGLRenderer& ofGetGLRenderer() {
	static ofGLRenderer renderer;
	return renderer;
}

/*
 * Logs each pending OpenGL error with the caller's file and line until glGetError returns
 * GL_NO_ERROR.
 */
#include "internal/gl_check.h"

#include "ofLog.h"

#include <GL/glew.h>

void reportGLErrors(const char* file, int line) {
	for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
		ofLog(OF_LOG_ERROR, "OpenGL error 0x%x at %s:%d", error, file, line);
	}
}

/* Preloaded into a program under test so that GLEW fails to load its entry points, the way
 * it does when the context gives no GL version it knows. */
#include <GL/glew.h>

GLenum GLEWAPIENTRY glewInit(void) { return GLEW_ERROR_NO_GL_VERSION; }

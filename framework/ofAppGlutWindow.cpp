/*
 * Runs an application inside a GLUT window, turning GLUT's C callbacks into calls of the
 * application's hooks and then notifications of the global events. The callbacks carry no user
 * pointer, so they reach the window through one file-wide pointer that setupOpenGL sets;
 * initializeWindow then stores the application and registers them, and the loop comes last. In the
 * loop each idle pass updates the application and asks for a redraw. Mouse input is dropped until
 * the first frame has been swapped.
 */
#include "ofAppGlutWindow.h"

#include "internal/gl_context.h"
#include "ofBaseApp.h"
#include "ofEvents.h"
#include "ofGLRenderer.h"
#include "ofLog.h"

// GLEW before freeglut, which brings in the system's GL header.
#include <GL/glew.h>

#include <GL/freeglut.h>
#include <GL/glx.h>

#include <cstdlib>

namespace {

constexpr int escapeKey = 27;
// Special keys arrive with bit 8 set, above every character byte.
constexpr int specialKeyFlag = 0x100;

ofAppGlutWindow* window = nullptr;

// std::exit runs exit handlers and static destructors but does not unwind the stack, so local
// objects in main are not destroyed.
void exitApp() {
	ofLog(OF_LOG_NOTICE, "OF app is being terminated!");
	std::exit(0);
}

}  // namespace

struct GlutCallbacks {
	static void display() {
		// The size the window really got at creation is asked for again once it is on screen.
		if (!window->firstFrameShown) glutReshapeWindow(window->createdWidth, window->createdHeight);
		ofGetGLRenderer().startRender(window->width, window->height);
		window->app->draw();
		glutSwapBuffers();
		window->firstFrameShown = true;
	}

	static void idle() {
		window->app->update();
		glutPostRedisplay();
	}

	static void keyPressed(int key) {
		// The hook and the listeners both see Escape before the process ends.
		window->app->keyPressed(key);
		ofKeyEventArgs args{key};
		ofEvents().keyPressed.notify(args);
		if (key == escapeKey) exitApp();
	}

	static void keyReleased(int key) {
		window->app->keyReleased(key);
		ofKeyEventArgs args{key};
		ofEvents().keyReleased.notify(args);
	}

	static void keyboard(unsigned char key, int, int) { keyPressed(key); }
	static void keyboardUp(unsigned char key, int, int) { keyReleased(key); }
	// The flag keeps special keys apart from characters: GLUT's left arrow, 100, arrives as 356,
	// while 100 alone is the letter d.
	static void special(int key, int, int) { keyPressed(key | specialKeyFlag); }
	static void specialUp(int key, int, int) { keyReleased(key | specialKeyFlag); }

	static void rememberMousePosition(int x, int y) {
		window->app->mouseX = x;
		window->app->mouseY = y;
	}

	static void mouse(int button, int state, int x, int y) {
		if (!window->firstFrameShown) return;
		ofBaseApp* app = window->app;
		ofMouseEventArgs args{x, y, button};
		if (state == GLUT_DOWN) {
			app->mousePressed(x, y, button);
			ofEvents().mousePressed.notify(args);
		} else {
			app->mouseReleased(x, y, button);
			app->mouseReleased();
			ofEvents().mouseReleased.notify(args);
		}
		// Stored after the hooks and listeners, so during them mouseX and mouseY still hold the
		// previous position.
		rememberMousePosition(x, y);
		// GLUT's motion callback names no button, so motion reports the one from the latest press
		// or release.
		window->buttonInUse = button;
	}

	static void motion(int x, int y) {
		if (!window->firstFrameShown) return;
		window->app->mouseDragged(x, y, window->buttonInUse);
		ofMouseEventArgs args{x, y, window->buttonInUse};
		ofEvents().mouseDragged.notify(args);
		rememberMousePosition(x, y);
	}

	static void passiveMotion(int x, int y) {
		if (!window->firstFrameShown) return;
		window->app->mouseMoved(x, y);
		ofMouseEventArgs args{x, y, 0};
		ofEvents().mouseMoved.notify(args);
		rememberMousePosition(x, y);
	}

	static void reshape(int width, int height) {
		// The new size is stored first, so hooks that ask the window for its size already get it.
		window->width = width;
		window->height = height;
		window->app->windowResized(width, height);
		ofResizeEventArgs args{width, height};
		ofEvents().windowResized.notify(args);
	}
};

void ofAppGlutWindow::setupOpenGL(int w, int h, int) {
	window = this;
	// GLUT gets an argument list of our own: the command line is not the window's business.
	static char programName[] = "ofAppGlutWindow";
	static char* argv[] = {programName, nullptr};
	int argc = 1;
	glutInit(&argc, argv);
	glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_ALPHA | GLUT_DEPTH);
	glutInitWindowSize(w, h);
	glutCreateWindow("");
	// The window system may grant another size than the one asked for, so the real one is read
	// back.
	createdWidth = width = glutGet(GLUT_WINDOW_WIDTH);
	createdHeight = height = glutGet(GLUT_WINDOW_HEIGHT);

	// Must be set before glewInit, which reads it when deciding which entry points to load.
	glewExperimental = GL_TRUE;
	const GLenum status = glewInit();
	if (status != GLEW_OK) ofLog(OF_LOG_ERROR, "%s", reinterpret_cast<const char*>(glewGetErrorString(status)));
}

void ofAppGlutWindow::initializeWindow(ofBaseApp* application) {
	app = application;
	glutDisplayFunc(GlutCallbacks::display);
	glutIdleFunc(GlutCallbacks::idle);
	glutKeyboardFunc(GlutCallbacks::keyboard);
	glutKeyboardUpFunc(GlutCallbacks::keyboardUp);
	glutSpecialFunc(GlutCallbacks::special);
	glutSpecialUpFunc(GlutCallbacks::specialUp);
	glutMouseFunc(GlutCallbacks::mouse);
	glutMotionFunc(GlutCallbacks::motion);
	glutPassiveMotionFunc(GlutCallbacks::passiveMotion);
	glutReshapeFunc(GlutCallbacks::reshape);
}

void ofAppGlutWindow::runAppViaInfiniteLoop(ofBaseApp* application) {
	application->setup();
	application->update();
	glutMainLoop();
}

void ofAppGlutWindow::dragEvent(char** names, int howManyFiles, int dragX, int dragY) {
	ofDragInfo info;
	info.files.assign(names, names + howManyFiles);
	// Flips y to count from the bottom edge: in a window 240 high, a drop at 40 is reported as
	// 200.
	info.position = {float(dragX), float(window->height - dragY), 0.f};
	window->app->dragEvent(info);
	ofEvents().fileDragEvent.notify(info);
}

bool glContextIsCurrent() { return glXGetCurrentContext() != nullptr; }

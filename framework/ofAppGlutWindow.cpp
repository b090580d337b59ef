#include "ofAppGlutWindow.h"

#include "ofBaseApp.h"
#include "ofEvents.h"
#include "ofGLRenderer.h"
#include "ofLog.h"

// GLEW before freeglut, which brings in the system's GL header.
#include <GL/glew.h>
#include <GL/freeglut.h>

#include <cstdlib>

namespace {

constexpr int escapeKey = 27;
// Special keys arrive with bit 8 set, above every character byte.
constexpr int specialKeyFlag = 0x100;

ofBaseApp* app = nullptr;
int windowWidth = 0, windowHeight = 0;
int createdWidth = 0, createdHeight = 0;
// Mouse events are dropped until the first redraw has been swapped onto the screen.
bool firstFrameShown = false;
int buttonInUse = 0;

void exitApp() {
	ofLog(OF_LOG_NOTICE, "OF app is being terminated!");
	std::exit(0);
}

void display() {
	// The size the window really got at creation is asked for again once it is on screen.
	if (!firstFrameShown) glutReshapeWindow(createdWidth, createdHeight);
	ofGetGLRenderer().startRender(windowWidth, windowHeight);
	app->draw();
	glutSwapBuffers();
	firstFrameShown = true;
}

void idle() {
	app->update();
	glutPostRedisplay();
}

void keyPressed(int key) {
	app->keyPressed(key);
	ofKeyEventArgs args{key};
	ofEvents().keyPressed.notify(args);
	if (key == escapeKey) exitApp();
}

void keyReleased(int key) {
	app->keyReleased(key);
	ofKeyEventArgs args{key};
	ofEvents().keyReleased.notify(args);
}

void keyboard(unsigned char key, int, int) { keyPressed(key); }
void keyboardUp(unsigned char key, int, int) { keyReleased(key); }
void special(int key, int, int) { keyPressed(key | specialKeyFlag); }
void specialUp(int key, int, int) { keyReleased(key | specialKeyFlag); }

void rememberMousePosition(int x, int y) {
	app->mouseX = x;
	app->mouseY = y;
}

void mouse(int button, int state, int x, int y) {
	if (!firstFrameShown) return;
	ofMouseEventArgs args{x, y, button};
	if (state == GLUT_DOWN) {
		app->mousePressed(x, y, button);
		ofEvents().mousePressed.notify(args);
	} else {
		app->mouseReleased(x, y, button);
		app->mouseReleased();
		ofEvents().mouseReleased.notify(args);
	}
	rememberMousePosition(x, y);
	buttonInUse = button;
}

void motion(int x, int y) {
	if (!firstFrameShown) return;
	app->mouseDragged(x, y, buttonInUse);
	ofMouseEventArgs args{x, y, buttonInUse};
	ofEvents().mouseDragged.notify(args);
	rememberMousePosition(x, y);
}

void passiveMotion(int x, int y) {
	if (!firstFrameShown) return;
	app->mouseMoved(x, y);
	ofMouseEventArgs args{x, y, 0};
	ofEvents().mouseMoved.notify(args);
	rememberMousePosition(x, y);
}

void reshape(int width, int height) {
	windowWidth = width;
	windowHeight = height;
	app->windowResized(width, height);
	ofResizeEventArgs args{width, height};
	ofEvents().windowResized.notify(args);
}

} // namespace

void ofAppGlutWindow::setupOpenGL(int width, int height, int) {
	// GLUT gets an argument list of our own: the command line is not the window's business.
	static char programName[] = "ofAppGlutWindow";
	static char* argv[] = {programName, nullptr};
	int argc = 1;
	glutInit(&argc, argv);
	glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_ALPHA | GLUT_DEPTH);
	glutInitWindowSize(width, height);
	glutCreateWindow("");
	createdWidth = windowWidth = glutGet(GLUT_WINDOW_WIDTH);
	createdHeight = windowHeight = glutGet(GLUT_WINDOW_HEIGHT);
}

void ofAppGlutWindow::initializeWindow(ofBaseApp* application) {
	app = application;
	glutDisplayFunc(display);
	glutIdleFunc(idle);
	glutKeyboardFunc(keyboard);
	glutKeyboardUpFunc(keyboardUp);
	glutSpecialFunc(special);
	glutSpecialUpFunc(specialUp);
	glutMouseFunc(mouse);
	glutMotionFunc(motion);
	glutPassiveMotionFunc(passiveMotion);
	glutReshapeFunc(reshape);
}

void ofAppGlutWindow::runAppViaInfiniteLoop(ofBaseApp* application) {
	application->setup();
	application->update();
	glutMainLoop();
}

int ofAppGlutWindow::getWidth() { return windowWidth; }
int ofAppGlutWindow::getHeight() { return windowHeight; }

void ofAppGlutWindow::dragEvent(char** names, int howManyFiles, int dragX, int dragY) {
	ofDragInfo info;
	info.files.assign(names, names + howManyFiles);
	info.position = {float(dragX), float(windowHeight - dragY), 0.f};
	app->dragEvent(info);
	ofEvents().fileDragEvent.notify(info);
}

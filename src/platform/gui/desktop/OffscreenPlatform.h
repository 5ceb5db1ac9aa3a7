// The window system for a program that needs no window (a tool, or printing from the command
// line): on a machine without a display it draws offscreen instead of failing to start. A platform
// that the user names, in QT_QPA_PLATFORM or with -platform, is kept.
#pragma once

// Call before the application object is made; argv as main receives it.
void UseOffscreenPlatformWithoutDisplay(int argc, char* argv[]);

#pragma once

namespace tarvolin::app {

// Keeps the program alive when a screen reader asks for all properties of an object at once.
//
// Qt 6.4's AT-SPI bridge treats every call of org.freedesktop.DBus.Properties as "Get" or
// "Set" and reads the call's second argument, the property name. GetAll has only one
// argument, so the bridge reads past the end of the argument list and the program dies
// (SIGSEGV) on the first or one of the next few calls. The guard stands between the D-Bus
// connection and the bridge: it completes a GetAll call with an empty property name, so the
// bridge reads a real argument, finds no such property and answers with its usual D-Bus
// error ("not supported"), as it does for every other request it does not know. Every other
// call goes to the bridge unchanged.
//
// Call once, after the QApplication exists; the guard puts itself in place each time the
// bridge becomes active (at start or when a screen reader turns up later). Does nothing
// where Qt answers no accessibility bus.
void guardAccessibilityBridge();

} // namespace tarvolin::app

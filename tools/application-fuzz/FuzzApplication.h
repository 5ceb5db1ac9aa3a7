// The program started once for a fuzz target, as velmaro-render starts it: offscreen, on a profile
// of its own, every message answered (No where it asks, else with its first button) and every
// dialog of the view cancelled, so that nothing waits for a user.
#pragma once

#include <QByteArray>
#include <QString>

class CVelmaroApp;
class CVelmaroView;
class DocumentSession;

namespace FuzzApplication {

// Starts the program with its main window; later calls return the one started.
CVelmaroApp& Start(int* argc, char*** argv);
// Writes the bytes to a file of the scratch folder and returns its path.
QString WriteScratch(const QString& name, const QByteArray& bytes);
// A document of two sections with music on a tablature staff and on a staff-notation staff of two
// layers, written once to the scratch folder: its path.
QString SampleDocument();
// The edit view of the document's first window.
CVelmaroView* ViewOf(DocumentSession& session);
// Opens the sample document: the edit view of its window (the target aborts when it does not open).
CVelmaroView& OpenSample(CVelmaroApp& app);
// Draws what the view's window shows, as a paint of the whole window does.
void Paint(CVelmaroView& view);
// Closes every document without saving it and lets its windows go.
void CloseAll(CVelmaroApp& app);

} // namespace FuzzApplication

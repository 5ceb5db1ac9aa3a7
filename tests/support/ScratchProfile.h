// Helpers shared by the test folders: a scratch profile for each test, so that no test reads what
// another wrote, and texts printed as text.
#pragma once

#include "platform/services/Profile.h"

#include <QTemporaryDir>

#include <ostream>

// Lets failing expectations show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class ScratchProfile {
public:
    ScratchProfile() { Profile::UseFile(Path()); }
    QString Path() const { return m_dir.filePath(QStringLiteral("profile.ini")); }
    QString Folder() const { return m_dir.path(); }
    // Reads the file again, as the next start of the program would.
    Profile& Reopened()
    {
        Profile::Instance().Sync();
        Profile::UseFile(Path());
        return Profile::Instance();
    }

private:
    QTemporaryDir m_dir;
};

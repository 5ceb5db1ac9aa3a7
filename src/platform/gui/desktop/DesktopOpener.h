// Stands in for the shell's opening of a file (ShellExecute with the "open" verb): the program
// the desktop has for the file's type opens it. Tests install one that records what is opened.
#pragma once

#include <QString>

#include <memory>

class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // False when no program could be started for the file.
    virtual bool Open(const QString& path) = 0;

    // The opener in use: the desktop's until another is installed.
    static DesktopOpener& Instance();
    // Installs an opener (nullptr restores the desktop's) and returns the previous one.
    static std::unique_ptr<DesktopOpener> Install(std::unique_ptr<DesktopOpener> opener);
};

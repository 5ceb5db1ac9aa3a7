// The program's command line: the files to open and the switches, parsed as the framework
// parses it, with the two switches "m" and "t" that keep a named file from opening, and "--help"
// and "--version", which the program answers on standard output before it starts, as it answers a
// print switch that lacks an argument on standard error.
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include <optional>

class CMyCommandLineInfo {
public:
    // The framework's shell commands, with its numbers.
    enum ShellCommand {
        FileNothing = -1,
        FileNew = 0,
        FileOpen = 1,
        FilePrint = 2,
        FilePrintTo = 3,
        FileDDE = 4,
        FileDDENoShow = 5,
        AppRegister = 6,
        AppUnregister = 7,
    };

    // Parses the arguments after the program's name.
    void Parse(const QStringList& arguments);
    // One argument without its switch prefix; isFlag tells whether it had one.
    void ParseParam(const QString& param, bool isFlag, bool isLast);

    // Makes every file name absolute against the folder the command was started in, before any
    // document opens: opening one makes its own folder the current one.
    void ResolveFileNames(const QDir& startFolder);

    // True when `argument` is a switch; a leading '/' marks one only when a known switch
    // follows, since on Linux it usually begins an absolute path.
    static bool IsFlag(const QString& argument);
    static QString FlagName(const QString& argument);

    // What "--help" (or "-h") and "--version" print: the switches, or the program's name and
    // version; none when the program is to start.
    std::optional<QString> InformationText() const;
    // What a print switch lacks or has too much, with the switch's synopsis; none when the
    // command line is whole.
    std::optional<QString> ArgumentError() const;
    // Printing from the command line (/p, /pt): the program shows no window and waits for no one.
    bool PrintsUnattended() const { return m_nShellCommand == FilePrint || m_nShellCommand == FilePrintTo; }

    ShellCommand m_nShellCommand = FileNew;
    QStringList FileNames;
    QString PrinterName;
    QString DriverName;
    QString PortName;
    // An argument after /pt's PORT, which the switch does not take.
    QString ExtraArgument;
    bool ShowSplash = true;
    bool RunEmbedded = false;
    bool RunAutomated = false;
    int SwitchM = 0;
    int SwitchT = 0;
    bool ShowHelp = false;
    bool ShowVersion = false;

private:
    void ParseFlag(const QString& flag);
    void ParseNotFlag(const QString& param);
    void ParseLast(bool isLast);
};

/*
 * Turns the program's arguments into a shell command, file names and option flags. Parse takes
 * them in order: IsFlag tells switches from plain arguments, FlagName strips the prefix, and
 * ParseParam passes the rest to ParseFlag or ParseNotFlag and then to ParseLast. Order matters,
 * because a plain argument is a file or a printer detail depending on whether /pt came before it.
 * InformationText and ArgumentError read the collected state and so belong after Parse.
 */
#include "app/startup/CMyCommandLineInfo.h"

#include <algorithm>
#include <array>

namespace {
// The switches the framework knows; they compare without regard to case.
const std::array kFrameworkSwitches = {
    QStringLiteral("p"),        QStringLiteral("pt"),         QStringLiteral("dde"),
    QStringLiteral("Embedding"), QStringLiteral("Automation"), QStringLiteral("Register"),
    QStringLiteral("Regserver"), QStringLiteral("Unregister"), QStringLiteral("Unregserver"),
    QStringLiteral("nologo"),
};
// The program's own switches compare exactly.
const QString kSwitchM = QStringLiteral("m");
const QString kSwitchT = QStringLiteral("t");
// Asked for with '-' or "--" only, as a '/' usually begins an absolute path.
const std::array kHelpSwitches = {QStringLiteral("help"), QStringLiteral("h")};
const QString kVersionSwitch = QStringLiteral("version");

// What "--help" prints.
const char* const kUsage = "Usage: velmaro [SWITCH]... [FILE]...\n"
                           "\n"
                           "Opens each FILE, a document (.qv3, .qv2, .qvt) or a MIDI file (.mid).\n"
                           "\n"
                           "Switches (each begins with '-' or '/'; -h, --help and --version with '-' only):\n";
// The print switches as they are written.
constexpr const char* kPrintSynopsis = "/p FILE...";
constexpr const char* kPrintToSynopsis = "/pt FILE PRINTER [DRIVER PORT]";
// One line of the switch list; an empty `syntax` continues the meaning of the line above.
struct SwitchHelp {
    const char* syntax;
    const char* meaning;
};
constexpr SwitchHelp kSwitchHelp[] = {
    {kPrintSynopsis, "print each document on the application's printer, then end"},
    {"", "(a PDF file beside the document when no printer is installed)"},
    {kPrintToSynopsis, "print the document on the named printer, then end; PRINTER as"},
    {"", "the print dialog lists it (\"Print to File (PDF)\": a PDF file beside"},
    {"", "the document)"},
    {"", "(with /p and /pt a message goes to standard error, the program goes"},
    {"", "on and ends with the status 1 when a document was not printed, 2"},
    {"", "when an argument is missing)"},
    {"-nologo", "start without the splash window"},
    {"/m, /t", "open none of the files named, nor restore the saved window placement"},
    {"-Embedding, -Automation", "started by another program: no splash window"},
    {"-Register, -Unregister", "accepted and ignored on this system, as are -Regserver,"},
    {"", "-Unregserver and -dde"},
    {"-h, --help", "print this help and end"},
    {"--version", "print the program's version and end"},
};
// Width of the syntax column. The longest syntax, that of /pt, has 30 characters; one above 32
// would push its meaning out of line.
constexpr int kSwitchColumn = 32;

bool IsSwitch(const QString& flag, const QString& name) { return flag.compare(name, Qt::CaseInsensitive) == 0; }

// Decides for arguments that begin with '/'. "/P" is a switch but "/M" is not, as m and t compare
// exactly; help and version are missing here, so "/help" stays a file name.
bool IsKnownSwitch(const QString& flag)
{
    if (flag == kSwitchM || flag == kSwitchT)
        return true;
    for (const QString& name : kFrameworkSwitches) {
        if (IsSwitch(flag, name))
            return true;
    }
    return false;
}
} // namespace

// Whatever begins with '-' and has a second character is a switch, even an unknown one.
// "/home/a.qv3" is a file because "home/a.qv3" is no known switch, and a lone "-" is a plain
// argument.
bool CMyCommandLineInfo::IsFlag(const QString& argument)
{
    if (argument.size() < 2)
        return false;
    if (argument.startsWith(u'-'))
        return true;
    return argument.startsWith(u'/') && IsKnownSwitch(argument.mid(1));
}

// "--help" gives "help", "-h" gives "h", "/pt" gives "pt". A bare "--" gives an empty name that
// matches no switch, so it is ignored and does not end the switches.
QString CMyCommandLineInfo::FlagName(const QString& argument)
{
    return argument.startsWith(QStringLiteral("--")) ? argument.mid(2) : argument.mid(1);
}

// With no arguments ParseLast never runs, and command and splash setting keep their initial
// values.
void CMyCommandLineInfo::Parse(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool flag = IsFlag(argument);
        ParseParam(flag ? FlagName(argument) : argument, flag, i == arguments.size() - 1);
    }
}

void CMyCommandLineInfo::ResolveFileNames(const QDir& startFolder)
{
    // With start folder "/home/u", "../a.mid" becomes "/home/a.mid"; an absolute name is only
    // cleaned.
    for (QString& name : FileNames)
        name = QDir::cleanPath(startFolder.absoluteFilePath(name));
}

void CMyCommandLineInfo::ParseParam(const QString& param, bool isFlag, bool isLast)
{
    // m and t are handled here, and ParseFlag then passes over them. FileNothing also keeps
    // ParseLast from turning the names into FileOpen, unless a later switch sets another command.
    if (isFlag && param == kSwitchM) {
        m_nShellCommand = FileNothing;
        SwitchM = 1;
    } else if (isFlag && param == kSwitchT) {
        m_nShellCommand = FileNothing;
        SwitchT = 1;
    }
    if (isFlag)
        ParseFlag(param);
    else
        ParseNotFlag(param);
    ParseLast(isLast);
}

// Each command switch overwrites the command before it, so the last one given wins. A flag that
// matches nothing is ignored without a message.
void CMyCommandLineInfo::ParseFlag(const QString& flag)
{
    if (IsSwitch(flag, QStringLiteral("pt")))
        m_nShellCommand = FilePrintTo;
    else if (IsSwitch(flag, QStringLiteral("p")))
        m_nShellCommand = FilePrint;
    else if (IsSwitch(flag, QStringLiteral("Register")) || IsSwitch(flag, QStringLiteral("Regserver")))
        m_nShellCommand = AppRegister;
    else if (IsSwitch(flag, QStringLiteral("Unregister")) || IsSwitch(flag, QStringLiteral("Unregserver")))
        m_nShellCommand = AppUnregister;
    else if (IsSwitch(flag, QStringLiteral("dde")))
        m_nShellCommand = FileDDE;
    else if (IsSwitch(flag, QStringLiteral("Embedding")))
        RunEmbedded = true;
    else if (IsSwitch(flag, QStringLiteral("Automation")))
        RunAutomated = true;
    else if (IsSwitch(flag, QStringLiteral("nologo")))
        ShowSplash = false;
    else if (std::find(kHelpSwitches.begin(), kHelpSwitches.end(), flag) != kHelpSwitches.end())
        ShowHelp = true;
    else if (flag == kVersionSwitch)
        ShowVersion = true;
}

std::optional<QString> CMyCommandLineInfo::InformationText() const
{
    // Help goes before the version when both are asked for.
    if (ShowHelp) {
        QString text = QString::fromLatin1(kUsage);
        for (const SwitchHelp& entry : kSwitchHelp) {
            // A negative field width pads on the right, which lines up the meanings.
            text += QStringLiteral("  %1 %2\n")
                        .arg(QLatin1StringView(entry.syntax), -kSwitchColumn)
                        .arg(QLatin1StringView(entry.meaning));
        }
        return text;
    }
    if (ShowVersion)
        return QStringLiteral("Velmaro %1\n").arg(QStringLiteral(VELMARO_VERSION));
    return std::nullopt;
}

std::optional<QString> CMyCommandLineInfo::ArgumentError() const
{
    QString fault;
    const char* synopsis = kPrintToSynopsis;
    if (m_nShellCommand == FilePrint) {
        synopsis = kPrintSynopsis;
        if (FileNames.isEmpty())
            fault = QStringLiteral("/p needs the FILE to print");
    } else if (m_nShellCommand == FilePrintTo) {
        // The tests follow the order in which ParseNotFlag fills the fields, so the first missing
        // argument is named. A printer alone is enough; a driver needs its port.
        if (FileNames.isEmpty())
            fault = QStringLiteral("/pt needs the FILE to print and the PRINTER");
        else if (PrinterName.isEmpty())
            fault = QStringLiteral("/pt needs the PRINTER after the FILE");
        else if (!DriverName.isEmpty() && PortName.isEmpty())
            fault = QStringLiteral("/pt needs the PORT after the DRIVER");
        else if (!ExtraArgument.isEmpty())
            fault = QStringLiteral("/pt prints one FILE and takes nothing after the PORT: %1").arg(ExtraArgument);
    }
    if (fault.isEmpty())
        return std::nullopt;
    return QStringLiteral("%1\nUsage: velmaro %2").arg(fault, QLatin1StringView(synopsis));
}

void CMyCommandLineInfo::ParseNotFlag(const QString& param)
{
    // "/pt a.qv3 Laser drv lpt1 x y" gives file, printer, driver and port, then keeps x for
    // ArgumentError and drops y. Names given before /pt are all files, and the next plain argument
    // after it is then the printer.
    if (m_nShellCommand == FilePrintTo && !FileNames.isEmpty()) {
        if (PrinterName.isEmpty())
            PrinterName = param;
        else if (DriverName.isEmpty())
            DriverName = param;
        else if (PortName.isEmpty())
            PortName = param;
        else if (ExtraArgument.isEmpty())
            ExtraArgument = param;
        return;
    }
    FileNames.append(param);
}

void CMyCommandLineInfo::ParseLast(bool isLast)
{
    if (!isLast)
        return;
    // Only FileNew becomes FileOpen; a command set by a switch keeps its meaning with the names
    // beside it.
    if (m_nShellCommand == FileNew && !FileNames.isEmpty())
        m_nShellCommand = FileOpen;
    // Settled at the last argument, since the switches may stand in any order; nothing here turns
    // the splash on again after -nologo.
    ShowSplash = ShowSplash && !RunEmbedded && !RunAutomated;
}

#include "platform/files/FileSizeSignal.h"

#include <csignal>

void IgnoreFileSizeSignal()
{
    // Asked each time: whoever set the default action again (a child process) is covered too.
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
        return;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

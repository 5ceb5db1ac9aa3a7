// Keeps an exception inside the handler that raised it: where control returns to the event loop
// (commands, paint, timers, window messages), the failure is reported through the message
// service and goes no further.
#pragma once

#include "platform/files/Exceptions.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringIds.h"

#include <exception>
#include <utility>

// Runs body; false when it raised an exception, which has been reported.
template <typename F>
bool RunReported(F&& body)
{
    try {
        std::forward<F>(body)();
        return true;
    } catch (const VelmaroException& e) {
        ReportException(e);
    } catch (const std::exception&) {
        ShowMessage(IDS_UNEXPECTED_ERROR, MessageButtons::Ok, MessageIcon::Error);
    }
    return false;
}

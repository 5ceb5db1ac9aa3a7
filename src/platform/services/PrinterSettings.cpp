/*
 * Hands out one shared, modifiable settings object, created on the first call.
 */
#include "platform/services/PrinterSettings.h"

PrinterSettings& ApplicationPrinter()
{
    static PrinterSettings printer;
    return printer;
}

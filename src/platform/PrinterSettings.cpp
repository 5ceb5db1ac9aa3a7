/*
 * Hands out one shared PrinterSettings, built on the first call.
 */
#include "platform/PrinterSettings.h"

PrinterSettings& ApplicationPrinter()
{
    static PrinterSettings printer;
    return printer;
}

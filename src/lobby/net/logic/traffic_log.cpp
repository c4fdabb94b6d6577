// One line for each request and reply. Passwords, answers, codes and session ids never appear in it.

#include <cstdio>

#include "base/clock.h"
#include "base/log.h"
#include "bridge/sys_func.h"
#include "lobby/net/logic/lobby_logic.h"

void CLobbyLogic::WriteDebugMSG(const char* text) {
    // The device's log and ours are one, so the line is written once.
    SysFunc::PrintLog(text);
}

void CLobbyLogic::logSent(const char* format, ...) {
    if (!isLogEnabled()) {
        return;
    }
    va_list arguments;
    va_start(arguments, format);
    logTraffic("Send >>", format, arguments);
    va_end(arguments);
}

void CLobbyLogic::logReceived(const char* format, ...) {
    if (!isLogEnabled()) {
        return;
    }
    va_list arguments;
    va_start(arguments, format);
    logTraffic("Recv <<", format, arguments);
    va_end(arguments);
}

void CLobbyLogic::logTraffic(const char* direction, const char* format, va_list arguments) {
    if (isLogEnabled()) {
        char line[2048];
        const int used = std::snprintf(line, sizeof line, "[%u]%s ", GetTickCount(), direction);
        std::vsnprintf(line + used, sizeof line - static_cast<size_t>(used), format, arguments);
        WriteDebugMSG(line);
    }
}

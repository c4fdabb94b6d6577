// Text messages. In both directions the number comes first and the message second.
#pragma once

#include <string>

class CSmsListern {
public:
    virtual ~CSmsListern() = default;
    // On the GL thread, between frames.
    virtual void OnSmsReceive(const char* number, const char* message) = 0;
};

class CSmsInvoke {
public:
    // Replaces the one listener, which is not owned.
    static void AttachListener(CSmsListern* listener);
    static void SendSMS(const char* number, const char* message);
    // False, with the output unchanged, when the number is unknown.
    static bool GetPhoneNumber(std::string& out);

    // From the Java side, on any thread.
    static void onSmsReceive(std::string number, std::string message);
};

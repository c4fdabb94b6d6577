// The system's own message boxes. Each has a notify id, under which one listener hears the answer.
#pragma once

class MsgBoxListern {
public:
    virtual ~MsgBoxListern() = default;
    // On the GL thread, between frames.
    virtual void OnMessageBoxNotify(int notifyId, int buttonIndex) = 0;
};

// Listeners are not owned: release one before it is destroyed.
class MsgBoxInvoke {
public:
    // Makes the listener, null too, that of the notify id, and shows the box. Without buttons it shows "确定".
    static void SysMessageBox(const char* title, const char* text, MsgBoxListern* listener = nullptr,
                              const char* buttons = nullptr, int notifyId = 0);
    static void AttachListener(MsgBoxListern* listener, int notifyId);
    static void ReleaseListener(MsgBoxListern* listener);

    // From the Java side, on any thread. The answer goes to whoever listens when it is delivered.
    static void ButtonClickReturn(int notifyId, int buttonIndex);
};

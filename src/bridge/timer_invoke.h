// The Java side's repeating timer, which paces the heartbeat of the lobby link.
#pragma once

class TimerListern {
public:
    virtual ~TimerListern() = default;
    // On the timer's thread.
    virtual void sendHeartBeat() = 0;
};

class TimerInvoke {
public:
    // Not owned. Waits for a heartbeat in progress, so the previous listener may be destroyed afterwards.
    static void setListerner(TimerListern* listener);
    static void startHeartBeat();
    static void stopHeartBeat();
    // The timer belongs to the Java side: there is nothing to free here.
    static void Release() {}

    // From the Java side, once in each period.
    static void sendHeartBeat();
};

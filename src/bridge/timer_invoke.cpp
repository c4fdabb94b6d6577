#include "bridge/timer_invoke.h"

#include "base/log.h"
#include "bridge/java_methods.h"
#include "bridge/listener_slot.h"

namespace {

constexpr int32_t kHeartbeatMilliseconds = 10000;
constexpr int32_t kStoppedMilliseconds = 1000;

ListenerSlot<TimerListern> timerListener;

}  // namespace

void TimerInvoke::setListerner(TimerListern* listener) {
    timerListener.set(listener);
}

void TimerInvoke::startHeartBeat() {
    java::kOperateTimer(true, kHeartbeatMilliseconds);
}

void TimerInvoke::stopHeartBeat() {
    java::kOperateTimer(false, kStoppedMilliseconds);
}

void TimerInvoke::sendHeartBeat() {
    WriteLog(0, "准备发送心跳咯");
    timerListener.with([](TimerListern& listener) { listener.sendHeartBeat(); });
}

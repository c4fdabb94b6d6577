#include "bridge/partner_events.h"

#include "base/text.h"
#include "bridge/listener_slot.h"
#include "engine/core/main_thread.h"

namespace {

ListenerSlot<PartnerReceiver> partnerReceiver;

template <typename Event, typename... Arguments>
void post(Event event, Arguments... arguments) {
    engine::postToMainThread(
        [=] { partnerReceiver.with([&](PartnerReceiver& receiver) { (receiver.*event)(arguments...); }); });
}

}  // namespace

void PartnerEvents::setReceiver(PartnerReceiver* receiver) {
    partnerReceiver.set(receiver);
}

int PartnerEvents::nativeInitTTSDK() {
    int number = kUnknownTtGame;
    partnerReceiver.with([&number](PartnerReceiver& receiver) { number = receiver.ttGameNumber(); });
    return number;
}

void PartnerEvents::shareBackTTSDK(int result, int flag) {
    post(&PartnerReceiver::onTtShareResult, result, flag);
}

void PartnerEvents::errorBackTTSDK(int kind) {
    post(&PartnerReceiver::onTtError, kind);
}

void PartnerEvents::BundleLoginData(int areaId, std::string userName, const std::string& sessionBytes) {
    post(&PartnerReceiver::onTvLogin, areaId, std::move(userName), std::string(fieldText(sessionBytes)));
}

void PartnerEvents::BundleRoomData(TTVROOMDATA room) {
    post(&PartnerReceiver::onTvRoom, std::move(room));
}

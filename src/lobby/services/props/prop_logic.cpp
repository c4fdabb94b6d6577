// The lists, the own props from the lobby, and the use of a prop.
#include "lobby/services/props/prop_logic.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "lobby/services/model.h"
#include "platform/http/http_manager.h"
#include "platform/lenient_json.h"

namespace {

constexpr const char* kSwitchedOff = "道具功能以关闭";
constexpr const char* kNoServer = "无法向服务器请求,请重试。";
constexpr int kOutsideRoom = 1;
constexpr int kInRoom = 0;

}  // namespace

std::string PropFiles::picturePath(uint32_t propId) {
    return formatText("%s%u.png", kPictureFolder, propId);
}

CPropLogic::CPropLogic() = default;

CPropLogic::~CPropLogic() = default;

// The lists.

bool CPropLogic::findIn(const Props& props, uint32_t propId, TPROP& prop) {
    const auto found = std::ranges::find(props, propId, &TPROP::propId);
    if (found == props.end()) {
        return false;
    }
    prop = *found;
    return true;
}

bool CPropLogic::HadTheProp(uint32_t propId) {
    return std::ranges::find(own_, propId, &TPROP::propId) != own_.end();
}

bool CPropLogic::CanUseTheProp(uint32_t propId) {
    const auto found = std::ranges::find(own_, propId, &TPROP::propId);
    return found != own_.end() && found->count >= 1;
}

void CPropLogic::SetPropList(const Props& props) {
    catalogue_ = props;
}

const CPropLogic::Props& CPropLogic::GetPropList() {
    return catalogue_;
}

bool CPropLogic::GetPropInfo(uint32_t propId, TPROP& prop) {
    return findIn(catalogue_, propId, prop);
}

void CPropLogic::ClearPropList() {
    catalogue_.clear();
}

CPropLogic::Props CPropLogic::GetSelfPropList() {
    return own_;
}

bool CPropLogic::GetSelfPropInfo(uint32_t propId, TPROP& prop) {
    return findIn(own_, propId, prop);
}

void CPropLogic::ClearSelfPropList() {
    own_.clear();
}

CPropLogic::Props CPropLogic::GetSelfHeadPropList() {
    return ownPortraits_;
}

bool CPropLogic::GetSelfHeadPropInfo(uint32_t propId, TPROP& prop) {
    return findIn(ownPortraits_, propId, prop);
}

void CPropLogic::ClearSelfHeadPropList() {
    ownPortraits_.clear();
}

bool CPropLogic::HadGetAllSelfPropInfo() {
    return HadGetPropConfigFile() && HadGetSelfPropList();
}

bool CPropLogic::HadGetPropConfigFile() {
    return configRead_;
}

bool CPropLogic::HadGetSelfPropList() {
    return ownListed_;
}

void CPropLogic::UpdataSelfPropInfo() {
    ownPortraits_.clear();
    for (TPROP& prop : own_) {
        TPROP known;
        if (GetPropInfo(prop.propId, known)) {
            prop.description = known.description;
            prop.name = known.name;
            prop.kind = known.kind;
            prop.pictureUrl = known.pictureUrl;
            prop.script = known.script;
        }
    }
    for (const TPROP& prop : own_) {
        if (prop.kind == PropKind::kHeadPortrait) {
            ownPortraits_.push_back(prop);
        }
    }
}

// The own props.

void CPropLogic::ReqPlayerPropsData(int where) {
    CLobby30* lobby = CLobbyManager::shareLobbyManager()->GetLobby();
    if (!lobby || lobby->GetLoginState() != LoginState::kLoggedIn) {
        return;
    }
    if (!gameData().GetisOpenProp()) {
        WriteLog(0, "%s", kSwitchedOff);
        return;
    }
    ownListed_ = false;
    if (where == kOutsideRoom) {
        lobby->ReqPlayerPropsData();
    } else if (where == kInRoom) {
        lobby->ReqPlayerPropsDataOnRoom();
    }
}

void CPropLogic::OnRespPlayerPropsData(int flag, const TPROPSDATA& data) {
    if (flag != 0) {
        ShowPlayerPropsDataErr(flag, "");
        return;
    }
    ownListed_ = true;
    own_.clear();
    const auto counted = std::min<size_t>(std::max(data.countedCount, 0), TPROPSDATA::kMaxCounted);
    for (size_t index = 0; index < counted; ++index) {
        own_.push_back({.propId = static_cast<uint32_t>(data.countedIds[index]),
                        .count = data.countedAmounts[index],
                        .endTime = static_cast<uint32_t>(data.countedEndTimes[index])});
    }
    const auto timed = std::min<size_t>(std::max(data.timedCount, 0), TPROPSDATA::kMaxTimed);
    for (size_t index = 0; index < timed; ++index) {
        const auto propId = static_cast<uint32_t>(data.timedIds[index]);
        const auto found = std::ranges::find(own_, propId, &TPROP::propId);
        if (found != own_.end()) {
            found->expiryTime = data.timedExpiries[index];
        } else {
            own_.push_back({.propId = propId, .expiryTime = data.timedExpiries[index]});
        }
    }
    if (HadGetAllSelfPropInfo()) {
        UpdataSelfPropInfo();
        UpdateSelfPropUI(own_);
    }
}

// Using a prop.

bool CPropLogic::UseProp(uint32_t propId, const Fields& extra) {
    if (!gameData().GetisOpenProp()) {
        WriteLog(0, "道具功能以关闭，无法使用道具");
        return false;
    }
    const TLOBBYPLAYERDATA& self = gameData().GetSelfData();
    HttpManager::Parameters parameters = {{"gameid", std::to_string(gameData().GetGameID())},
                                          {"areaid", std::to_string(self.areaid)},
                                          {"numid", std::to_string(self.numid)},
                                          {"propid", std::to_string(propId)}};
    for (const auto& [key, value] : extra) {
        parameters[key] = value;
    }
    HttpManager::sharedHttpManager()->HttpRequestPost(EREQ_PROP_USE, "/asset/prop/consume", parameters);
    return true;
}

// A failure and an error code are shown, and answer false and true.
std::optional<LenientJson> CPropLogic::successOf(LONG result, const char* text, bool& answer) {
    if (result != kHttpSucceeded) {
        ShowHttpResultErr(0, kNoServer);
        answer = false;
        return std::nullopt;
    }
    std::optional<LenientJson> reply = LenientJson::reply(result, text);
    if (!reply) {
        answer = false;
        return std::nullopt;
    }
    if (const int32_t code = (*reply)["code"].int32Or(); code != 0) {
        ShowHttpResultErr(code, (*reply)["message"].textOr());
        answer = true;
        return std::nullopt;
    }
    return reply;
}

bool CPropLogic::OnRespUseProp(LONG result, const char* text) {
    bool answer = false;
    const std::optional<LenientJson> reply = successOf(result, text, answer);
    if (!reply) {
        return answer;
    }
    ReqPlayerPropsData(kOutsideRoom);
    const auto propId = static_cast<uint32_t>((*reply)["data"]["propid"].int64Or());
    TPROP prop;
    if (!GetPropInfo(propId, prop)) {
        return false;
    }
    switch (prop.kind) {
        case PropKind::kClothing:
            return parseClothing(propId, *reply);
        case PropKind::kMembers:
            return parseMembers(propId, *reply);
        case PropKind::kJiPaiQi:
            return parseJiPaiQi(propId, *reply);
        case PropKind::kGift:
        case PropKind::kGiftToo:
            return parseGift(propId, *reply);
        case PropKind::kSynthesis:
            return parseSynthesisProps(propId, *reply);
        case PropKind::kPhysical:
            return parsePhysical(propId, *reply);
        case PropKind::kLotteryTicket:
            return parseLotteryTicket(propId, *reply);
        case PropKind::kHeadPortrait:
            return parseHeadPortrait(propId, *reply);
        default:
            return true;
    }
}

bool CPropLogic::showUseResult(uint32_t propId, const LenientJson& reply, UseFields kind) {
    const LenientJson data = reply["data"];
    Fields fields;
    if (kind == UseFields::kExpiry) {
        fields["etime"] = data["etime"].textOr();
    } else if (kind == UseFields::kGift) {
        fields["asr"] = std::to_string(data["asr"].int64Or());
    }
    if (kind == UseFields::kSynthesis || kind == UseFields::kGift) {
        const LenientJson props = data["props"];
        for (const std::string& name : props.memberNames()) {
            fields[name] = kind == UseFields::kSynthesis ? std::to_string(props[name].int32Or()) : props[name].textOr();
        }
    }
    ShowUsePropResult(reply["code"].int32Or(), propId, fields);
    return true;
}

bool CPropLogic::parseClothing(uint32_t propId, const LenientJson& reply) {
    return showUseResult(propId, reply, UseFields::kNone);
}

bool CPropLogic::parseMembers(uint32_t propId, const LenientJson& reply) {
    return showUseResult(propId, reply, UseFields::kNone);
}

bool CPropLogic::parsePhysical(uint32_t propId, const LenientJson& reply) {
    return showUseResult(propId, reply, UseFields::kNone);
}

bool CPropLogic::parseLotteryTicket(uint32_t propId, const LenientJson& reply) {
    return showUseResult(propId, reply, UseFields::kNone);
}

bool CPropLogic::parseJiPaiQi(uint32_t propId, const LenientJson& reply) {
    return showUseResult(propId, reply, UseFields::kExpiry);
}

bool CPropLogic::parseHeadPortrait(uint32_t propId, const LenientJson& reply) {
    return showUseResult(propId, reply, UseFields::kExpiry);
}

bool CPropLogic::parseSynthesisProps(uint32_t propId, const LenientJson& reply) {
    return showUseResult(propId, reply, UseFields::kSynthesis);
}

bool CPropLogic::parseGift(uint32_t propId, const LenientJson& reply) {
    return showUseResult(propId, reply, UseFields::kGift);
}

bool CPropLogic::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    switch (kind) {
        case EREQ_PROP_LIST:
            return OnRespPropListConfigFile(status, text);
        case EREQ_PROP_USE:
            return OnRespUseProp(status, text);
        default:
            return true;
    }
}

// Hooks.

bool CPropLogic::UpdateSelfPropUI(const Props& /*props*/) {
    return true;
}

int CPropLogic::UpdataPropUI(const Props& /*props*/) {
    return 0;
}

bool CPropLogic::ShowPlayerPropsDataErr(int /*flag*/, const std::string& /*text*/) {
    return true;
}

bool CPropLogic::ShowHttpResultErr(int /*code*/, const std::string& /*text*/) {
    return true;
}

bool CPropLogic::ShowUsePropResult(int /*code*/, uint32_t /*propId*/, const Fields& /*fields*/) {
    return true;
}

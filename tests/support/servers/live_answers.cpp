/*
 * Registers handlers that change the lobby's world when a web request comes in. The purchase
 * handlers also keep a book of orders under a lock of its own, which is released before the
 * world's lock is taken, so the two are not held together. The other handlers work on the world
 * directly and hold its lock while they read and change it. Handlers keep a reference to the
 * shared world, which must therefore outlive their use, but hold copies of the deposits and
 * settings.
 */
#include "support/servers/live_answers.h"

#include <json/value.h>
#include <json/writer.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <utility>

#include "support/web/guest_args.h"

namespace {

constexpr const char* kPropUse = "/v1/asset/prop/consume";
constexpr const char* kSetInfo = "/account/u/set_info";
constexpr const char* kModifyPassword = "/msc/user/newModifyPwd";

// An empty indentation puts the whole reply on one line, and emitUTF8 keeps the Chinese messages
// as they are instead of as escapes.
std::string jsonText(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["emitUTF8"] = true;
    writer["indentation"] = "";
    return Json::writeString(writer, value);
}

WebReply refusal(const char* message) {
    Json::Value reply;
    reply["code"] = 1;
    reply["message"] = message;
    return WebReply{.body = jsonText(reply)};
}

WebReply accepted(const Json::Value& data) {
    Json::Value reply;
    reply["code"] = 0;
    reply["message"] = "";
    reply["data"] = data;
    return WebReply{.body = jsonText(reply)};
}

// Takes decimal digits only, and the whole text must be used: "12" gives 12, while "", "-1", "12a"
// and 4294967296, which is one too large, are refused.
bool readId(const std::string& text, uint32_t& id) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size();
}

struct Order {
    uint32_t product = 0;
    bool credited = false;
};

// The orders' book, which the three answerers share.
struct OrderBook {
    std::mutex lock;
    std::map<std::string, Order> orders;
    uint32_t lastNumber = 0;
};

// Both numbers go out as JSON texts: a deposit of type 8 and value 500 is told as "8" and "500".
Json::Value depositData(const Deposit& deposit) {
    Json::Value data;
    data["depDesType"] = std::to_string(deposit.type);
    data["depValue"] = std::to_string(deposit.value);
    return data;
}

// Takes the world's lock itself, so the caller must not hold it. Any type but the score goes to
// the wealth; the script's reader admits no third type.
void credit(SharedWorld& shared, const Deposit& deposit) {
    const std::lock_guard lock(shared.lock);
    LobbyWorld::Player& player = shared.world.player;
    (deposit.type == Deposit::kScore ? player.score : player.wealth) += deposit.value;
}

// Gives the settings' name of the key, not the key itself. Areas 1, 10, 30 and 31 have a name
// each, and the others share one.
const char* accountKeyName(uint32_t areaId) {
    switch (areaId) {
        case 1:
            return "web.accountKey1";
        case 10:
            return "web.accountKey10";
        case 30:
            return "web.accountKey30";
        case 31:
            return "web.accountKey31";
        default:
            return "web.accountKeyOther";
    }
}

}  // namespace

void answerOrders(PaymentApi& api, SharedWorld& shared, const std::map<uint32_t, Deposit>& deposits) {
    // Each of the three handlers holds a share of the book, which keeps it alive after this
    // function has returned.
    const auto book = std::make_shared<OrderBook>();
    api.answerWith(PaymentApi::kOrder, [book, deposits](const WebRequest& request) {
        uint32_t product = 0;
        if (!readId(request.field("propid"), product) || !deposits.contains(product)) {
            return refusal("没有这件商品");
        }
        const std::lock_guard lock(book->lock);
        // The first order is LOOP1. Removing an order does not lower the number, so its id is not
        // given out again.
        const std::string id = "LOOP" + std::to_string(++book->lastNumber);
        book->orders[id] = Order{.product = product};
        Json::Value data;
        data["orderid"] = id;
        return accepted(data);
    });
    api.answerWith(PaymentApi::kOrderStatus, [book, deposits, &shared](const WebRequest& request) {
        Deposit deposit;
        bool credits = false;
        {
            const std::lock_guard lock(book->lock);
            const auto order = book->orders.find(request.field("orderid"));
            if (order == book->orders.end()) {
                return refusal("没有这个订单");
            }
            // The lookup cannot fail, since an order is only entered for a product that is in this
            // same map.
            deposit = deposits.at(order->second.product);
            // The mark is read and set in one step under the book's lock, so two status requests
            // at once cannot both credit. The first finds false and credits; later ones find true
            // and only tell the deposit.
            credits = !std::exchange(order->second.credited, true);
        }
        if (credits) {
            credit(shared, deposit);
        }
        return accepted(depositData(deposit));
    });
    api.answerWith(PaymentApi::kRemoveOrder, [book](const WebRequest& request) {
        const std::lock_guard lock(book->lock);
        if (book->orders.erase(request.field("orderid")) == 0) {
            return refusal("没有这个订单");
        }
        return accepted(Json::Value(Json::objectValue));
    });
}

void answerPropUses(ScriptedWeb& web, SharedWorld& shared) {
    web.answerWith(kPropUse, [&shared](const WebRequest& request) {
        uint32_t id = 0;
        if (!readId(request.field("propid"), id)) {
            return refusal("没有这件道具");
        }
        const std::lock_guard lock(shared.lock);
        auto& props = shared.world.props;
        // Used-up entries stay in the list with a count of 0 and are passed over. With two entries
        // of one id, counting 0 and 2, the second is used and drops to 1, and no count can fall
        // below zero.
        const auto prop = std::ranges::find_if(props, [id](const auto& own) { return own.id == id && own.count > 0; });
        if (prop == props.end()) {
            return refusal("没有这件道具");
        }
        --prop->count;
        Json::Value data;
        data["propid"] = std::to_string(id);
        return accepted(data);
    });
}

void answerAccountChanges(ScriptedWeb& web, SharedWorld& shared, const std::map<std::string, std::string>& settings) {
    web.answerWith(kSetInfo, [&shared, settings](const WebRequest& request) {
        const std::lock_guard lock(shared.lock);
        LobbyWorld::Player& player = shared.world.player;
        const auto key = settings.find(accountKeyName(player.areaId));
        const std::optional<Json::Value> args =
            key == settings.end() ? std::nullopt : decipheredArgs(request, key->second);
        // Without a key for the area there are no arguments either, so the first test also keeps
        // the signature check from using a missing key.
        if (!args || !guestSignatureHolds(request, key->second)) {
            return refusal("请求无法读取");
        }
        const Json::Value& fields = (*args)["fields"];
        const std::string nickname = fields["nickname"].isString() ? fields["nickname"].asString() : "";
        const std::string sex = fields["sex"].isString() ? fields["sex"].asString() : "";
        if ((*args)["numid"].asUInt() != player.numId) {
            return refusal("没有这个玩家");
        }
        if (!nickname.empty()) {
            player.nickname = nickname;
            player.accountText = nickname;
        }
        // Any other value, or none, leaves the sex as it was; an empty nickname likewise changes
        // nothing, and the reply still reports success.
        if (sex == "0" || sex == "1") {
            player.sex = sex[0];
        }
        Json::Value data;
        data["numid"] = player.numId;
        Json::Value reply = Json::Value(Json::objectValue);
        reply["code"] = 0;
        reply["message"] = "修改成功";
        reply["data"] = data;
        return WebReply{.body = jsonText(reply)};
    });
    web.answerWith(kModifyPassword, [&shared](const WebRequest& request) {
        const std::lock_guard lock(shared.lock);
        const std::string account = request.field("username");
        const std::string newPassword = request.field("newPwd");
        auto& passwords = shared.world.passwords;
        const auto known = passwords.find(account);
        Json::Value reply;
        // The old password is compared only if one is on record for the account; otherwise the new
        // one is simply stored. An empty new password is refused in either case, and its message
        // goes before that of a wrong old one.
        if ((known != passwords.end() && known->second != request.field("oldPwd")) || newPassword.empty()) {
            reply["return_code"] = -1;
            reply["data"]["message"] = newPassword.empty() ? "新密码不能为空" : "原密码错误";
            return WebReply{.body = jsonText(reply)};
        }
        passwords[account] = newPassword;
        reply["return_code"] = 0;
        reply["data"]["ptId"] = account;
        return WebReply{.body = jsonText(reply)};
    });
}

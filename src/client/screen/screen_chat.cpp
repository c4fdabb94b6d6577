// Chat, emotions and quick-talk phrases: sending them within the flood limit, and showing them in bubbles.
#include <tinyxml.h>

#include <algorithm>

#include "base/charset.h"
#include "base/clock.h"
#include "base/text.h"
#include "client/screen/screen_keys.h"
#include "client/screen/ui_framework.h"
#include "engine/files/file_system.h"
#include "engine/files/xml.h"
#include "platform/model/game_data.h"

namespace {

constexpr const char* kPhraseFile = "TalkList.xml";
constexpr size_t kLongestChat = 255;
constexpr uint32_t kWarningColor = 0xffff0000;
// The lobby sends this back in place of a line that it refuses.
constexpr std::string_view kRefusedLine = "聊天信息中有敏感词汇！";

constexpr int kEmotionCount = 10;
constexpr std::string_view kEmotionStart = "[/";
constexpr std::string_view kEmotionEnd = "e]";
constexpr size_t kLongestEmotion = 6;

constexpr UINT kBubbleStayFrames = 300;
constexpr UINT kBubbleFadeFrames = 60;
constexpr FLOAT kBubbleMargins = 60;

}  // namespace

// Returns the sorted phrases, and parses the file again only if its text has changed or the last
// parse failed. The static values are shared between screens, so a caller gets a copy of the list.
std::vector<uiFramework::Talk> uiFramework::readPhrases() {
    // Every table reads the file as it opens, and finds the text it found the last time.
    static std::optional<std::string> lastText;
    static std::vector<Talk> lastPhrases;
    std::optional<std::string> text = engine::files::read(kPhraseFile);
    // A missing file must not match: two empty optionals compare equal, which would bring back old
    // phrases.
    if (text && text == lastText) {
        return lastPhrases;
    }
    // Dropped before parsing, so after a failure the next call parses again, whatever text it
    // finds.
    lastText.reset();
    TiXmlDocument document;
    if (!engine::loadXml(kPhraseFile, text, document) || !document.FirstChildElement()) {
        return {};
    }
    std::vector<uiFramework::Talk> phrases;
    for (const TiXmlElement* element = document.FirstChildElement()->FirstChildElement("talklist"); element;
         element = element->NextSiblingElement("talklist")) {
        const auto text = [&](const char* name) { return std::string(textOrEmpty(element->Attribute(name))); };
        phrases.push_back(
            {leadingInteger(text("indexid")), text("ShortText"), text("Text"), text("talkm"), text("talkw")});
    }
    // The position in this order is what SendTalk sends and ShowTalk looks up, so both ends need
    // the same order. Phrases that cmpTalk ranks equal keep their order in the file.
    std::ranges::stable_sort(phrases, cmpTalk);
    lastText = std::move(text);
    lastPhrases = phrases;
    return phrases;
}

// The panel's lists.

void uiFramework::InitCommonPanel() {
    phrases_ = readPhrases();
    int position = 0;
    for (const Talk& phrase : phrases_) {
        const std::string item = numberedKey(TableKey::kPhraseItem, position);
        AppendDui(TableKey::kPhraseList, TableTemplate::kChatLine, item, position++);
        SetText(childKey(item, TableKey::kItemText), phrase.shortText.empty() ? phrase.text : phrase.shortText);
    }
}

void uiFramework::InitEmotionPanel() {
    // One number serves as the item's place, as the picture's frame and, after a tap, as the
    // number in the chat line.
    for (int emotion = 0; emotion < kEmotionCount; ++emotion) {
        const std::string item = numberedKey(TableKey::kEmotionItem, emotion);
        AppendDui(TableKey::kEmotionList, TableTemplate::kEmotion, item, emotion);
        LCCFunc::GoAniFrame(childKey(item, TableKey::kItemEmotion), emotion);
    }
}

// Sending.

void uiFramework::SetChatLimit(int32_t milliseconds, int16_t count) {
    chatWindow_ = milliseconds;
    chatLimit_ = count;
}

// Counts one attempt of this kind and tells whether it is within the limit. With 3 allowed in 5000
// ms, attempts at 0, 1000 and 2000 pass, one at 3000 fails, and one at 5000 opens a new window.
// Failed attempts are counted too, but do not lengthen the window.
bool uiFramework::IsCanSendChatByKind(CHATKIND kind) {
    const uint32_t now = GetTickCount();
    ChatCnt& sent = chatCounts_[kind];
    // The unsigned difference stays right when the tick count wraps to 0: from 0xffffff00 to 0x100
    // is 512 ms.
    if (sent.count == 0 || int64_t{now - sent.windowStart} >= chatWindow_) {
        sent = {.count = 1, .windowStart = now};
        return true;
    }
    return ++sent.count <= chatLimit_;
}

void uiFramework::ResetChatTo(UserId user) {
    chatTarget_ = user;
    const IPLAYER* partner = chatPartner();
    SetText(TableKey::kChatTarget, partner ? std::string("To:") + partner->getNickName() : "");
}

const IPLAYER* uiFramework::chatPartner() const {
    // Looked up at each use, so if the target can no longer be found, SendChat falls back to the
    // public channel in an online game.
    return chatTarget_ != selfId() ? findPlayer(chatTarget_) : nullptr;
}

bool uiFramework::SendChat(uint32_t color, const std::string& text) {
    // The hook receives the flood verdict, and its nonzero answer blocks the line. This comes
    // before the length check, so an overlong line also counts as an attempt.
    const bool blocked = OnSendChat(color, text, IsCanSendChatByKind(CHATKIND::kFreeChat)) != 0;
    // The length is in UTF-8 bytes, before conversion: 85 Chinese characters of three bytes each
    // fill the 255.
    if (text.size() > kLongestChat) {
        ShowChat(kWarningColor, "【系统提示】您输入的聊天信息太长了!", selfId());
        return false;
    }
    if (blocked || !selfPlayer()) {
        return !blocked;
    }
    const std::string wireText = utf8ToGb2312(text);
    if (!IsOnlineGame()) {
        const UserId user = chatPartner() ? chatTarget_ : selfId();
        msgMessageBox box{.brandId = brandIdOf(user), .numberId = numberIdOf(user), .method = BoxMethod::kChatLine};
        box.setText(wireText);
        SendPacketToServer(box);
    } else if (chatPartner()) {
        SendChatMsg(ChatChannel::kPrivate, color, brandIdOf(chatTarget_), numberIdOf(chatTarget_), wireText);
    } else {
        SendChatMsg(ChatChannel::kPublic, color, 0, 0, wireText);
    }
    return true;
}

bool uiFramework::SendTalk(uint32_t color, uint16_t position) {
    // The range is tested first: it guards the lookup in phrases_, and a bad position uses up none
    // of the limit.
    if (position >= phrases_.size() ||
        OnSendTalk(color, position, phrases_[position].text, IsCanSendChatByKind(CHATKIND::kPhrase)) != 0) {
        return false;
    }
    if (selfPlayer()) {
        const UserId user = chatPartner() ? chatTarget_ : selfId();
        SendPacketToServer(
            msgTalkMsg{.color = color, .brandId = brandIdOf(user), .numberId = numberIdOf(user), .phrase = position});
    }
    return true;
}

// Receiving and showing.

void uiFramework::OnPacketChatMsg(uint8_t channel, uint32_t color, uint32_t brandId, uint32_t numberId,
                                  const char* gb2312Text) {
    const std::string text = gb2312ToUtf8(textOrEmpty(gb2312Text));
    UserId sender = makeUserId(brandId, numberId);
    // The refusal is put down to the player, so it is shown as the player's own line.
    if (text == kRefusedLine) {
        const TLOBBYPLAYERDATA& self = CGameData::shareGameData()->GetSelfData();
        sender = makeUserId(static_cast<uint32_t>(self.areaid), static_cast<uint32_t>(self.numid));
    }
    if (OnChatMsg(sender, channel, color, text) != 0) {
        return;
    }
    // A hint can move the player to another room, so nobody else at the table may type one.
    const bool fromAnotherUser = sender != selfId() && findPlayer(sender);
    if (!fromAnotherUser && ParseChatMsgToHint(text)) {
        return;
    }
    if (channel == ChatChannel::kPublic && sender != kNoUser) {
        ShowChat(color, text, sender);
    }
}

// Expects an empty list, since the result is whether it holds anything afterwards. "[/3e]" adds 3;
// ordinary text adds nothing.
bool uiFramework::GetEmotion(Text text, std::vector<int32_t>& emotions) const {
    if (text.size() <= kLongestEmotion && text.starts_with(kEmotionStart) && text.ends_with(kEmotionEnd)) {
        emotions.push_back(leadingInteger(text.substr(kEmotionStart.size())));
    }
    return !emotions.empty();
}

void uiFramework::ShowChat(uint32_t color, const std::string& text, UserId user) {
    const IPLAYER* player = OnShowChat(color, text) == 0 ? findPlayer(user) : nullptr;
    if (!player) {
        return;
    }
    const int local = localOf(*player);
    if (std::vector<int32_t> emotions; GetEmotion(text, emotions)) {
        const std::string picture = numberedKey(TableKey::kBubbleEmotion, local);
        LCCFunc::GoAniFrame(picture, emotions.front());
        SetRender(numberedKey(TableKey::kBubbleText, local), false);
        // The bubble is passed as the key to hide, so the emotion appears without a backdrop. The
        // return below keeps it out of the history.
        ShowChatAction("", numberedKey(TableKey::kBubble, local), picture);
        return;
    }
    const int32_t lines = GetPanelCount(TableKey::kHistoryList);
    // Keys count from 1 and places from 0: with 3 lines present, the new one has key number 4 at
    // place 3.
    const std::string item = numberedKey(TableKey::kHistoryItem, lines + 1);
    AppendDui(TableKey::kHistoryList, TableTemplate::kChatLine, item, lines);
    // The colon matters: a tap on the line puts what follows the first one back into the chat
    // field.
    SetText(childKey(item, TableKey::kItemText), player->getNickName() + ("说:" + text));
    showTextBubble(local, text);
}

void uiFramework::ShowTalk(uint32_t color, uint16_t position, UserId user) {
    if (position >= phrases_.size() || OnShowTalk(color, position, user) != 0) {
        return;
    }
    if (const IPLAYER* player = findPlayer(user)) {
        const Talk& phrase = phrases_[position];
        PlayEffectFromPath((player->IsMale() ? phrase.maleSound : phrase.femaleSound).c_str(), FALSE);
        showTextBubble(localOf(*player), phrase.text);
    }
}

void uiFramework::showTextBubble(int local, const std::string& text) {
    const std::string label = numberedKey(TableKey::kBubbleText, local);
    // The text is set first because ShowChatAction sizes the bubble from the label.
    SetText(label, text);
    ShowChatAction(numberedKey(TableKey::kBubble, local), numberedKey(TableKey::kBubbleEmotion, local), label);
}

void uiFramework::ShowChatAction(Key backKey, Key otherKey, Key contentKey) {
    const auto showForAWhile = [this](Key key) {
        // A fade from the previous line may still be running. It is stopped and the alpha
        // restored, or the new content could start half faded and vanish early.
        LCCFunc::StopAction(key, Command::kFadeFinish);
        LCCFunc::SetAlpha(key, UINT8_MAX, FALSE);
        SetRender(key, true);
        LCCFunc::AutoFaceOut(key, kBubbleFadeFrames, kBubbleStayFrames, FALSE, TRUE, 0);
    };
    tagSize content;
    if (!otherKey.empty()) {
        SetRender(otherKey, false);
    }
    if (!contentKey.empty()) {
        showForAWhile(contentKey);
        LCCFunc::GetSize(contentKey, content);
    }
    if (!backKey.empty()) {
        showForAWhile(backKey);
        // The measured content decides the size: a label 200 wide gets a bubble of 260.
        LCCFunc::SetSize(backKey, content.width + kBubbleMargins, content.height);
    }
}

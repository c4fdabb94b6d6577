#include "lobby/services/bank/bank.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/format.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "lobby/services/hint.h"
#include "lobby/services/module_factory.h"
#include "platform/model/game_data.h"

struct CBank::Side {
    const char* edit;
    const char* slider;
    const char* fill;
    const char* crop;
    const char* transfer;
    const char* up;
    const char* down;
    // The request's kind.
    uint8_t type;
};

namespace {

using Side = CBank::Side;

constexpr Side kWallet = {BankKey::kWalletEdit, "KW_SCROLLBAR_WALLET", "KW_GUI_SET_WALLET",  "KW_CROP_SET_WALLET",
                          "KW_BTN_DEPOSIT",     "KW_BTN_WALLET_UP",    "KW_BTN_WALLET_DOWN", 2};
constexpr Side kBank = {BankKey::kBankEdit, "KW_SCROLLBAR_BANK", "KW_GUI_SET_BANK",  "KW_CROP_SET_BANK",
                        "KW_BTN_TAKEOUT",   "KW_BTN_BANK_UP",    "KW_BTN_BANK_DOWN", 1};
constexpr const Side* kSides[] = {&kWallet, &kBank};

constexpr const char* kPanel = "KW_BANK_BACK";
constexpr int kTransferSeconds = 10;
constexpr int kFullSlider = 100;
// A slider at or above this, and a share above the next, count as all.
constexpr int kNearlyAll = 98;
constexpr int kShownAsAll = 97;
constexpr int64_t kMostInRequest = std::numeric_limits<int32_t>::max();

constexpr const char* kFailed = "操作失败";
constexpr const char* kBadAmount = "转帐金额不符合要求.";

struct ResultRow {
    uint8_t result;
    const char* text;
};

// Results that the table lacks wait for the loading's own time-out.
constexpr ResultRow kResults[] = {
    {1, "数据库异常,请稍后再试."},
    {4, "数据库异常,请稍后再试."},
    {5, "数据库异常,请稍后再试."},
    {2, kBadAmount},
    {7, "金额不足或小于最低必须剩余的金额."},
    {8, "金额不足或小于最低必须剩余的金额."},
    {9, "操作异常,请稍后再试."},
    {10, "操作异常,请稍后再试."},
    {11, "操作异常,请稍后再试."},
    {12, "操作异常,请稍后再试."},
    {13, "银行密码错误."},
    {14, "银行密码错误."},
    {20, "游戏暂不支持划账功能."},
    {23, "转帐数量超出一次最大转帐额."},
};

CLobby30* lobby() {
    return CLobbyManager::shareLobbyManager()->GetLobby();
}

// The value of a text of digits alone, saturating far above any balance.
int64_t digitsValue(const std::string& text) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max() / 100;
    int64_t value = 0;
    for (const char digit : text) {
        value = std::min(value * 10 + (digit - '0'), kMost);
    }
    return value;
}

// Rounds half up, and shows 98 and 99 as all.
int percentOf(int64_t amount, int64_t total) {
    if (total < 1) {
        return 0;
    }
    const double share = static_cast<double>(amount) * kFullSlider / static_cast<double>(total);
    const double whole = std::floor(share);
    const int percent = static_cast<int>(whole) + (std::fmod(std::floor(share * 10), 10) >= 5 ? 1 : 0);
    return percent > kShownAsAll ? kFullSlider : percent;
}

}  // namespace

CBank* CBank::CreateBank() {
    return ModuleFactory<CBank>::create();
}

void CBank::ReleaseBank(CBank* bank) {
    delete bank;
}

CBank::CBank() : hint_(CHint::CreateHint()) {}

CBank::~CBank() = default;

void CBank::SetShellView(IGameShell* shell, IGameView* view) {
    LCCFunc::SetShellView(shell, view);
    hint_->SetShellView(shell, view);
    InitBank();
}

void CBank::InitBank() {
    bank_ = 0;
    purse_ = 0;
    step_ = 0;
    minimum_ = 0;
}

int CBank::OnUpdate(float dt) {
    hint_->OnUpdate(dt);
    return 1;
}

int CBank::ShowBank(signed char show) {
    InitBank();
    if (!show) {
        SetRender(kPanel, FALSE);
        return 1;
    }
    if (CLobby30* link = lobby()) {
        link->StandUp();
    }
    ReqSR();
    SetRender(kPanel, TRUE);
    const CGameData& data = *CGameData::shareGameData();
    step_ = data.GetBankFineTuneNumber();
    minimum_ = data.GetBankMinimumNumber();
    return 1;
}

// Requests.

void CBank::ReqSR() {
    if (CLobby30* link = lobby()) {
        link->ReqSR();
    }
}

void CBank::transfer(const Side& side) {
    const char* text = GetText(side.edit);
    const std::string shown = text ? text : "";
    // Only a whole number that the request can carry is sent; the rest would move another amount than the shown.
    if (!JudgeNum(shown) || digitsValue(shown) > kMostInRequest) {
        hint_->ShowMessageBox(kFailed, kBadAmount, TRUE);
        return;
    }
    hint_->ShowLoading(TRUE, kTransferSeconds);
    if (CLobby30* link = lobby()) {
        link->ReqHZ(side.type, static_cast<int32_t>(digitsValue(shown)), "");
    }
}

void CBank::ReqHuaZhangPurseToBank() {
    transfer(kWallet);
}

void CBank::ReqHuaZhangBankToPurse() {
    transfer(kBank);
}

void CBank::ReqRemit(int32_t numberId, int32_t areaId, int32_t amount, const std::string& password) {
    if (CLobby30* link = lobby()) {
        link->ReqRemit(numberId, areaId, amount, password);
    }
}

// Replies.

int CBank::OnRespSR(uint8_t result, int64_t purse, int64_t bank, uint8_t /*value*/) {
    purse_ = purse;
    bank_ = bank;
    UpdataBankInfo(purse, bank);
    if (bank_ <= 0) {
        SetBankBtnEnable(false);
    }
    if (purse_ <= minimum_) {
        SetWalletBtnEnable(false);
    }
    return result;
}

int CBank::OnRespHZ(uint8_t result, int64_t purse, int64_t bank) {
    if (result == 0) {
        purse_ = purse;
        bank_ = bank;
        UpdataBankInfo(purse, bank);
        UpdataBankGui(0);
        UpdataWalletGui(0);
        hint_->ShowMessageBox("操作成功", "划账成功", TRUE);
        SetBankBtnEnable(bank_ > 0);
        SetWalletBtnEnable(purse_ > minimum_);
        hint_->ShowLoading(FALSE);
        return 1;
    }
    const ResultRow* row = std::ranges::find(kResults, result, &ResultRow::result);
    if (row != std::end(kResults)) {
        hint_->ShowLoading(FALSE);
        hint_->ShowMessageBox(kFailed, row->text, TRUE);
    }
    return 1;
}

// The panel.

void CBank::UpdataBankInfo(int64_t purse, int64_t bank) {
    SetText("KW_WALLET_NUM", formatText("%lld", static_cast<long long>(purse)));
    SetText("KW_BANK_NUM", formatText("%lld", static_cast<long long>(bank)));
}

// A server may report a negative balance; it offers nothing.
int64_t CBank::availableOf(const Side& side) const {
    return std::max<int64_t>(&side == &kBank ? bank_ : purse_ - minimum_, 0);
}

void CBank::UpdataWalletGui(int64_t amount) {
    showAmount(kWallet, amount);
}

void CBank::UpdataBankGui(int64_t amount) {
    showAmount(kBank, amount);
}

void CBank::showAmount(const Side& side, int64_t amount) {
    const int64_t total = availableOf(side);
    amount = std::min(std::clamp<int64_t>(amount, 0, total), kMostInRequest);
    const int percent = percentOf(amount, total);
    SetScrollBarPos(side.slider, percent);
    SetRender(side.fill, percent != 0);
    // Without a slider there is no range to measure the fill by.
    if (const int32_t range = GetScrollBarRange(side.slider); range >= 1) {
        FLOAT width = 0;
        FLOAT height = 0;
        GetSize(side.fill, width, height);
        SetSize(side.crop, width * static_cast<FLOAT>(percent) / static_cast<FLOAT>(range), height);
    }
    SetText(side.edit, formatText("%lld", static_cast<long long>(amount)));
}

bool CBank::JudgeNum(const std::string& text) {
    return std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

void CBank::setEnabled(const Side& side, bool enable) {
    SetCapture(side.edit, enable);
    SetCapture(side.slider, enable);
    for (const char* button : {side.transfer, side.up, side.down}) {
        SetEnabled(button, enable);
    }
}

void CBank::SetWalletBtnEnable(bool enable) {
    setEnabled(kWallet, enable);
}

void CBank::SetBankBtnEnable(bool enable) {
    setEnabled(kBank, enable);
}

int64_t CBank::editAmount(const Side& side) {
    const char* text = GetText(side.edit);
    const std::string shown = text ? text : "";
    return JudgeNum(shown) ? digitsValue(shown) : 0;
}

void CBank::updateSide(const Side& side, int64_t amount) {
    if (&side == &kBank) {
        UpdataBankGui(amount);
    } else {
        UpdataWalletGui(amount);
    }
}

int CBank::OnUICommand(const std::string& key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint_->OnUICommand(key, command, wparam, lparam);
    for (const Side* side : kSides) {
        if (command == Command::kButtonClick && key == side->transfer) {
            side == &kBank ? ReqHuaZhangBankToPurse() : ReqHuaZhangPurseToBank();
        } else if (command == Command::kButtonClick && (key == side->up || key == side->down)) {
            const int64_t current = editAmount(*side);
            updateSide(*side, key == side->up ? current + step_ : current - step_);
        } else if (command == Command::kEditReturn && key == side->edit) {
            updateSide(*side, editAmount(*side));
        } else if (command == Command::kHorizontalScroll && key == side->slider) {
            int64_t position = std::clamp<int64_t>(static_cast<int64_t>(wparam), 0, kFullSlider);
            if (position >= kNearlyAll) {
                position = kFullSlider;
            }
            // Above 21474836 coins a 32-bit product would overflow.
            const int64_t total = availableOf(*side);
            const int64_t amount = position == kFullSlider
                                       ? total
                                       : total / kFullSlider * position + total % kFullSlider * position / kFullSlider;
            updateSide(*side, amount);
        }
    }
    return 0;
}

// The bank screen's logic: the purse and the bank balance, an amount chosen by edit box, slider or step, and the
// transfers between the two through the bank room. Balances and amounts are 64-bit; what goes into an edit box or a
// request is clamped to the request's 32 bits. GL thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gui/bindings/events/lcc_func.h"

class CHint;

namespace BankKey {

// The lobby's button to the bank.
constexpr const char* kButton = "KW_BTN_BANK";
// The amounts to move from the purse and from the bank.
constexpr const char* kWalletEdit = "KW_EDIT_WALLET_NUM";
constexpr const char* kBankEdit = "KW_EDIT_BANK_NUM";

}  // namespace BankKey

class CBank : public LCCFunc {
public:
    // One side of the panel: the purse or the bank.
    struct Side;

    static CBank* CreateBank();
    static void ReleaseBank(CBank* bank);

    CBank();
    ~CBank() override;

    void SetShellView(IGameShell* shell, IGameView* view) override;
    virtual void InitBank();
    virtual int OnUICommand(const std::string& key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual int OnUpdate(float dt);

    // Requests; nothing is sent without a lobby connection.

    virtual void ReqSR();
    // Each sends the amount of its edit box, when that is a whole number that fits the request.
    virtual void ReqHuaZhangPurseToBank();
    virtual void ReqHuaZhangBankToPurse();
    virtual void ReqRemit(int32_t numberId, int32_t areaId, int32_t amount, const std::string& password);

    // Replies.

    virtual int OnRespSR(uint8_t result, int64_t purse, int64_t bank, uint8_t value);
    virtual int OnRespHZ(uint8_t result, int64_t purse, int64_t bank);
    virtual int OnRespRemit(int64_t /*bank*/, uint8_t /*result*/) { return 1; }
    virtual int OnRespSetBankPwd(uint8_t /*result*/) { return 1; }

    // The panel.

    virtual void UpdataBankInfo(int64_t purse, int64_t bank);
    virtual void UpdataWalletGui(int64_t amount);
    virtual void UpdataBankGui(int64_t amount);
    // Every byte a decimal digit.
    virtual bool JudgeNum(const std::string& text);
    virtual void SetWalletBtnEnable(bool enable);
    virtual void SetBankBtnEnable(bool enable);
    virtual int ShowBank(signed char show);

    int64_t purse() const { return purse_; }
    int64_t bank() const { return bank_; }

private:
    // What the side may give.
    int64_t availableOf(const Side& side) const;
    void showAmount(const Side& side, int64_t amount);
    void setEnabled(const Side& side, bool enable);
    // The edit box's amount for a step or a confirmed edit: 0 unless it holds digits alone, saturating.
    int64_t editAmount(const Side& side);
    void transfer(const Side& side);
    void updateSide(const Side& side, int64_t amount);

    std::unique_ptr<CHint> hint_;
    int64_t bank_ = 0;
    int64_t purse_ = 0;
    int32_t step_ = 0;
    int32_t minimum_ = 0;
};

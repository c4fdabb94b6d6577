// A replay in memory, while its game is recorded or after it was loaded.
#pragma once

#include <optional>

#include "table/protocol/message.h"
#include "table/replay/replay_file.h"

class CGameSave {
public:
    // The two numbers that share the flags text: five digits, or their first two.
    static constexpr int32_t kLongFlag = 0;
    static constexpr int32_t kShortFlag = 1;

    // Always drops the steps. The owner and the second text stay in any case.
    void Clear(bool players, bool info);

    FP_ID_CODE& GetIdCode() { return code_; }
    FP_FILEINFO_V1& GetFileInfo() { return info_; }
    int64_t GetIId() const { return info_.id(); }
    // 0 stands for the last step.
    void SetGameStep(uint32_t step);
    // False for a number with too many digits. The short flag clears the long one.
    bool SetFlag(int32_t which, uint32_t value);
    uint32_t GetFlag(int32_t which) const;

    // Steps.

    void PushBackStep(uint16_t type, const char* data, uint32_t length, int64_t userId);
    template <TableMessage Record>
    void PushBackStep(const Record& record, int64_t userId = 0) {
        if (const auto body = encodeMessage(record)) {
            PushBackStep(Record::kMessageId, body->data(), body->length, userId);
        }
    }
    // Null past the end.
    const FP_STEP* SnapStep(size_t index) const { return index < steps_.size() ? &steps_[index] : nullptr; }
    // Copies as many bytes as fit, and gives their number as the length.
    bool GetStep(size_t index, uint16_t& type, uint32_t& time, uint32_t& length, std::span<char> buffer) const;

    // The stored form: see replay_file.h.

    bool SaveToStream(char* buffer, uint32_t& length) { return SaveFpToStream(buffer, length, code_, info_, steps_); }
    bool LoadFromStream(const char* buffer, uint32_t length) {
        return LoadFpFromStream(buffer, length, code_, info_, steps_);
    }
    bool ReLoadFromStream(const char* buffer, uint32_t length) {
        return ReLoadFpFromStream(buffer, length, code_, info_);
    }

private:
    FP_ID_CODE code_;
    FP_FILEINFO_V1 info_;
    ReplaySteps steps_;
    std::optional<int64_t> lastStepTime_;
};

// The lobby's file list, and joining a file from its chunks.

#include "base/log.h"
#include "lobby/net/logic/lobby_logic.h"
#include "lobby/net/protocol/tool.h"

using namespace Protocol::V20;

namespace {

// For all unfinished files together. Real ones are some thousand bytes.
constexpr size_t kMaxTransferBytes = 64 << 20;
constexpr size_t kMaxTransfers = 256;

}  // namespace

void CLobbyLogic::ReqFileVer(int32_t areaId, int32_t areaTypeId) {
    Send(Tool::ReqFileVer{.areaid = realAreaOf(areaId), .areatypeid = areaTypeId});
    logSent("Protocol::V20::Tool::ReqFileVer areaid=%d areatypeid=%d", areaId, areaTypeId);
}

void CLobbyLogic::ReqFile(int16_t fileIndex) {
    Send(Tool::ReqFile{.id = fileListId_,
                       .areaid = realAreaOf(player_.areaid),
                       .areatypeid = player_.areaTypeId,
                       .fileIndex = fileIndex});
    logSent("Protocol::V20::Tool::ReqFile  areatypeid=%d id=%d, fileIndex=%d", player_.areaTypeId, fileListId_,
            fileIndex);
}

void CLobbyLogic::onFileList(const Tool::RespFileVer& reply) {
    logReceived("Protocol::V20::Tool::RespFileVer  m_nFileListID=%d fileCount=%zu", reply.m_nFileListID,
                reply.files.size());
    fileListId_ = reply.m_nFileListID;
    listener().OnRespFileVer(reply.files);
}

void CLobbyLogic::onFileChunk(const Tool::RespFile& reply) {
    logReceived("Protocol::V20::Tool::RespFile  flag=%d fileName=%s", reply.flag,
                loggedGb2312Text(reply.fileName).c_str());
    if (reply.chunkIndex == 0) {
        transfers_[reply.fileName].clear();
    }
    // The rest of a file whose start is gone would be delivered as if it were whole.
    const auto transfer = transfers_.find(reply.fileName);
    if (transfer == transfers_.end()) {
        return;
    }
    size_t held = reply.chunk.size();
    for (const auto& [name, bytes] : transfers_) {
        held += bytes.size();
    }
    if (held > kMaxTransferBytes || transfers_.size() > kMaxTransfers) {
        WriteLog(0, "Dropped the lobby file %s: too much is in transfer", loggedGb2312Text(reply.fileName).c_str());
        transfers_.erase(transfer);
        return;
    }
    transfer->second += reply.chunk;
    if (reply.chunkIndex + 1 == reply.chunkCount) {
        const std::string file = std::move(transfers_.extract(transfer).mapped());
        listener().OnRespFile(reply.flag, reply.fileName, reinterpret_cast<const uint8_t*>(file.data()),
                              static_cast<int>(file.size()));
    }
}

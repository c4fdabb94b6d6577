// The app's data files: it saves those that the lobby sends, remembers their digests, and reads them into the model.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The files that the lobby delivers. Despite their names they are zlib streams.
constexpr const char* kLobbyDataFile = "LobbyData.zip";
constexpr const char* kGameListFile = "mobilegamelist.zip";

class CFileManager {
public:
    static CFileManager* sharedFileManager();
    // The caller owns the result.
    static CFileManager* CreateFileManager();
    // After the shared one is released, the next use makes another.
    static void ReleaseFileManager(CFileManager* manager);
    virtual ~CFileManager() = default;

    // Files in the writable folder. A name that would lead out of it is refused.

    virtual bool SaveFile(const std::string& name, const char* bytes, size_t length);
    virtual bool LoadFile(const std::string& name);
    // The cache owns the buffer, which ends in an extra NUL, until the file is released or loaded again.
    virtual bool LoadFile(const std::string& name, const char*& buffer, int32_t& size);
    virtual bool ReleaseFile(const std::string& name);

    // The digests that the lobby gave for its files.

    virtual bool SaveFileMD5(const std::string& name, const std::string& digest);
    virtual bool HaveSameFile(const std::string& name, const std::string& digest);

    // The parsers, in the order of a start.

    // Reads the downloaded file of that name, or the shipped one when it is missing or damaged.
    virtual bool ParseLobbyData(const std::string& name);
    virtual bool ParseSRSData();
    virtual bool ParseSceneData();
    virtual bool ParseSDKConfigData();
    virtual bool ParseStorageData();
    // False also when the list lacks servers, groups or a game for this version; what it has is applied.
    virtual bool ParseMobileGameList(const std::string& name);
    virtual bool ParseActivityInfos();

    static void stovs(std::string_view text, std::string_view separator, std::vector<std::string>& texts);

private:
    // Nothing when there is no such file; an empty text when it is damaged.
    std::optional<std::string> loadInflated(const std::string& name);
    // Makes the next login fetch the file again.
    void forgetDigest(const std::string& name);

    std::map<std::string, std::string> cache_;
};

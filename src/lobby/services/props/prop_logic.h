// The props' data and requests: the catalogue, read from a package that the platform names and that is fetched here;
// the player's own props, from the lobby; and his head portraits among them. It has no widgets: the props panel and
// the head-portrait panel show what it holds through the hooks at the end.
//
// It owns its downloads. Each ends with the last notice it gives, or with this object.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/types.h"
#include "platform/download/download_manager.h"
#include "platform/http/request_kinds.h"
#include "platform/lenient_json.h"

struct TPROPSDATA;

constexpr HTTPREQTYPES EREQ_PROP_LIST = 66;
constexpr HTTPREQTYPES EREQ_PROP_USE = 67;

struct TPROP {
    uint32_t propId = 0;
    int32_t count = 0;
    uint32_t kind = 0;
    std::string name;
    std::string description;
    std::string pictureUrl;
    int64_t expiryTime = 0;  // seconds since 1970; 0 is none
    int64_t endTime = 0;     // seconds since 1970; 0 is none
    std::map<std::string, std::string> script;
};

namespace PropKind {

constexpr uint32_t kClothing = 10001;
constexpr uint32_t kMembers = 20001;
constexpr uint32_t kJiPaiQi = 30001;
constexpr uint32_t kGift = 40001;
constexpr uint32_t kGiftToo = 50001;
constexpr uint32_t kSynthesis = 60001;
constexpr uint32_t kPhysical = 70001;
constexpr uint32_t kLotteryTicket = 80001;
constexpr uint32_t kHeadPortrait = 90001;

}  // namespace PropKind

namespace PropFiles {

constexpr const char* kFolder = "Resources/Downloads/Prop/";
constexpr const char* kPackage = "Resources/Downloads/Prop/PropConfig.zip";
constexpr const char* kPictureFolder = "Resources/Downloads/Prop/Picture/";
constexpr const char* kPackageMark = "PropFileMD5";

// Relative to the writable folder.
std::string picturePath(uint32_t propId);

}  // namespace PropFiles

class CPropLogic : public DownLoadManagerLitener {
public:
    using Props = std::vector<TPROP>;
    using Fields = std::map<std::string, std::string>;

    CPropLogic();
    ~CPropLogic() override;
    CPropLogic(const CPropLogic&) = delete;
    CPropLogic& operator=(const CPropLogic&) = delete;

    // Downloads.

    void OnError(DownLoadManager* manager, DownLoadManager::ErrorCode code) override;
    // Comes before the package is unpacked, so the package is read on its success.
    void OnUncompress(DownLoadManager* manager) override;
    void OnSuccess(DownLoadManager* manager) override;

    // The catalogue.

    virtual void ReqPropListConfigFile();
    virtual bool OnRespPropListConfigFile(LONG result, const char* text);
    virtual bool DownLoadPropListConfigFile(const std::string& url, const std::string& localName);
    // False when the file does not read.
    virtual bool DownLoadPropListConfigFileFinsh(const std::string& fileName);
    virtual bool ParsePropConfigFile(const std::string& path);
    virtual void DownLoadAllPropPicture();
    virtual void DownLoadPropPicture(uint32_t propId, const std::string& url, const std::string& localName);

    // The own props, and using one.

    // 1 outside a room, 0 in one.
    virtual void ReqPlayerPropsData(int where);
    virtual void OnRespPlayerPropsData(int flag, const TPROPSDATA& data);
    virtual bool UseProp(uint32_t propId, const Fields& extra);
    virtual bool OnRespUseProp(LONG result, const char* text);
    virtual bool parseLotteryTicket(uint32_t propId, const LenientJson& reply);
    virtual bool parseMembers(uint32_t propId, const LenientJson& reply);
    virtual bool parseJiPaiQi(uint32_t propId, const LenientJson& reply);
    virtual bool parseGift(uint32_t propId, const LenientJson& reply);
    virtual bool parseSynthesisProps(uint32_t propId, const LenientJson& reply);
    virtual bool parsePhysical(uint32_t propId, const LenientJson& reply);
    virtual bool parseClothing(uint32_t propId, const LenientJson& reply);
    virtual bool parseHeadPortrait(uint32_t propId, const LenientJson& reply);

    // The lists.

    virtual bool HadTheProp(uint32_t propId);
    virtual bool CanUseTheProp(uint32_t propId);
    virtual void SetPropList(const Props& props);
    virtual const Props& GetPropList();
    virtual bool GetPropInfo(uint32_t propId, TPROP& prop);
    virtual void ClearPropList();
    virtual Props GetSelfPropList();
    virtual bool GetSelfPropInfo(uint32_t propId, TPROP& prop);
    virtual void ClearSelfPropList();
    virtual Props GetSelfHeadPropList();
    virtual bool GetSelfHeadPropInfo(uint32_t propId, TPROP& prop);
    virtual void ClearSelfHeadPropList();
    virtual bool HadGetAllSelfPropInfo();
    virtual bool HadGetPropConfigFile();
    virtual bool HadGetSelfPropList();
    virtual void UpdataSelfPropInfo();
    // Kinds 66 and 67 go to their replies; any other is true.
    virtual bool OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);

    // What the panels show. Nothing here.

    virtual bool UpdateSelfPropUI(const Props& props);
    virtual int UpdataPropUI(const Props& props);
    virtual bool ShowPlayerPropsDataErr(int flag, const std::string& text);
    virtual bool ShowHttpResultErr(int code, const std::string& text);
    virtual bool ShowUsePropResult(int code, uint32_t propId, const Fields& fields);

    // Nothing asks for these.

    virtual bool ObtainPlayerTicksCount() { return true; }
    virtual void ParsePlayerTicksCount(const char* /*text*/, LONG /*result*/) {}
    virtual bool ObtainPackageList() { return true; }
    virtual void ParsePackageList(const char* /*text*/, LONG /*result*/) {}

    // The transfers under way, by local name.
    size_t transfers() const { return downloads_.size(); }

private:
    enum class UseFields { kNone, kExpiry, kSynthesis, kGift };

    // The reply of a successful request with code 0, or nothing with what the reply step answers.
    std::optional<LenientJson> successOf(LONG result, const char* text, bool& answer);

    bool showUseResult(uint32_t propId, const LenientJson& reply, UseFields fields);
    // False when one for that name is under way already.
    bool startDownload(const std::string& url, const std::string& localName, const std::string& mark);
    void endDownload(DownLoadManager* manager);
    void fetchPackage(const std::string& url);
    static bool findIn(const Props& props, uint32_t propId, TPROP& prop);

    Props catalogue_;
    Props own_;
    Props ownPortraits_;
    bool configRead_ = false;
    bool ownListed_ = false;
    std::map<std::string, std::unique_ptr<DownLoadManager>> downloads_;
};

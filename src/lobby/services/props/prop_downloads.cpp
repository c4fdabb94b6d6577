// The catalogue: its request, the package and the pictures that it names.
#include "base/base_func.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/files/file_system.h"
#include "engine/render/texture_cache.h"
#include "lobby/services/model.h"
#include "lobby/services/props/prop_logic.h"
#include "platform/files/file_manager.h"
#include "platform/files/xml_elements.h"
#include "platform/http/http_manager.h"
#include "platform/lenient_json.h"

namespace {

constexpr const char* kPictureMarkFormat = "PicID_%u";

CFileManager& files() {
    return *CFileManager::sharedFileManager();
}

// A name from the server stays inside the props' folder.
bool isPlainName(const std::string& name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos &&
           name.find('\\') == std::string::npos;
}

TPROP propOf(const TiXmlElement& element) {
    TPROP prop{.propId = static_cast<uint32_t>(integerOf(element, "id")),
               .kind = static_cast<uint32_t>(integerOf(element, "propstype")),
               .name = textOf(element, "name"),
               .description = textOf(element, "descp"),
               .pictureUrl = textOf(element, "pic")};
    CBaseFunc::Texts pieces;
    CBaseFunc::stovs(textOf(element, "script"), ";", pieces);
    for (const std::string& piece : pieces) {
        CBaseFunc::Texts parts;
        CBaseFunc::stovs(piece, "=", parts);
        if (parts.size() == 2) {
            prop.script[parts[0]] = parts[1];
        }
    }
    return prop;
}

}  // namespace

void CPropLogic::ReqPropListConfigFile() {
    if (!gameData().GetisOpenProp()) {
        WriteLog(0, "道具功能以关闭");
        return;
    }
    HttpManager::sharedHttpManager()->HttpRequestGet(EREQ_PROP_LIST, "/asset/prop/list",
                                                     {{"areaid", std::to_string(gameData().GetDefAreaID())},
                                                      {"gameid", std::to_string(gameData().GetGameID())},
                                                      {"channelid", gameData().GetGameChannelType()}});
}

bool CPropLogic::OnRespPropListConfigFile(LONG result, const char* text) {
    bool answer = false;
    const std::optional<LenientJson> reply = successOf(result, text, answer);
    if (!reply) {
        return answer;
    }
    const std::string fileName = (*reply)["data"]["filename"].textOr();
    const std::string url = (*reply)["data"]["url"].textOr();
    if (!isPlainName(fileName)) {
        WriteLog(0, "CPropLogic: refused the prop file name \"%s\"", loggedText(fileName).c_str());
        return true;
    }
    // A package that was read before is read again, and fetched anew when its file no longer reads.
    if (!files().HaveSameFile(PropFiles::kPackageMark, url) || !DownLoadPropListConfigFileFinsh(fileName)) {
        fetchPackage(url);
    }
    return true;
}

void CPropLogic::fetchPackage(const std::string& url) {
    DownLoadPropListConfigFile(url, PropFiles::kPackage);
}

bool CPropLogic::DownLoadPropListConfigFile(const std::string& url, const std::string& localName) {
    return startDownload(url, localName, PropFiles::kPackageMark);
}

void CPropLogic::DownLoadPropPicture(uint32_t propId, const std::string& url, const std::string& localName) {
    startDownload(url, localName, formatText(kPictureMarkFormat, propId));
}

// Nothing starts for an empty address.
bool CPropLogic::startDownload(const std::string& url, const std::string& localName, const std::string& mark) {
    if (url.empty() || downloads_.contains(localName)) {
        return false;
    }
    auto download = std::make_unique<DownLoadManager>();
    download->SetUserData(mark.c_str());
    download->SetDelegate(this);
    download->Start(url.c_str(), localName.c_str());
    downloads_[localName] = std::move(download);
    return true;
}

// A downloader may go within its own notice.
void CPropLogic::endDownload(DownLoadManager* manager) {
    std::erase_if(downloads_, [manager](const auto& entry) { return entry.second.get() == manager; });
}

bool CPropLogic::DownLoadPropListConfigFileFinsh(const std::string& fileName) {
    if (!ParsePropConfigFile(engine::files::writableFolder() + PropFiles::kFolder + fileName)) {
        return false;
    }
    DownLoadAllPropPicture();
    UpdataPropUI(catalogue_);
    configRead_ = true;
    if (ownListed_) {
        UpdataSelfPropInfo();
        UpdateSelfPropUI(own_);
    }
    return true;
}

bool CPropLogic::ParsePropConfigFile(const std::string& path) {
    TiXmlDocument document;
    if (!document.LoadFile(path.c_str())) {
        return false;
    }
    Props props;
    for (const TiXmlElement* element : childrenOf(document)) {
        props.push_back(propOf(*element));
    }
    SetPropList(props);
    return true;
}

void CPropLogic::DownLoadAllPropPicture() {
    for (const TPROP& prop : Props(catalogue_)) {
        if (!files().HaveSameFile(formatText(kPictureMarkFormat, prop.propId), prop.pictureUrl)) {
            DownLoadPropPicture(prop.propId, prop.pictureUrl, PropFiles::picturePath(prop.propId));
        }
    }
}

void CPropLogic::OnUncompress(DownLoadManager* /*manager*/) {}

void CPropLogic::OnError(DownLoadManager* manager, DownLoadManager::ErrorCode /*code*/) {
    endDownload(manager);
}

// The package is marked only once it reads, and a picture's old texture is let go, so that the new one shows.
void CPropLogic::OnSuccess(DownLoadManager* manager) {
    const std::string mark = manager->GetUserData();
    const std::string url = manager->GetPackageUrl();
    const std::string localName = manager->GetStorageName();
    const std::string xmlName = manager->GetZipXmlName();
    endDownload(manager);
    if (mark == PropFiles::kPackageMark) {
        if (!DownLoadPropListConfigFileFinsh(xmlName)) {
            WriteLog(0, "CPropLogic: the prop package does not read");
            return;
        }
    } else {
        engine::TextureCache::instance().forget(engine::files::writableFolder() + localName);
    }
    files().SaveFileMD5(mark, url);
    UpdateSelfPropUI(own_);
}

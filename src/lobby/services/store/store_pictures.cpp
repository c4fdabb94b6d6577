// The product pictures: downloaded at most six at a time, their addresses kept, shown when they land.
#include <algorithm>

#include "lobby/services/payment/recharge_logic.h"
#include "lobby/services/store/store.h"
#include "lobby/services/store/store_keys.h"
#include "platform/stored_values.h"

namespace {

// Each flagged product's picture goes from DownLoadProductsPic to DownLoadURLToLocal, which starts
// it or queues it when the places are taken. A download carries the product id as its tag and the
// storage key as its user data, so the callbacks need no other record to know what to update.
// Success and error both end in finishDownload, which frees the place and starts the next in order
// of arrival.
constexpr size_t kMostDownloads = 6;
constexpr std::string_view kPictureEnding = ".png";

}  // namespace

void CStore::DownLoadProductsPic() {
    const std::vector<TProduct> products = *CRechargeLogic::ShareRechargeLogic()->GetAllProductInfos();
    for (const TProduct& product : products) {
        if (product.bSavePic != 1) {
            continue;
        }
        const std::string key = store_keys::pictureKey(product.strId);
        const std::string file = key + std::string(kPictureEnding);
        // The address is stored before the file exists; OnError removes it again if the download
        // fails.
        stored::save(key, product.strPicUrl);
        DownLoadURLToLocal(product.strPicUrl.c_str(), file.c_str(), product.strId, key.c_str());
    }
}

void CStore::DownLoadURLToLocal(const char* url, const char* fileName, int tag, const char* caller) {
    // The texts are copied, because a waiting picture outlives the caller's pointers:
    // DownLoadProductsPic passes those of strings local to its loop.
    PicDownloadCache picture{
        .url = url ? url : "", .fileName = fileName ? fileName : "", .caller = caller ? caller : "", .tag = tag};
    if (downloads_.size() < kMostDownloads) {
        startDownload(picture);
    } else {
        waitingDownloads_.push_back(std::move(picture));
    }
}

void CStore::startDownload(const PicDownloadCache& picture) {
    auto download = std::make_unique<DownLoadManager>();
    download->SetDelegate(this);
    download->SetTag(picture.tag);
    download->SetUserData(picture.caller.c_str());
    // The list owns the download before it starts, so a callback from within Start finds it there.
    // Such a callback may also destroy it, so nothing uses the pointer after Start.
    DownLoadManager* const started = download.get();
    downloads_.push_back(std::move(download));
    started->Start(picture.url.c_str(), picture.fileName.c_str());
}

void CStore::OnSuccess(DownLoadManager* download) {
    if (!download) {
        return;
    }
    const std::string name = download->GetStorageName();
    const size_t dot = name.rfind('.');
    // A name without a dot must be caught first, since substr would throw on npos. A file with
    // another ending stores and shows nothing but still gives up its place.
    if (dot != std::string::npos && name.substr(dot) == kPictureEnding) {
        stored::save(download->GetUserData(), download->GetPackageUrl());
        UpdateProductPic(download->GetTag());
    }
    // This comes last, because it destroys the download whose name, tag and user data were read
    // above.
    finishDownload(download);
}

void CStore::OnError(DownLoadManager* download, DownLoadManager::ErrorCode /*code*/) {
    if (!download) {
        return;
    }
    stored::remove(download->GetUserData());
    finishDownload(download);
}

// Destroys the download, which may be the caller, and gives its place to the first that waits.
void CStore::finishDownload(DownLoadManager* download) {
    const auto found = std::ranges::find(downloads_, download, &std::unique_ptr<DownLoadManager>::get);
    if (found != downloads_.end()) {
        downloads_.erase(found);
    }
    // The count is tested again because a download that was not in the list frees no place.
    if (!waitingDownloads_.empty() && downloads_.size() < kMostDownloads) {
        const PicDownloadCache next = waitingDownloads_.front();
        waitingDownloads_.pop_front();
        startDownload(next);
    }
}

int CStore::UpdateProductPic(int productId) {
    CRechargeLogic& logic = *CRechargeLogic::ShareRechargeLogic();
    TProduct product;
    if (!logic.GetProductInfo(productId, product)) {
        box(store_keys::kListFailed, store_keys::kNoConfiguration);
        return 0;
    }
    const std::string file = store_keys::pictureFile(productId);
    FromTextureEx(GetProductUIKeyword(productId, store_keys::kProductPictureItem), store_keys::kProductPicture, file);
    FromTextureEx(GetQuickProductUIKeyword(productId, store_keys::kQuickProductPictureItem),
                  store_keys::kQuickProductPicture, file);
    std::vector<int> products;
    TProduct first;
    // Both list pictures are set by now. The single quick recharge picture belongs to the group's
    // first product, so without a configured group or a known first product the answer is 0.
    if (!GetRechargeConfig(rechargeGroupId_, products) || products.empty() ||
        !logic.GetProductInfo(products.front(), first)) {
        return 0;
    }
    if (products.front() == productId) {
        FromTextureEx(store_keys::kRechargePicture, store_keys::kProductPicture, file);
    }
    return 1;
}

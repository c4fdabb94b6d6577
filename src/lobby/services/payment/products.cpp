// The product list and the start of a purchase.
#include <algorithm>

#include "base/base_func.h"
#include "base/format.h"
#include "base/log.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/module_factory.h"
#include "lobby/services/payment/recharge_logic.h"
#include "lobby/services/payment/sdk_providers.h"
#include "platform/files/payment_settings.h"
#include "platform/http/http_manager.h"
#include "platform/lenient_json.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"

namespace {

constexpr const char* kProductsPath = "/pay/products";

// The first configured SDK id, whatever the type in force.
SDKID configuredSdkId() {
    return CBaseFunc::ston(CGameData::shareGameData()->GetSdkAndroidIDs());
}

}  // namespace

CRechargeLogic* CRechargeLogic::ShareRechargeLogic() {
    return SharedModule<CRechargeLogic>::share<&CRechargeLogic::CreateRechargeLogic>();
}

CRechargeLogic* CRechargeLogic::CreateRechargeLogic() {
    return ModuleFactory<CRechargeLogic>::create();
}

void CRechargeLogic::ReleaseRechargeLogic(CRechargeLogic* logic) {
    SharedModule<CRechargeLogic>::release(logic);
}

CRechargeLogic::CRechargeLogic() : lobby_(CLobbyManager::shareLobbyManager()->GetLobby()) {}

void CRechargeLogic::SetProductKey(const std::string& key) {
    paymentSettings().productKey = key;
}

std::string CRechargeLogic::GetProductKey() const {
    return paymentSettings().productKey;
}

int CRechargeLogic::GetProductInfo(int id, TProduct& out) const {
    const auto found = std::ranges::find(products_, id, &TProduct::strId);
    if (found == products_.end()) {
        return 0;
    }
    out = *found;
    return 1;
}

int CRechargeLogic::ObtainProductsList() {
    CThirdSDKManager* const manager = CThirdSDKManager::ShareThirdSDKManager();
    if (GetProductKey().empty()) {
        WriteLog(0, "CRL:没有配置关键字");
        return 1;
    }
    if (manager->GetSDKType() == SdkType::kNone) {
        WriteLog(0, "CRL:没有配置SDKID");
        return 1;
    }
    HttpManager::sharedHttpManager()->HttpRequestGet(
        EREQ_PRODUCTS_LIST, kProductsPath,
        {{"storekey", GetProductKey()}, {"sdk_id", formatText("%d", manager->GetSDKType())}});
    manager->LoadSDK();
    return 0;
}

int CRechargeLogic::ParseProductsList(LONG result, const char* text, std::string& error) {
    WriteLog(0, "CRL:回复请求商品列表");
    const std::optional<LenientJson> reply =
        payment::readReply(result, text, "CRL:请求商品列表错误:lResult非0", "CRL:请求商品列表错误:http格式解析失败");
    if (!reply) {
        return 1;
    }
    if ((*reply)["code"].int64Or() != 0) {
        error = (*reply)["message"].textOr();
        WriteLog(0, "CRL:请求商品列表错误:%s", loggedText(error).c_str());
        return 1;
    }
    const LenientJson data = (*reply)["data"];
    const LenientJson props = data["props"];
    const size_t count = props.size();
    if (count == 0) {
        WriteLog(0, "CRL:请求商品返回列表中商品数量为0个");
        return 1;
    }
    if (configuredSdkId() == SdkType::kDrPeng) {
        const LenientJson config = data["config"];
        if (config.size() == 0) {
            WriteLog(0, "CRL:请求商品返回列表中支付配置信息不全");
            return 1;
        }
        const std::string partnerId = config["partnerId"].textOr();
        const std::string partnerKey = config["partnerKey"].textOr();
        WriteLog(0, "CRL:获取到DrP信息");
        CThirdSDKManager* const manager = CThirdSDKManager::ShareThirdSDKManager();
        if (manager->GetIAPDrPeng()) {
            manager->SetDrPengID(partnerId);
            manager->SetDrPengKey(partnerKey);
        }
    }
    ClearProductInfos();

    // By product, its billing code under each SDK id.
    std::vector<std::map<std::string, std::string>> codes(count);
    const LenientJson billing = data["ex"];
    for (size_t entry = 0; entry < billing.size(); ++entry) {
        CBaseFunc::Texts parts;
        CBaseFunc::stovs(billing[entry]["ext"].textOr(), ",", parts);
        if (parts.size() != count) {
            WriteLog(0, "CRL:商品数量与计费点代码数量不符！");
            return 1;
        }
        const std::string sdkId = billing[entry]["sdkid"].textOr();
        for (size_t index = 0; index < count; ++index) {
            codes[index].emplace(sdkId, parts[index]);
        }
    }
    if (billing.size() == 0) {
        return 0;
    }
    for (size_t index = 0; index < count; ++index) {
        const LenientJson item = props[index];
        TProduct product;
        product.strId = item["id"].int32Or();
        product.strTitle = item["name"].textOr();
        product.strDescription = item["desc"].textOr();
        product.fPrice = static_cast<float>(item["parprice"].realOr());
        product.strLocalePrice = formatText("￥%0.2f", product.fPrice);
        product.strPicUrl = item["pic"].textOr();
        product.mapExtProductID = std::move(codes[index]);
        product.bSavePic =
            stored::load(stored::kProductPicturePrefix + std::to_string(product.strId)) == product.strPicUrl ? 0 : 1;
        WriteLog(0, "CRL:商品信息:strId:%d,strDescription:%s,strTitle:%s,fPrice:%.2f,strLocalePrice:%s,bSavePic:%d",
                 product.strId, loggedText(product.strDescription).c_str(), loggedText(product.strTitle).c_str(),
                 product.fPrice, product.strLocalePrice.c_str(), product.bSavePic);
        AddProductInfo(product);
    }
    return 0;
}

int CRechargeLogic::OnRespProductsList(LONG result, const char* text, std::string& error) {
    return ParseProductsList(result, text, error);
}

int CRechargeLogic::ObtainBuyProduct(int productId) {
    if (products_.empty()) {
        SetPayProductBackID(productId);
        ObtainProductsList();
        return 1;
    }
    TProduct product;
    if (GetProductInfo(productId, product)) {
        SetPayProduct(product);
        ObtainProductSubmitLog(product);
    }
    return 1;
}

// A reply of 60 products read by the purchase logic and the store's panel built anew from it, with every product's
// picture on disk, and the frame drawn.
#include <benchmark/benchmark.h>

#include "base/format.h"
#include "engine/files/file_system.h"
#include "lobby/services/payment/recharge_logic.h"
#include "lobby/services/store/store.h"
#include "platform/stored_values.h"
#include "support/bindings/bus_stage.h"
#include "support/bridge/test_device.h"
#include "support/common/log_capture.h"
#include "support/engine/stage.h"

namespace {

constexpr int kProducts = 60;

std::string productsReply() {
    std::string props;
    std::string codes;
    for (int id = 1; id <= kProducts; ++id) {
        props += formatText(R"(%s{"id":%d,"name":"金币%d","desc":"%d000金币","parprice":"%d.5","pic":"p%d"})",
                            id == 1 ? "" : ",", id, id, id, id, id);
        codes += formatText("%sC%d", id == 1 ? "" : ",", id);
        stored::save(formatText("RechargePic-%d", id), formatText("p%d", id));
        writePng(engine::files::writableFolder() + formatText("RechargePic-%d.png", id), 96, 96, {216, 154, 58, 255});
    }
    return R"({"code":0,"data":{"props":[)" + props + R"(],"ex":[{"sdkid":"1","ext":")" + codes + R"("}]}})";
}

void rebuildProducts(benchmark::State& state) {
    const LogCapture quiet;
    TestDevice device;
    BusStage stage;
    stage.defineFrames("Frames", 10, 10);
    stage.writeTemplates(R"(<DUI Type="DProduct"><GUI Type="Gui" Size="220,280">
        <GUI Type="TextCtrl" Key="KW_PRODUCT_NAME_TEXT" Size="200,30"/>
        <GUI Type="TextCtrl" Key="KW_PRODUCT_INFO_TEXT" Size="200,30" Offset="0,170"/>
        <GUI Type="Gui" Key="KW_STORE_PRODUCT_PIC" Res="Test.Frames" Size="96,96" Offset="60,50"/>
        <GUI Type="Button" Key="KW_PURCHASE_BTN" Res="Test.Frames" Size="150,40" Offset="35,220">
          <GUI Type="TextCtrl" Key="KW_PRODUCT_PRICE" Size="150,40" Capture="0"/></GUI></GUI></DUI>)");
    stage.buildScreen(R"(<GUI Type="Panel" Key="KW_STORE_PANEL" Size="900,440" DisX="236" DisY="1000"/>)");
    CStore store;
    store.SetShellView(&stage.shell(), &stage.view());
    CRechargeLogic& logic = *CRechargeLogic::ShareRechargeLogic();
    const std::string reply = productsReply();

    for ([[maybe_unused]] auto _ : state) {
        std::string error;
        logic.OnRespProductsList(kHttpSucceeded, reply.c_str(), error);
        store.ShowProductsPanel(TRUE);
        stage.step();
    }
    state.SetItemsProcessed(state.iterations());
    CRechargeLogic::ReleaseRechargeLogic(&logic);
}

BENCHMARK(rebuildProducts)->Name("StoreProducts")->Unit(benchmark::kMillisecond);

}  // namespace

// A reply of 60 products read by the purchase logic and the store's panel built anew from it, with every product's
// picture on disk, and the frame drawn.
#include <benchmark/benchmark.h>

#include "base/format.h"
#include "base/log.h"
#include "engine/files/file_system.h"
#include "lobby/services/payment/recharge_logic.h"
#include "lobby/services/store/store.h"
#include "platform/stored_values.h"
#include "support/bindings/bus_stage.h"
#include "support/bridge/test_device.h"
#include "support/common/log_capture.h"
#include "support/engine/stage.h"
#include "support/gui/footprint.h"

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
    // Keeping no lines, which would count as heap.
    setLogSink({});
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

    const auto rebuild = [&] {
        std::string error;
        logic.OnRespProductsList(kHttpSucceeded, reply.c_str(), error);
        store.ShowProductsPanel(TRUE);
        stage.step();
        // The device's record of calls would grow with the stored addresses that the list reads.
        device.forgetCalls();
    };
    if (state.range(0) == 1) {
        for ([[maybe_unused]] auto _ : state) {
            rebuild();
        }
        state.SetItemsProcessed(state.iterations());
    } else {
        // The widgets and the heap after that many rebuilds, against after the first.
        rebuild();
        for ([[maybe_unused]] auto _ : state) {
            const size_t widgets = widgetsUnder(*stage.screen().GetGui());
            const size_t heap = heapInUse();
            for (int64_t round = 0; round < state.range(0); ++round) {
                rebuild();
            }
            state.counters["widgets_added"] =
                static_cast<double>(widgetsUnder(*stage.screen().GetGui())) - static_cast<double>(widgets);
            state.counters["heap_growth_kib"] = (static_cast<double>(heapInUse()) - static_cast<double>(heap)) / 1024;
        }
    }
    CRechargeLogic::ReleaseRechargeLogic(&logic);
}

BENCHMARK(rebuildProducts)->Name("StoreProducts")->Arg(1)->Unit(benchmark::kMillisecond);
// The widgets and the heap after 100 rebuilds, against after the first.
BENCHMARK(rebuildProducts)->Name("StoreProducts/rebuilds")->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

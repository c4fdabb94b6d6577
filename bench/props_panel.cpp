// The props panel and the announcements at 960 x 640: one refill of 40 props whose pictures lie on disk; 40 refills
// in a row, as 40 picture notices give them, which should leave the widgets and the heap as they were; and one
// refresh of 30 announcements.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>

#include "base/format.h"
#include "base/log.h"
#include "engine/files/file_system.h"
#include "gui/core/widget/gui.h"
#include "lobby/services/info/announce.h"
#include "lobby/services/props/prop_ui.h"
#include "support/bindings/bus_stage.h"
#include "support/bridge/test_device.h"
#include "support/engine/stage.h"
#include "support/gui/footprint.h"

namespace {

constexpr uint32_t kProps = 40;
constexpr int kAnnouncements = 30;

// The default gives a visible line of 200 x 24; a caller that passes its own attributes replaces
// the size too, so it has to state one.
std::string label(const char* key, const char* attributes = R"(Size="200,24")") {
    return formatText(R"(<GUI Type="TextCtrl" Key="%s" %s/>)", key, attributes);
}

// A prop item of eight widgets, as the shipped one has them.
std::string propTemplate() {
    return R"(<DUI Type="DProp"><GUI Type="Gui" Key="KW_PROP_ITEM" Size="384,124">)" + label("KW_PROP_NUM_TEXT") +
           label("KW_PROP_TITLE") + label("KW_PROP_DESCRIPTION") + label("KW_PROP_BTN_TEXT") +
           label("KW_PROP_TIME", R"(Size="150,24" Render="0")") +
           R"(<GUI Type="Gui" Key="KW_PROP_NUM_BACK" Res="Bench.Cell" Render="0"/>)"
           R"(<GUI Type="Gui" Key="KW_PROP_PICTURE" Res="Bench.Cell"/>)"
           R"(<GUI Type="Button" Key="KW_PROP_BTN" Res="Bench.Cell"/></GUI></DUI>)";
}

// The three texts are nested, not side by side: the head holds the info and the info holds the
// end, so each of the lower two is placed relative to the text above it.
std::string announceTemplate() {
    return R"(<DUI Type="DAnnouncePanel"><GUI Type="StyleCtrl" Key="KW_PANEL_BTN" Size="580,20">)"
           R"(<GUI Type="TextCtrl" Key="KW_TEXT_ANNOUNCE_HEAD" Size="548,0">)"
           R"(<GUI Type="TextCtrl" Key="KW_TEXT_ANNOUNCE_INFO" Size="548,0" VerAlign="BT">)"
           R"(<GUI Type="TextCtrl" Key="KW_TEXT_ANNOUNCE_END" Size="548,0" VerAlign="BT"/>)"
           "</GUI></GUI></GUI></DUI>";
}

// Everything a benchmark here needs, ready before its timing starts: templates, screen, pictures
// on disk, the prop list and the parsed announcements. Members are initialised in the order they
// are declared, so the log is already silent when the device and the stage are built, and the two
// panels are destroyed before the stage whose shell and view they were given.
struct Bench {
    Bench() : stage(960, 640) {
        stage.defineFrames("Cell", 8, 8);
        stage.writeTemplates(propTemplate() + announceTemplate());
        stage.buildScreen(R"(<GUI Type="Panel" Key="KW_PROP_PANEL" Size="800,400" Vertical="1" DisX="400" DisY="132"/>)"
                          R"(<GUI Type="Gui" Key="KW_GUI_ANNOUNCE_BACK" Size="600,400">)"
                          R"(<GUI Type="Panel" Key="KW_ANNOUNCE_PANEL" Size="0,0" Vertical="1" DisType="1"/></GUI>)");
        props.SetShellView(&stage.shell(), &stage.view());
        announce.SetShellView(&stage.shell(), &stage.view());
        // Ids start at 1, and each prop gets its own 64 x 64 picture file. The counts cycle
        // through 1, 2 and 0, so props 3, 6, 9 and so on have a count of zero.
        for (uint32_t id = 1; id <= kProps; ++id) {
            writePng(engine::files::writableFolder() + PropFiles::picturePath(id), 64, 64, {200, 40, 40, 255});
            own.push_back({.propId = id,
                           .count = static_cast<int32_t>(id % 3),
                           .kind = PropKind::kJiPaiQi,
                           .name = formatText("道具%u", id),
                           .description = "对局中显示每种牌的剩余张数",
                           .expiryTime = 2000000000});
        }
        props.SetPropList(own);
        std::string text = "v1:";
        for (int entry = 0; entry < kAnnouncements; ++entry) {
            // One entry is a title, then # and three lines parted by semicolons, then & and a
            // signature; the closing |,,| parts it from the next entry.
            text += formatText("公告%d#第一行;第二行;第三行&运营团队|,,|", entry);
        }
        announce.ParseAnnoucement(text);
    }

    // Quiet, and keeping no lines, which would count as heap.
    bool quiet = (setLogSink({}), true);
    TestDevice device;
    BusStage stage;
    CPropUI props;
    CAnnounce announce;
    CPropLogic::Props own;
};

void refill(benchmark::State& state) {
    Bench bench;
    // The first fill is left out of the timing, so each timed one replaces a list that is already
    // there.
    bench.props.UpdateSelfPropUI(bench.own);
    for ([[maybe_unused]] auto _ : state) {
        bench.props.UpdateSelfPropUI(bench.own);
    }
}

// Each picture notice refills the list. The widgets and the heap after 40 of them, against after the first.
void pictureNotices(benchmark::State& state) {
    Bench bench;
    bench.props.UpdateSelfPropUI(bench.own);
    // One refill and one frame come before the first reading, so what the first build allocates
    // and keeps is not taken for growth.
    bench.stage.step();
    for ([[maybe_unused]] auto _ : state) {
        // Both readings are taken anew in each iteration, so the counters tell what the last 40
        // notices added, not the sum over the run.
        const size_t widgets = widgetsUnder(*bench.stage.screen().GetGui());
        const size_t heap = mallinfo2().uordblks;
        for (uint32_t notice = 0; notice < kProps; ++notice) {
            bench.props.UpdateSelfPropUI(bench.own);
            bench.stage.step();
        }
        // The counts are unsigned, so they become doubles before the subtraction: going from 400
        // widgets to 390 gives -10 instead of wrapping to a huge number.
        state.counters["widgets_added"] =
            static_cast<double>(widgetsUnder(*bench.stage.screen().GetGui())) - static_cast<double>(widgets);
        // Bytes in use become KiB: a rise of 2048 bytes reads as 2, and a fall reads as negative.
        state.counters["heap_growth_kib"] =
            (static_cast<double>(mallinfo2().uordblks) - static_cast<double>(heap)) / 1024;
    }
}

void announcements(benchmark::State& state) {
    Bench bench;
    // Showing the panel stays outside the timing; the loop measures only the refresh of text that
    // the constructor has already parsed.
    bench.announce.ShowAnnounce(TRUE);
    for ([[maybe_unused]] auto _ : state) {
        bench.announce.UpDataAnnounceInfo();
    }
}

// The same notices with the pictures gone, which tells the heap of the list from that of its pictures.
void noticesWithoutPictures(benchmark::State& state) {
    Bench bench;
    for (uint32_t id = 1; id <= kProps; ++id) {
        // The Bench constructor has just written these files, so they can only be removed here,
        // and it must happen before the first refill below.
        std::remove((engine::files::writableFolder() + PropFiles::picturePath(id)).c_str());
    }
    bench.props.UpdateSelfPropUI(bench.own);
    bench.stage.step();
    for ([[maybe_unused]] auto _ : state) {
        // The readings themselves are part of the timed loop here, so the time is only a rough
        // guide; the counter is the result that matters.
        const size_t heap = mallinfo2().uordblks;
        for (uint32_t notice = 0; notice < kProps; ++notice) {
            bench.props.UpdateSelfPropUI(bench.own);
            bench.stage.step();
        }
        state.counters["heap_growth_kib"] =
            (static_cast<double>(mallinfo2().uordblks) - static_cast<double>(heap)) / 1024;
    }
}
BENCHMARK(refill)->Name("PropsPanelRefill/fortyProps")->Unit(benchmark::kMillisecond);
// The count is fixed because one iteration is already 40 refills, each with its frame: three make
// 120.
BENCHMARK(pictureNotices)->Name("PropsPanelRefill/fortyPictureNotices")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(noticesWithoutPictures)
    ->Name("PropsPanelRefill/fortyNoticesWithoutPictures")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(announcements)->Name("PropsPanelRefill/thirtyAnnouncements")->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Checks the step from recorded edits to files on disk, using one temporary folder for shipped
 * assets and one for writable copies. A save reads the writable copy if there is one and the
 * shipped file otherwise, applies the entries of an EditHistory, and writes only to the writable
 * side. Saving the layout consumes its entries once the write succeeds, while update blocks and
 * animations leave the history as it is. File name, screen key and TV mode are static settings, so
 * they must be right before each save.
 */
#include "gui/editor/history/layout_files.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "base/files.h"
#include "base/log.h"
#include "engine/files/file_system.h"
#include "engine/files/xml.h"
#include "gui/core/widget/tv_mode.h"
#include "gui/editor/history/edit_history.h"
#include "support/common/paths.h"

namespace {

constexpr char kLayout[] = R"(<Config>
    <GUI Keyword="Scr"><GUI Keyword="T" Offset="-200,-20"/></GUI>
    <UUI Keyword="Scr" ID="960-640"/>
</Config>)";
constexpr char kTemplates[] = R"(<DUIS><DUI Type="DB"><GUI Keyword="KW_ITEM"><GUI Keyword="Logo"/></GUI></DUI></DUIS>)";

std::string normal(std::string_view xml) {
    TiXmlDocument document;
    EXPECT_TRUE(engine::parseXml(xml, document)) << xml;
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    document.Accept(&printer);
    return printer.Str();
}

// The kind is left at its default, which the savers treat as a change of attributes.
THistory change(const std::string& key, const std::string& name, const std::string& value) {
    THistory made;
    made.key = key;
    made.attributes[name] = value;
    return made;
}

class LayoutFiles : public ::testing::Test {
protected:
    // These settings are static and outlive a test, so they are set afresh for each one, after
    // both temporary folders exist.
    LayoutFiles() {
        engine::files::setFolders(assets_.path(), writable_.path());
        assets_.write("Layout.xml", kLayout);
        assets_.write("DUI.xml", kTemplates);
        LayoutSaving::ms_XMLFile = "Layout.xml";
        LayoutSaving::ms_XMLKey = "Scr";
    }

    // The writable copy, printed alike; empty when there is none.
    std::string written(const std::string& name) const {
        const auto text = readFile(writable_.path() + "Resources/" + name);
        return text ? normal(*text) : "";
    }
    // The result is dereferenced unchecked, so the name must be a file that the constructor has
    // written.
    std::string shipped(const std::string& name) const { return *readFile(assets_.path() + name); }
    std::string folder(const std::string& name) const { return writable_.path() + "Resources/" + name; }

    TempFolder assets_;
    TempFolder writable_;
    EditHistory history_;
};

TEST_F(LayoutFiles, SavingWritesTheWritableCopiesAndConsumesTheEntries) {
    THistory logo = change("LogoKW_ITEM0", "Offset", "0,40");
    logo.dui = TRUE;
    logo.templateType = "DB";
    history_.PushHistory(logo);
    history_.PushHistory(change("TScr0", "Offset", "-180,-20"));
    // One call writes both files: the entry marked as a template's goes to DUI.xml and the other
    // to Layout.xml.
    EXPECT_TRUE(LayoutSaving::SaveXMLToGUI(history_));
    EXPECT_EQ(history_.GetHistoryCount(), 0U);
    EXPECT_EQ(written("Layout.xml"), normal(R"(<Config><GUI Keyword="Scr"><GUI Keyword="T" Offset="-180,-20"/></GUI>
        <UUI Keyword="Scr" ID="960-640"/></Config>)"));
    EXPECT_EQ(written("DUI.xml"),
              normal(R"(<DUIS><DUI Type="DB"><GUI Keyword="KW_ITEM"><GUI Keyword="Logo" Offset="0,40"/></GUI></DUI>
                      </DUIS>)"));
    EXPECT_EQ(shipped("Layout.xml"), kLayout);

    // The next save starts from the writable copy.
    history_.PushHistory(change("TScr0", "Caption", "t"));
    EXPECT_TRUE(LayoutSaving::SaveXMLToGUI(history_));
    // The shipped file still says -200,-20, so finding -180,-20 beside the new Caption shows that
    // the first save was built upon.
    EXPECT_NE(written("Layout.xml").find(R"(Offset="-180,-20" Caption="t")"), std::string::npos);

    EXPECT_FALSE(LayoutSaving::SaveXMLToGUI(history_)) << "nothing left to write";
    EXPECT_FALSE(LayoutSaving::SaveXMLToANI(history_));
    EXPECT_EQ(written("GUIAnimation.xml"), "");
}

TEST_F(LayoutFiles, AFailedWriteKeepsTheEntriesAndNamesThePath) {
    // A file below Resources/Layout.xml turns that path into a folder, so the layout cannot be
    // written there.
    writable_.write("Resources/Layout.xml/blocker", "x");
    history_.PushHistory(change("TScr0", "Offset", "-180,-20"));
    history_.PushHistory(change("Scr", "Caption", "大厅"));
    std::string logged;
    const LogSink previous = setLogSink([&](std::string_view line) { logged += line; });
    EXPECT_FALSE(LayoutSaving::SaveXMLToGUI(history_));
    // The sink refers to a local string, so the previous one has to be back before this test ends.
    setLogSink(previous);
    EXPECT_NE(logged.find(folder("Layout.xml")), std::string::npos) << logged;
    EXPECT_EQ(history_.GetHistoryCount(), 2U);
    EXPECT_EQ(readFile(folder("Layout.xml/blocker")), "x");

    removeTree(folder("Layout.xml"));
    // The same entries are still in the history, so a retry succeeds once the path is free, and
    // only then are they consumed.
    EXPECT_TRUE(LayoutSaving::SaveXMLToGUI(history_));
    EXPECT_EQ(history_.GetHistoryCount(), 0U);
    EXPECT_NE(written("Layout.xml").find("-180,-20"), std::string::npos);
}

TEST_F(LayoutFiles, AnUpdateBlockIsWrittenOnceAndTheHistoryKept) {
    THistory title = change("TScr0", "ScaleY", "1.25");
    title.recordKey = "T";
    history_.PushHistory(title);
    // The first save fills the empty block and the second must find T in it instead of adding
    // another.
    for (int save = 0; save < 2; ++save) {
        EXPECT_TRUE(LayoutSaving::SaveXMLToUUI(history_, "960-640"));
    }
    EXPECT_EQ(written("Layout.xml"), normal(R"(<Config><GUI Keyword="Scr"><GUI Keyword="T" Offset="-200,-20"/></GUI>
        <UUI Keyword="Scr" ID="960-640"><UUI Keyword="T" ScaleY="1.25"/></UUI></Config>)"));
    EXPECT_EQ(history_.GetHistoryCount(), 1U);

    // The mode is written as an attribute of the root element. Mode 1 adds it, and the later save
    // in mode 0 has to remove it again. No block with the ID "TV" exists yet, so this save also
    // creates one.
    TVMode::ms_nTVMode = 1;
    EXPECT_TRUE(LayoutSaving::SaveXMLToUUI(history_, "TV"));
    EXPECT_NE(written("Layout.xml").find(R"(<Config TVMode="1">)"), std::string::npos);
    EXPECT_NE(written("Layout.xml").find(R"(<UUI Keyword="Scr" ID="TV"><UUI Keyword="T" ScaleY="1.25" />)"),
              std::string::npos);
    TVMode::ms_nTVMode = 0;
    EXPECT_TRUE(LayoutSaving::SaveXMLToUUI(history_, "TV"));
    EXPECT_EQ(written("Layout.xml").find("TVMode"), std::string::npos);

    history_.Reset();
    // With no entries left there is nothing to put into the block, and the save reports false.
    EXPECT_FALSE(LayoutSaving::SaveXMLToUUI(history_, "960-640"));
}

TEST_F(LayoutFiles, AnimationsAreWrittenWithoutAnyCopyToStartFrom) {
    // The fixture ships no GUIAnimation.xml, so the save starts from an empty document. The ID
    // belongs to no loaded animation and yields an empty element.
    history_.PushAniKey("Unknown");
    EXPECT_TRUE(LayoutSaving::SaveXMLToANI(history_));
    EXPECT_EQ(written("GUIAnimation.xml"), normal(R"(<GUIAnimation ID="Unknown"/>)"));
    // Unlike layout entries, the ID remains after a successful save.
    EXPECT_EQ(history_.GetAniIDCount(), 1U);
}

}  // namespace

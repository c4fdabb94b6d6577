/*
 * Checks how layout files and templates become record trees, and how long loaded records are kept.
 * The tests write XML through the stage, load it through the cache functions, a whole screen open
 * or LoadDUI, and then look at the records, the log and the static settings. Template instances
 * are read into a list record that acts as its own root, and describe flattens an instance to text
 * so that whole trees compare as strings. Some of the state is static, such as the reference size
 * and the map of root records, so the order of loads within a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include "gui/config/load/layout_cache.h"
#include "gui/config/types/cfg_gui.h"
#include "gui/config/types/recyc_mng.h"
#include "gui/config/types/widget_types.h"
#include "support/common/log_capture.h"
#include "support/layout/layout_stage.h"

namespace {

// Another record class for a type that starts with the plain one.
class TaggedCfg : public CGUICfg {};

// A record class that names itself while it loads, whatever instance it belongs to.
class SelfNamedCfg : public TypedCfg {
protected:
    // The name goes through SetKey and so wins over the Key attribute and the instance's key:
    // Key="KW_CARD" with Name="CARD" ends as CARD under any instance. Without a Name the record
    // keeps the key it has.
    void readFields(const FieldReader& read) override {
        std::string name;
        if (read("Name", name)) {
            SetKey(name);
        }
    }
};

// A record tree as text: key, Dui flag, scale, effect and resource of each record, children in brackets. Checks the
// links of every record on the way.
std::string describe(const CCfg& record, const CCfg& root, const CCfg* parent) {
    // These checks are not fatal: a wrong link is reported with the record's key, and the walk
    // goes on to build the rest of the text.
    EXPECT_EQ(record.GetRootCfg(), &root) << record.GetKey();
    EXPECT_EQ(record.GetParentCfg(), parent) << record.GetKey();
    // Null for a record that is no CGUICfg, such as SelfNamedCfg; its effect is then written as a
    // question mark.
    const auto* plain = dynamic_cast<const CGUICfg*>(&record);
    // to_string writes six decimals, hence 2.000000 in the expected texts. An empty effect or
    // resource still leaves its blank, so a bare record ends in two of them.
    std::string text = record.GetKey() + (record.IsDui() ? "*" : "") + " " + std::to_string(record.GetScaleX()) + " " +
                       (plain ? plain->effect : "?") + " " + record.GetRes();
    if (!record.GetChildren().empty()) {
        text += " [";
        for (const CCfg* child : record.GetChildren()) {
            // The current record is passed down as the parent the child must name, while root
            // stays the same for the whole tree.
            text += describe(*child, root, &record) + ";";
        }
        text += "]";
    }
    return text;
}

class Load : public testing::Test {
protected:
    // Declared before the stage, so it is built first, destroyed last and outlives the stage.
    LogCapture log;
    LayoutStage stage;
};

// Where two attributes compete, one decides. Key beats Keyword (the record is found as A, not B),
// Scale="2" beats ScaleX="3", and Size fixes the size and makes EndSizeAlign="CC" count for
// nothing. The inner record has no Size and no Scale, so there the same EndSizeAlign and its
// ScaleY are taken.
TEST_F(Load, ReadsAScreenByTheRulesOfPrecedence) {
    stage.writeFile("a.xml", R"(<Layout TVMode="1">
        <GUI Caption="no key"/>
        <GUI Keyword="MAIN" RefSize="800,480" FullScreenGUI="KW_BACK">
            <GUI Type="Gui" Key="A" Keyword="B" Scale="2" ScaleX="3" Size="5,6" EndSizeAlign="CC" Effect="S.Tap">
                <GUI Type="Gui" Keyword="INNER" ScaleY="3" EndSizeAlign="CC" EndOffset="-1,-2"/>
            </GUI>
        </GUI></Layout>)");
    CCfg* root = cachedScreenRecord("a.xml", "MAIN", "");
    ASSERT_TRUE(root);
    EXPECT_TRUE(CCfg::IsTVMode());
    EXPECT_EQ(CCfg::GetRefSize(), tagSize(800, 480));

    auto* outer = static_cast<CGUICfg*>(root->FindCfg("A"));
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->GetScaleX(), 2);
    EXPECT_TRUE(outer->GetFixSize());
    EXPECT_EQ(outer->GetEndSizeAlign(), SIZE_ALIGN::kRightBottom);
    EXPECT_EQ(outer->effect, "S.Tap");

    // The search is started from the outer record and still has to find its nested child by
    // Keyword.
    CCfg* inner = outer->FindCfgFromRoot("INNER");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->GetParentCfg(), outer);
    EXPECT_EQ(inner->GetScaleY(), 3);
    EXPECT_FALSE(inner->GetFixSize());
    EXPECT_EQ(inner->GetEndSizeAlign(), SIZE_ALIGN::kCenterCenter);

    // A layout without these attributes must put back the defaults, not inherit TV mode, the
    // 800x480 size or the full-screen name from a.xml.
    stage.writeFile("b.xml", R"(<Layout><GUI Key="PLAIN"/></Layout>)");
    ASSERT_TRUE(cachedScreenRecord("b.xml", "PLAIN", ""));
    EXPECT_FALSE(CCfg::IsTVMode());
    EXPECT_EQ(CCfg::GetRefSize(), tagSize(960, 640));
    EXPECT_EQ(CLCFG::ms_strFullScreenGUI, "");

    // The same pointer shows that a.xml is served from the cache. The static settings have to
    // follow even then, or the screen would be laid out with the values b.xml left behind.
    EXPECT_EQ(cachedScreenRecord("a.xml", "MAIN", ""), root);
    EXPECT_EQ(CCfg::GetRefSize(), tagSize(800, 480));
    EXPECT_EQ(CLCFG::ms_strFullScreenGUI, "KW_BACK");
}

// Each case breaks the load at another stage: no file, broken XML, no root element, no such key, a
// child without a type, an unregistered type. All must fail the open, leave no widget behind and
// log a line that tells which case it was.
TEST_F(Load, ABadFileFailsItsOwnLoadAndIsNamedInTheLog) {
    const struct {
        // A null content means that the file is not written at all. In the last case "gui" differs
        // from the registered "Gui" by case alone, and one such record two levels down is enough
        // to fail the whole load.
        std::string file;
        const char* content;
        const char* logged;
    } kCases[] = {
        {"missing.xml", nullptr, "[missing.xml] Load XML Failed ! "},
        {"cut.xml", R"(<Layout><GUI Key="S"><GUI Type="Gu)", "[cut.xml] Load XML Failed ! "},
        {"crossed.xml", R"(<Layout><GUI Key="S"></Layout></GUI>)", "[crossed.xml] Load XML Failed ! "},
        {"rootless.xml", "<!-- nothing -->", "[rootless.xml] "},
        {"other.xml", R"(<Layout><GUI Key="T"/></Layout>)", "[other.xml, S] Can't Find the Key ! "},
        {"untyped.xml", R"(<Layout><GUI Key="S"><GUI Type="Gui"/><GUI/></GUI></Layout>)", "No Type!"},
        {"unknown.xml", R"(<Layout><GUI Key="S"><GUI Type="Gui"><GUI Type="gui"/></GUI></GUI></Layout>)",
         R"(Error Type = "gui" ! )"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.file);
        if (c.content) {
            stage.writeFile(c.file, c.content);
        }
        EXPECT_EQ(stage.openScreen(c.file, "S"), ClientResult::kFailed);
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
        EXPECT_EQ(stage.root().GetChildTotal(), 0);

        // A fresh capture, so that the file name found in it comes from the preload and not from
        // the open above.
        const LogCapture preloadLog;
        GUIConfigLoadFile(c.file, {"S"});
        EXPECT_TRUE(preloadLog.contains(c.file));
        // A failed preload may not leave a half-read root in the map, where a later open would
        // find it.
        EXPECT_TRUE(CLCFG::ms_RootCfgMap.empty());
    }
    // After all the failures a good screen still opens, so none of them left the loader stuck.
    EXPECT_EQ(stage.buildScreen(""), ClientResult::kOk);
}

// Preloading collects resource names without building widgets. An AutoRelease record on the screen
// is left out with all its children, so S.Dialog and S.Close are missing, while T.Icon inside a
// template is noted in spite of the same attribute. DuiKeys is split at the commas and not
// trimmed: the empty entry and the second Row do no harm, but " Spaced" keeps its blank, matches
// no template, and T.Spaced stays out.
TEST_F(Load, PreloadingNotesTheResourcesOfTheScreenAndItsTemplates) {
    stage.writeTemplates(R"(<DUI Type="Row"><GUI Type="Gui" Res="T.Row"><GUI Res="T.Icon" AutoRelease="1"/></GUI></DUI>
                            <DUI Type="Spaced"><GUI Type="Gui" Res="T.Spaced"/></DUI>)");
    stage.writeFile("a.xml", R"(<Layout><GUI Key="MAIN" Res="S.Back" DuiKeys="Row,, Spaced,Row">
            <GUI Type="Gui" AutoRelease="1" Res="S.Dialog"><GUI Type="Gui" Res="S.Close"/></GUI>
            <GUI Type="Gui" Res="S.Logo"/>
        </GUI></Layout>)");
    // An absent key does not fail the call, and the repeated MAIN still gives one root record.
    ASSERT_TRUE(GUIConfigLoadFile("a.xml", {"ABSENT", "MAIN", "MAIN"}));

    NameSet names;
    EXPECT_FALSE(CCfg::GetResSet("ABSENT", names));
    EXPECT_TRUE(CCfg::GetResSet("MAIN", names));
    EXPECT_EQ(names, (NameSet{"S.Back", "S.Logo", "T.Icon", "T.Row"}));
    EXPECT_EQ(CLCFG::ms_RootCfgMap.size(), 1U);

    // The new content is no XML, so a record can come back only from memory.
    stage.writeFile("a.xml", "gone");
    EXPECT_TRUE(cachedScreenRecord("a.xml", "MAIN", ""));
}

// Instances are compared as text, under a new key, an empty one and one used before. Any change
// made to an earlier instance that showed up in a later one would prove that they share records.
TEST_F(Load, EveryInstanceOfATemplateHasRecordsOfItsOwnUnderItsKey) {
    stage.writeTemplates(R"(<DUI Type="Row"><GUI Type="Gui" Key="KW_ITEM" Scale="2" Effect="Tap.Row">
            <GUI Type="Gui" Keyword="KW_NAME" Size="50,30"><GUI Type="Gui" Res="T.Icon"/></GUI>
            <GUI Type="Gui" Key="KW_TIP"/></GUI></DUI>
        <DUI Type="Tagged"><GUI Type="Tagged" Key="KW_TAG"/></DUI>)");
    const CfgTree list(CreateGUICfg(kPlainWidgetType));
    // The list is made its own root because describe compares the root link of each record under
    // it with the list.
    list->SetRootCfg(list.get());
    const auto instance = [&](const char* type, const std::string& key) -> CCfg* {
        CCfg reader;
        return reader.LoadDUI(type, key, list.get(), nullptr) ? reader.loadedInstance() : nullptr;
    };
    // For ITEM_1 the first record reads ITEM_1/KW_ITEM, and the icon, which has no key, is left
    // with the bare prefix ITEM_1/. The star stands on the template's top record alone.
    const auto row = [](const std::string& key) {
        const std::string prefix = key.empty() ? "" : key + "/";
        return prefix + "KW_ITEM* 2.000000 Tap.Row  [" + prefix + "KW_NAME 1.000000   [" + prefix +
               " 1.000000  T.Icon;];" + prefix + "KW_TIP 1.000000  ;]";
    };

    CCfg* first = instance("Row", "ITEM_1");
    ASSERT_TRUE(first);
    EXPECT_EQ(describe(*first, *list, list.get()), row("ITEM_1"));
    // What the first instance's records go through is no part of the next one.
    first->UpdateAttribute("Scale", "3");
    // The changes touch the top record, one two levels down and the effect, so a copy that is deep
    // in some places and shared in others is caught as well.
    first->GetChildren()[0]->GetChildren()[0]->UpdateAttribute("Res", "Changed");
    dynamic_cast<CGUICfg&>(*first).effect = "Changed";
    for (const std::string key : {"ITEM_2", "", "ITEM_1"}) {
        CCfg* later = instance("Row", key);
        ASSERT_TRUE(later) << key;
        EXPECT_EQ(describe(*later, *list, list.get()), row(key));
        EXPECT_EQ(later->GetDuiType(), "Row");
        EXPECT_TRUE(later->GetChildren()[0]->GetFixSize());
    }
    // One instance from before the loop and three from inside it: the second ITEM_1 is added
    // beside the first and does not replace it.
    EXPECT_EQ(list->GetChildren().size(), 4U);
    EXPECT_EQ(list->GetChildren()[0], first);

    // A type that takes another record class gives instances of that class from then on.
    const WidgetType plain[] = {widgetType<CGUICfg, CCfgGUI>("Tagged")};
    registerWidgetTypes(plain);
    // Loaded once before the type is registered again, so that records of the old class exist
    // which must not serve as the pattern for B.
    ASSERT_TRUE(instance("Tagged", "A"));
    const WidgetType tagged[] = {widgetType<TaggedCfg, CCfgGUI>("Tagged")};
    registerWidgetTypes(tagged);
    CCfg* retyped = instance("Tagged", "B");
    EXPECT_TRUE(dynamic_cast<TaggedCfg*>(retyped));
    EXPECT_EQ(describe(*retyped, *list, list.get()), "B/KW_TAG* 1.000000  ");
}

// The record calls itself CARD for A, B and C alike, yet its child becomes A/KW_FACE, B/KW_FACE
// and C/KW_FACE. The prefix therefore comes from the instance's key and not from the key the
// parent ends up with.
TEST_F(Load, ATemplateWhoseRecordNamesItselfIsLoadedForEveryInstance) {
    const WidgetType named[] = {widgetType<SelfNamedCfg, CCfgGUI>("SelfNamed")};
    registerWidgetTypes(named);
    stage.writeTemplates(R"(<DUI Type="Card"><GUI Type="SelfNamed" Key="KW_CARD" Name="CARD">
            <GUI Type="Gui" Key="KW_FACE"/></GUI></DUI>)");
    const CfgTree list(CreateGUICfg(kPlainWidgetType));
    list->SetRootCfg(list.get());
    for (const std::string key : {"A", "B", "C"}) {
        CCfg reader;
        ASSERT_TRUE(reader.LoadDUI("Card", key, list.get(), nullptr)) << key;
        const CCfg* card = reader.loadedInstance();
        ASSERT_TRUE(card) << key;
        EXPECT_EQ(card->GetKey(), "CARD");
        ASSERT_EQ(card->GetChildren().size(), 1U);
        EXPECT_EQ(card->GetChildren()[0]->GetKey(), key + "/KW_FACE");
    }
    EXPECT_EQ(list->GetChildren().size(), 3U);
}

// Each template is loaded twice for the same keys, once from a document parsed anew each time and
// once repeatedly from one document, and the texts must agree. Badge hides the self-named record
// below a plain one.
TEST_F(Load, KeptTemplateRecordsAreWhatAFreshReadGivesForEveryKey) {
    const WidgetType named[] = {widgetType<SelfNamedCfg, CCfgGUI>("SelfNamed")};
    registerWidgetTypes(named);
    const std::string templates = R"(<DUI Type="Card"><GUI Type="SelfNamed" Key="KW_CARD" Name="CARD">
            <GUI Type="Gui" Key="KW_FACE" Scale="2"/></GUI></DUI>
        <DUI Type="Badge"><GUI Type="Gui" Key="KW_BADGE"><GUI Type="SelfNamed" Name="MARK"/></GUI></DUI>
        <DUI Type="Row"><GUI Type="Gui" Key="KW_ITEM" Res="T.Row"><GUI Type="Gui"/></GUI></DUI>)";
    const CfgTree list(CreateGUICfg(kPlainWidgetType));
    list->SetRootCfg(list.get());
    const auto instance = [&](const char* type, const std::string& key) {
        CCfg reader;
        return reader.LoadDUI(type, key, list.get(), nullptr) ? describe(*reader.loadedInstance(), *list, list.get())
                                                              : "none";
    };
    // A document parsed anew has no instance before, so each of these is read from it.
    const auto freshInstance = [&](const char* type, const std::string& key) {
        // The key in the trailing comment makes the text differ from the one written before it,
        // since neighbouring keys in the list differ.
        stage.writeTemplates(templates + "<!-- " + key + " -->");
        return instance(type, key);
    };

    for (const char* type : {"Card", "Badge", "Row"}) {
        // Keys come back after others, and C/D holds the separator itself, so neither a leftover
        // prefix nor a split at the slash would go unnoticed.
        const std::vector<std::string> keys = {"", "B", "", "C/D", "B"};
        std::vector<std::string> fresh;
        for (const std::string& key : keys) {
            fresh.push_back(freshInstance(type, key));
        }
        stage.writeTemplates(templates);
        for (size_t index = 0; index < keys.size(); ++index) {
            EXPECT_EQ(instance(type, keys[index]), fresh[index]) << type << " under \"" << keys[index] << "\"";
        }
    }
    // The loop would also pass if both sides were "none"; this fixed text shows that Card really
    // loads.
    EXPECT_EQ(instance("Card", "E"), "CARD* 1.000000 ?  [E/KW_FACE 2.000000  ;]");
}

// The block without an ID is passed over, and the first one that fits the asked id is kept for the
// screen key. Later calls get that record whatever id they name.
TEST_F(Load, TheFirstMatchingUpdateBlockServesEveryLaterId) {
    stage.writeFile("a.xml", R"(<Layout>
        <UUI Key="MAIN"><UUI Key="NO_ID"/></UUI>
        <UUI Key="MAIN" ID="800-480"><UUI Render="0"/><UUI Key="A" Offset="1,2"/><UUI Key="A" Scale="2"/></UUI>
        <UUI Key="MAIN" ID="960-640"><UUI Key="B"/></UUI>
        <UUI Key="TABLE" ID="TV"><UUI Keyword="REMOTE"/></UUI>
        <UUI Key="TABLE" ID="800-480"><UUI Key="TOUCH"/></UUI></Layout>)");
    const CCfg* update = cachedUpdateRecord("a.xml", "MAIN", "800-480");
    // The nameless block is dropped and the two A blocks give one entry. Its last attribute is the
    // Offset of the first, so the Scale of the second was not appended.
    ASSERT_EQ(update->GetUpdateMap().size(), 1U);
    EXPECT_EQ(update->GetUpdateMap().at("A").back().name, "Offset");
    // The file has a block for 960-640, but the record found first is handed out again.
    EXPECT_EQ(cachedUpdateRecord("a.xml", "MAIN", "960-640"), update);

    // The TV block stands before the 800-480 one and is taken although 800-480 was asked for.
    EXPECT_TRUE(cachedUpdateRecord("a.xml", "TABLE", "800-480")->GetUpdateMap().contains("REMOTE"));
    // A key without a block gives an empty record, whereas a file that cannot be loaded gives
    // null.
    EXPECT_TRUE(cachedUpdateRecord("a.xml", "OTHER", "800-480")->GetUpdateMap().empty());
    EXPECT_FALSE(cachedUpdateRecord("missing.xml", "MAIN", "800-480"));
}

TEST_F(Load, PooledObjectsAreReusedAndEndWithTheirManager) {
    stage.buildScreen(R"(<GUI Type="Gui" Key="A"/><GUI Type="Gui" Key="B"/>)");
    // A local of the test body, so the pool ends with B still in it while the stage is alive.
    CBinderRecycMng bindings;
    CBinder* first = stage.container().FindBinder("A");
    EXPECT_TRUE(bindings.ReleaseObject(first));
    EXPECT_TRUE(bindings.ReleaseObject(stage.container().FindBinder("B")));
    // A was released before B and comes back first, and it comes back hidden.
    EXPECT_EQ(bindings.GetObject("Gui"), first);
    EXPECT_FALSE(first->GetGui()->IsVisible());
    // The widget has left the pool, so it is given a parent again.
    stage.root().AppendChild(first->GetGui(), 0, 0);

    CCfgRecycMng records;
    CCfg* record = records.GetObject("Gui");
    // The pool refuses a record that has no type yet; after SetType the same record is taken back.
    EXPECT_FALSE(records.ReleaseObject(record));
    record->SetType("Gui");
    EXPECT_TRUE(records.ReleaseObject(record));
}

}  // namespace

/*
 * Checks how recorded edits are turned into XML and how the keys that name edited records are
 * formed. Tests push entries into an EditHistory, let one of its writers change a parsed document
 * in memory, and compare the result with handwritten XML after both are printed in one form.
 * Layout, template, update and animation writers are each covered, and none of them empties the
 * history. Order matters throughout: an entry finds its element by a key that includes the
 * position, so earlier entries can change which key is right for later ones.
 */
#include "gui/editor/history/edit_history.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>

#include "engine/files/xml.h"
#include "gui/config/record/cfg.h"
#include "gui/core/animation/gui_animation.h"

namespace {

// The same document printed in one form, so that texts written by hand compare with what the writers make.
std::string normal(const TiXmlNode& node) {
    TiXmlPrinter printer;
    // Stream printing leaves out indentation and line breaks, so layout in the expected texts is
    // free, but the order of attributes and elements still counts.
    printer.SetStreamPrinting();
    node.Accept(&printer);
    return printer.Str();
}

std::string normal(const std::string& xml) {
    TiXmlDocument document;
    // ASSERT_TRUE would not compile here, as it needs a function that returns void; a bad text is
    // reported and the test goes on.
    EXPECT_TRUE(engine::parseXml(xml, document)) << xml;
    return normal(document);
}

// The attributes sit in a std::map, so a writer that walks them meets them by name, not in the
// order written in the test. Caption, for example, comes before Type.
THistory entry(int32_t kind, const std::string& key, std::map<std::string, std::string> attributes = {}) {
    THistory made;
    made.kind = kind;
    made.key = key;
    made.attributes = std::move(attributes);
    return made;
}

// The target's key travels as an attribute of the entry; after 0 puts the element in front of the
// target and 1 puts it behind.
THistory moved(const std::string& key, const std::string& target, int32_t after) {
    THistory made = entry(HistoryKind::kMove, key, {{kMoveTargetAttribute, target}});
    made.after = after;
    return made;
}

// A root entry uses the screen's bare name, such as "Scr", as its key, because the screen has no
// parent or position to add.
THistory screenRoot(const std::string& key, std::map<std::string, std::string> attributes) {
    THistory made = entry(HistoryKind::kAttribute, key, std::move(attributes));
    made.root = true;
    return made;
}

THistory deletedRoot(const std::string& key) {
    THistory made = entry(HistoryKind::kDelete, key);
    made.root = true;
    return made;
}

THistory templated(THistory made, const std::string& type, bool root = false) {
    made.dui = TRUE;
    made.templateType = type;
    // This assigns the flag instead of keeping it, so an entry made by screenRoot or deletedRoot
    // loses its root mark unless true is passed again.
    made.root = root;
    return made;
}

// Children counted over "GUI" elements only: Lbl is child 1 though a note stands before it.
constexpr char kScreen[] = R"(<Config>
    <GUI Keyword="Scr" Type="Gui">
        <GUI Keyword="Btn"/>
        <Note/>
        <GUI Key="Lbl" Keyword=""/>
        <GUI Keyword="Btn" Scale="0.5"><GUI Keyword="Icon" Size="4,4"/></GUI>
    </GUI>
</Config>)";

// One run of the layout writer: the entries are pushed in the listed order, and screen is the
// whole element expected afterwards, untouched parts included.
struct LayoutCase {
    const char* name;
    std::vector<THistory> entries;
    const char* screen;  // the expected screen element
};

// A key joins the element's name, its parent's name and its position among "GUI" siblings, so the
// second Btn is BtnScr2 and the Icon in it IconBtn0. Positions are those at the moment the entry
// is applied. N, added behind BtnScr0, becomes child 1 and is found as NScr1. Once BtnScr0 has
// moved behind Lbl, Lbl is child 0, which is why the move onto itself names LblScr0.
TEST(EditHistoryXml, EntriesApplyToTheScreenInPushOrder) {
    // FixSize "F" removes both the new Size and the one already on Icon, and neither it nor TV is
    // written. Setting only ScaleX to 1.5 on an element with Scale 0.5 must keep the other axis,
    // so ScaleY 0.5 is written beside it and Scale goes.
    const LayoutCase kCases[] = {
        {"attribute, without TV, FixSize F drops Size",
         {entry(HistoryKind::kAttribute, "IconBtn0",
                {{"FixSize", "F"}, {"TV", "1"}, {"Offset", "1,2"}, {"Size", "9,9"}})},
         R"(<GUI Keyword="Scr" Type="Gui"><GUI Keyword="Btn"/><Note/><GUI Key="Lbl" Keyword=""/>
            <GUI Keyword="Btn" Scale="0.5"><GUI Keyword="Icon" Offset="1,2"/></GUI></GUI>)"},
        {"one axis of a scale splits Scale into both",
         {entry(HistoryKind::kAttribute, "BtnScr2", {{"ScaleX", "1.5"}})},
         R"(<GUI Keyword="Scr" Type="Gui"><GUI Keyword="Btn"/><Note/><GUI Key="Lbl" Keyword=""/>
            <GUI Keyword="Btn" ScaleX="1.5" ScaleY="0.5"><GUI Keyword="Icon" Size="4,4"/></GUI></GUI>)"},
        {"an element named by Key, and the screen root by its own name",
         {entry(HistoryKind::kAttribute, "LblScr1", {{"Caption", "L"}}), screenRoot("Scr", {{"Caption", "大厅"}})},
         R"(<GUI Keyword="Scr" Type="Gui" Caption="大厅"><GUI Keyword="Btn"/><Note/>
            <GUI Key="Lbl" Keyword="" Caption="L"/>
            <GUI Keyword="Btn" Scale="0.5"><GUI Keyword="Icon" Size="4,4"/></GUI></GUI>)"},
        {"an add puts Type and Keyword first, and a later change finds the new node",
         {entry(HistoryKind::kAdd, "BtnScr0",
                {{"Caption", "N"}, {"Keyword", "N"}, {"Size", "0,0"}, {"TV", "1"}, {"Type", "Gui"}}),
          entry(HistoryKind::kAttribute, "NScr1", {{"Offset", "3,4"}}),
          entry(HistoryKind::kAttribute, "Missing", {{"Caption", "x"}})},
         R"(<GUI Keyword="Scr" Type="Gui"><GUI Keyword="Btn"/>
            <GUI Type="Gui" Keyword="N" Caption="N" Size="0,0" Offset="3,4"/><Note/><GUI Key="Lbl" Keyword=""/>
            <GUI Keyword="Btn" Scale="0.5"><GUI Keyword="Icon" Size="4,4"/></GUI></GUI>)"},
        {"names that the file could not hold are left out",
         {entry(HistoryKind::kAttribute, "BtnScr0",
                {{std::string("Cap\0x", 5), "v"}, {"bad name", "v"}, {"", "v"}, {"Caption", "ok"}})},
         R"(<GUI Keyword="Scr" Type="Gui"><GUI Keyword="Btn" Caption="ok"/><Note/><GUI Key="Lbl" Keyword=""/>
            <GUI Keyword="Btn" Scale="0.5"><GUI Keyword="Icon" Size="4,4"/></GUI></GUI>)"},
        {"delete",
         {entry(HistoryKind::kDelete, "LblScr1")},
         R"(<GUI Keyword="Scr" Type="Gui"><GUI Keyword="Btn"/><Note/>
            <GUI Keyword="Btn" Scale="0.5"><GUI Keyword="Icon" Size="4,4"/></GUI></GUI>)"},
        {"a move in front of the target takes the children along",
         {moved("BtnScr2", "BtnScr0", 0)},
         R"(<GUI Keyword="Scr" Type="Gui"><GUI Keyword="Btn" Scale="0.5"><GUI Keyword="Icon" Size="4,4"/></GUI>
            <GUI Keyword="Btn"/><Note/><GUI Key="Lbl" Keyword=""/></GUI>)"},
        {"moves behind, and into the own subtree or onto itself, which are refused",
         {moved("BtnScr0", "LblScr1", 1), moved("BtnScr2", "IconBtn0", 1), moved("LblScr0", "LblScr0", 0)},
         R"(<GUI Keyword="Scr" Type="Gui"><Note/><GUI Key="Lbl" Keyword=""/><GUI Keyword="Btn"/>
            <GUI Keyword="Btn" Scale="0.5"><GUI Keyword="Icon" Size="4,4"/></GUI></GUI>)"},
        {"the screen itself is not deleted, and the entries after it still apply",
         {deletedRoot("Scr"), entry(HistoryKind::kAttribute, "LblScr1", {{"Caption", "L"}})},
         R"(<GUI Keyword="Scr" Type="Gui"><GUI Keyword="Btn"/><Note/><GUI Key="Lbl" Keyword="" Caption="L"/>
            <GUI Keyword="Btn" Scale="0.5"><GUI Keyword="Icon" Size="4,4"/></GUI></GUI>)"},
        {"a template entry leaves the screen alone",
         {templated(entry(HistoryKind::kAttribute, "BtnScr0", {{"Caption", "x"}}), "")},
         R"(<GUI Keyword="Scr" Type="Gui"><GUI Keyword="Btn"/><Note/><GUI Key="Lbl" Keyword=""/>
            <GUI Keyword="Btn" Scale="0.5"><GUI Keyword="Icon" Size="4,4"/></GUI></GUI>)"},
    };
    for (const LayoutCase& example : kCases) {
        TiXmlDocument document;
        // Each case parses the screen anew, since the writer changes the document in place and the
        // next case needs the original positions.
        ASSERT_TRUE(engine::parseXml(kScreen, document));
        EditHistory history;
        for (const THistory& pushed : example.entries) {
            history.PushHistory(pushed);
        }
        TiXmlElement* screen = document.RootElement()->FirstChildElement("GUI");
        // Refused moves, an unknown key and a delete of the screen are skipped without making the
        // save fail, so true does not mean that every entry took effect.
        EXPECT_TRUE(history.SaveXML(screen, false)) << example.name;
        EXPECT_EQ(normal(*screen), normal(example.screen)) << example.name;
        EXPECT_EQ(history.GetHistoryCount(), example.entries.size()) << "the file step consumes, not the writer";
    }
    EXPECT_FALSE(EditHistory().SaveXML(nullptr, false));
}

// Both templates have the same keys inside, so only the template type of an entry can tell them
// apart.
constexpr char kTemplates[] = R"(<DUIS>
    <DUI Type="DA"><GUI Keyword="KW_ITEM"><GUI Keyword="Logo" Offset="0,34"/></GUI></DUI>
    <DUI Type="DB"><GUI Keyword="KW_ITEM"><GUI Keyword="Logo" Offset="0,34"/></GUI></DUI>
</DUIS>)";

// LogoKW_ITEM0 exists in DA and DB, and the type "DB" sends the new Offset to the second.
// KW_ITEMPanel3 describes where the instance stands on a screen, which a template cannot match, so
// the root flag leads that entry to the template's top element. With an empty type the change
// lands in DA, the first template.
TEST(EditHistoryXml, TemplateEntriesReachTheTemplateOfTheirInstance) {
    TiXmlDocument document;
    ASSERT_TRUE(engine::parseXml(kTemplates, document));
    EditHistory history;
    history.PushHistory(templated(entry(HistoryKind::kAttribute, "LogoKW_ITEM0", {{"Offset", "0,40"}}), "DB"));
    history.PushHistory(
        templated(entry(HistoryKind::kAttribute, "KW_ITEMPanel3", {{"Caption", "单机牌桌"}}), "DB", true));
    history.PushHistory(templated(entry(HistoryKind::kAttribute, "LogoKW_ITEM0", {{"Caption", "first"}}), ""));
    // This has the same key as a template entry but is not marked as one, so the template save
    // must pass over it.
    history.PushHistory(entry(HistoryKind::kAttribute, "LogoKW_ITEM0", {{"Caption", "screen"}}));
    EXPECT_TRUE(history.SaveXML(document.RootElement(), true));
    EXPECT_EQ(normal(document), normal(R"(<DUIS>
        <DUI Type="DA"><GUI Keyword="KW_ITEM"><GUI Keyword="Logo" Offset="0,34" Caption="first"/></GUI></DUI>
        <DUI Type="DB"><GUI Keyword="KW_ITEM" Caption="单机牌桌"><GUI Keyword="Logo" Offset="0,40"/></GUI></DUI>
    </DUIS>)"));

    // Only the three template entries go; the screen entry must stay for the save of its own
    // family.
    history.ConsumeFamily(true);
    EXPECT_EQ(history.GetHistoryCount(), 1U);
    EXPECT_EQ(history.GetHistoryGuiCount(), 1U);
    EXPECT_EQ(history.GetHistoryDuiCount(), 0U);
}

// An update block is flat: both widgets become direct children of the screen's block, named by
// recordKey and not by the joined key. Btn is already there and loses its old TV and Size, while
// KW_TITLE is added.
TEST(EditHistoryXml, UpdatesNameWidgetsByTheirOwnKeyAndRewriteTheirChild) {
    TiXmlDocument document;
    ASSERT_TRUE(
        engine::parseXml(R"(<UUI Keyword="Scr" ID="960-640"><UUI Keyword="Btn" TV="1" Size="3,3"/></UUI>)", document));
    EditHistory history;
    THistory button = entry(HistoryKind::kAttribute, "BtnScr0", {{"TV", "0"}, {"FixSize", "F"}, {"Offset", "1,1"}});
    button.recordKey = "Btn";
    THistory title =
        entry(HistoryKind::kAttribute, "KW_TITLEScr1", {{"ScaleY", "1.25"}, {"TV", "0"}, {"FixSize", "F"}});
    title.recordKey = "KW_TITLE";
    history.PushHistory(button);
    history.PushHistory(title);
    // A delete has no counterpart in an update block, so Btn keeps its child there.
    history.PushHistory(entry(HistoryKind::kDelete, "BtnScr0"));
    const char* kExpected = R"(<UUI Keyword="Scr" ID="960-640"><UUI Keyword="Btn" Offset="1,1"/>
        <UUI Keyword="KW_TITLE" FixSize="F" ScaleY="1.25"/></UUI>)";
    // The second save meets the children written by the first and must give the same text, without
    // doubling them.
    for (int save = 0; save < 2; ++save) {
        EXPECT_TRUE(history.SaveXMLToUUI(document.RootElement(), "960-640"));
        EXPECT_EQ(normal(document), normal(kExpected)) << "save " << save;
    }
    // The entries stay so that the same edits can be written into a block with another ID.
    EXPECT_EQ(history.GetHistoryCount(), 3U);
}

// One call of ImportSequence. Times are in seconds here and are written as frames at 60 a second,
// so 0.5 becomes Time="30".
struct KeyframeRow {
    GUISequenceType type;
    const char* value;
    float seconds;
    int easingType;
    float easingOpt;
};

GUIAnimation* animationOf(const std::string& id, std::initializer_list<KeyframeRow> rows) {
    auto animation = std::make_unique<GUIAnimation>();
    for (const KeyframeRow& row : rows) {
        animation->ImportSequence(row.type, row.value, row.seconds, row.easingType, row.easingOpt);
    }
    // Ownership passes to the animation store and the pointer returned is only borrowed, so each
    // case uses an ID of its own.
    return GUIAnimation::InsertAnimation(id, std::move(animation));
}

// Values share a KeyFrame when both time and easing agree. In T2, Pos and Scale both fall on frame
// 30 but ease differently, so they get two elements, and only the one that departs from type 1 and
// option 0 names its easing. In T3 the times 17/60 and 16/60 have no exact float, yet must come
// back as 17 and 16, and in ascending order though imported the other way round.
TEST(EditHistoryXml, KeyframesOfOneMomentShareAnElementWhileTheirEasingAgrees) {
    using enum GUISequenceType;
    const std::pair<GUIAnimation*, const char*> kCases[] = {
        {animationOf("T1", {{Pos, "1,2", 0.5F, 1, 0}, {Alpha, "255", 0.5F, 1, 0}}),
         R"(<A><KeyFrame Time="30" Pos="1,2" Alpha="255"/></A>)"},
        {animationOf("T2", {{Pos, "1,2", 0.5F, 1, 0}, {Pos, "5,5", 1, 1, 0}, {Scale, "2.00,2.00", 0.5F, 3, 2}}),
         R"(<A><KeyFrame Time="30" Pos="1,2"/><KeyFrame Time="30" Scale="2.00,2.00" EasingType="3" EasingOpt="2.0"/>
            <KeyFrame Time="60" Pos="5,5"/></A>)"},
        {animationOf("T3", {{Rotation, "90", 17.0F / 60, 1, 0}, {Rotation, "45", 16.0F / 60, 1, 0}}),
         R"(<A><KeyFrame Time="16" Rotation="45"/><KeyFrame Time="17" Rotation="90"/></A>)"},
        // Type 0 comes first and is written under its name, though no reader takes it.
        {animationOf("T4", {{Sound, "a.mp3", 0, 1, 0}, {Pos, "1,2", 0, 1, 0}, {None, "x", 0, 1, 0}}),
         R"(<A><KeyFrame Time="0" None="x" Pos="1,2" Sound="a.mp3"/></A>)"},
    };
    for (const auto& [animation, expected] : kCases) {
        TiXmlElement element("A");
        // A child from before the save must disappear, which shows that the element is rebuilt and
        // not added to.
        element.InsertEndChild(TiXmlElement("Stale"));
        EXPECT_TRUE(EditHistory::SaveXMLNodeFromAni(&element, animation));
        EXPECT_EQ(normal(element), normal(expected));
    }
    EXPECT_FALSE(EditHistory::SaveXMLNodeFromAni(nullptr, kCases[0].first));
}

TEST(EditHistoryXml, AnimationsAreRebuiltOrAppendedAtTheTopLevel) {
    std::vector<KeyframeRow> frames;
    auto animation = std::make_unique<GUIAnimation>();
    // Thirty neighbouring frames must each come back as their own number; a time rounded the wrong
    // way would merge or skip a frame.
    for (int frame = 0; frame < 30; ++frame) {
        animation->ImportSequence(GUISequenceType::Scale, "2.00,2.00", static_cast<float>(frame) / 60.0F, 1, 0);
    }
    GUIAnimation::InsertAnimation("AniFor{KW_TITLE}", std::move(animation));
    animationOf("Kept", {{GUISequenceType::Alpha, "0", 0, 1, 0}});

    TiXmlDocument document;
    // The animations stand side by side without a common root element, so the writer is given the
    // document itself.
    ASSERT_TRUE(engine::parseXml(R"(<GUIAnimation ID="Old"><KeyFrame Time="0" Alpha="1"/></GUIAnimation>
        <GUIAnimation ID="Kept"><KeyFrame Time="99" Pos="0,0"/></GUIAnimation>)",
                                 document));
    EditHistory history;
    // The four IDs cover each combination. Kept is loaded and in the document, so its frames are
    // replaced; AniFor{KW_TITLE} is only loaded, so it is appended; NotLoaded is neither and is
    // appended empty; Old is only in the document and keeps its frames.
    for (const char* id : {"Kept", "AniFor{KW_TITLE}", "NotLoaded", "Old"}) {
        history.PushAniKey(id);
    }
    // Pushing an ID again adds nothing, so the count stays at four.
    history.PushAniKey("Kept");
    EXPECT_EQ(history.GetAniIDCount(), 4U);
    EXPECT_TRUE(history.SaveAniXML(document));

    std::string frameRows;
    for (int frame = 0; frame < 30; ++frame) {
        frameRows += "<KeyFrame Time=\"" + std::to_string(frame) + "\" Scale=\"2.00,2.00\"/>";
    }
    EXPECT_EQ(normal(document), normal(R"(<GUIAnimation ID="Old"><KeyFrame Time="0" Alpha="1"/></GUIAnimation>
        <GUIAnimation ID="Kept"><KeyFrame Time="0" Alpha="0"/></GUIAnimation>
        <GUIAnimation ID="AniFor{KW_TITLE}">)" +
                                       frameRows + R"(</GUIAnimation><GUIAnimation ID="NotLoaded"/>)"));
    EXPECT_EQ(history.GetAniIDCount(), 4U);

    history.Reset();
    EXPECT_EQ(history.GetAniIDCount(), 0U);
}

// Records made by hand; the test owns them, since a record leaves its children alone.
struct RecordTree {
    // Links parent and child both ways. A record's position is the order of the add calls under
    // the same parent, so reordering those calls changes the expected keys.
    CCfg* add(const std::string& key, CCfg* parent) {
        auto& record = records.emplace_back(std::make_unique<CCfg>());
        record->SetKey(key);
        if (parent) {
            record->SetParentCfg(parent);
            parent->GetChildren().push_back(record.get());
        }
        return record.get();
    }
    // Holding the records by unique_ptr keeps their addresses valid while the vector grows, as
    // parents and tests hold raw pointers to them.
    std::vector<std::unique_ptr<CCfg>> records;
};

// The own and parent names lose what stands before the slash, and the position counts all
// siblings: Item/Row is the second child of List and becomes RowList1. recordKey keeps the full
// key.
TEST(EditHistoryKeys, UniqueKeysJoinOwnKeyParentKeyAndPosition) {
    RecordTree tree;
    CCfg* screen = tree.add("uiMain", nullptr);
    CCfg* panel = tree.add("Panel", screen);
    CCfg* first = tree.add("Btn", panel);
    tree.add("Other", panel);
    CCfg* third = tree.add("Btn", panel);
    CCfg* list = tree.add("List", screen);
    tree.add("Item/Head", list);
    CCfg* instance = tree.add("Item/Row", list);
    // Only the instance carries a template type; Box and Label below it have none of their own and
    // must get DRow by way of their parents.
    instance->SetDuiType("DRow");
    CCfg* box = tree.add("Item/Box", instance);
    CCfg* inBox = tree.add("Item/Label", box);

    struct KeyCase {
        const CCfg* record;
        const char* key;
        BOOL dui;
        const char* type;
        bool root;
    };
    const KeyCase kCases[] = {
        {first, "BtnPanel0", FALSE, "", false},    {third, "BtnPanel2", FALSE, "", false},
        {screen, "uiMain", FALSE, "", true},       {instance, "RowList1", TRUE, "DRow", true},
        {inBox, "LabelBox0", TRUE, "DRow", false},
    };
    for (const KeyCase& example : kCases) {
        THistory described;
        ASSERT_TRUE(EditHistory::DescribeRecord(example.record, described));
        EXPECT_EQ(described.key, example.key);
        EXPECT_EQ(described.dui, example.dui) << example.key;
        EXPECT_EQ(described.templateType, example.type) << example.key;
        EXPECT_EQ(described.root, example.root) << example.key;
        EXPECT_EQ(described.recordKey, example.record->GetKey());
    }
    std::string key = "untouched";
    BOOL dui = TRUE;
    // Without a record the call fails and leaves the caller's key as it was.
    EXPECT_FALSE(EditHistory::GetUniqueKey(nullptr, key, dui));
    EXPECT_EQ(key, "untouched");
    ASSERT_TRUE(EditHistory::GetUniqueKey(box, key, dui));
    EXPECT_EQ(key, "BoxRow0");
    EXPECT_TRUE(dui);
}

}  // namespace

// The developer tools in their own scenes: the skill-description editor pressed through its
// buttons, the map-point generator on small chains, the key-test scene.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "devtools/KeyTestHelper.h"
#include "devtools/MapPointGenerator.h"
#include "devtools/SkillConfigEditor.h"
#include "platform/core/Clipboard.h"
#include "platform/core/Log.h"
#include "platform/host/TestHost.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game::test {
namespace {

using platform::GameObject;
using platform::InputField;

// Drives three developer tools through a test host. The editor tests load the tool's scene, type
// into its fields, click buttons by their path and read back the fields and the row list. The map
// tests build a small hierarchy by hand, call the generator directly and compare the x positions
// of the markers it leaves. The last test goes through the real scenes and their buttons.
// Destroyed objects leave the hierarchy with a later frame, so the tests step the host before they
// count what remains or build anew.
constexpr const char* kEditor = "Canvas/SkillConfigEditor/";

class SkillEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the bodies may use editor
        // without checking it.
        ASSERT_TRUE(host.LoadScene("SkillConfigEditor"));
        host.Step();
        editor = Find("Canvas/SkillConfigEditor")->GetComponent<SkillConfigEditor>();
        ASSERT_NE(editor, nullptr);
    }
    // The backend is shared by the whole process, and the copy test installs one that refers to a
    // local string; left in place, it would outlive that string.
    void TearDown() override { platform::Clipboard::SetBackend({}); }

    GameObject* Find(const std::string& path) { return host.GetEngine().FindByPath(path); }
    // Null when either the object or its InputField is missing.
    InputField* Input(const std::string& name) {
        GameObject* go = Find(kEditor + name);
        return go ? go->GetComponent<InputField>() : nullptr;
    }
    // A failed ASSERT leaves only this helper; the calling test goes on and reports its own
    // failures after it.
    void Press(const std::string& name) { ASSERT_TRUE(host.Click(kEditor + name)) << name; }
    InputField* RowInput(int k) { return Input("itemContainer/item" + std::to_string(k) + "/inputField"); }
    std::string RowLabel(int k) {
        // kEditor is a plain char pointer, so it has to become a std::string before a literal can
        // be added to it.
        GameObject* go = Find(std::string(kEditor) + "itemContainer/item" + std::to_string(k) + "/text");
        return go ? go->GetComponent<platform::Text>()->text : "<none>";
    }
    // Types the description, presses "生成" and fills the rows.
    void MakeRows(const std::string& desc, const std::vector<std::string>& values) {
        Input("desc1InputField")->SetText(desc);
        Press("genBtn");
        // Checked before the loop, since RowInput gives null for a row that does not exist.
        ASSERT_EQ(editor->itemList.size(), values.size());
        for (size_t k = 0; k < values.size(); ++k) RowInput(static_cast<int>(k))->SetText(values[k]);
    }
    // Reads the rows in the order of itemList, that is by place, so a swap shows up as swapped
    // values.
    std::vector<std::string> RowValues() {
        std::vector<std::string> out;
        for (auto& row : editor->itemList) out.push_back(row->GetProperty());
        return out;
    }

    // Declared before host, so it already captures while the host starts up and still does while
    // the host is torn down.
    platform::LogCapture log;
    platform::TestHost host;
    SkillConfigEditor* editor = nullptr;
};

TEST_F(SkillEditorTest, RowsFollowThePlaceholdersAndAreNumberedByPlace) {
    // Out of order and with gaps on purpose: three accepted placeholders give three rows, labelled
    // {0}, {1} and {2} and not {2}, {0} and {14}.
    Input("desc1InputField")->SetText("先{2}后{0}再{14}{15}");
    Press("genBtn");
    ASSERT_EQ(editor->itemList.size(), 3u) << "{0}, {2} and {14}; {15} is past the last";
    for (int k = 0; k < 3; ++k) EXPECT_EQ(RowLabel(k), "{" + std::to_string(k) + "}");
    // Generating again replaces the rows.
    Input("desc1InputField")->SetText("{1}");
    Press("genBtn");
    EXPECT_EQ(editor->itemList.size(), 1u);
    // The list is right at once, but the replaced rows are still to leave the container; the step
    // lets them go before its children are counted.
    host.Step();
    EXPECT_EQ(Find(std::string(kEditor) + "itemContainer")->GetTransform()->ChildCount(), 1);
}

TEST_F(SkillEditorTest, PreviewFillsEveryDescriptionByLetterAndTurnsBack) {
    // One row per kind of result: F12 gives 12, P30 gives 30%, A5 gives 物攻 and X1 gives nothing,
    // so "空{3}。" shrinks to "空。".
    MakeRows("伤害{0}，加成{1}，属性{2}，空{3}。", {"F12", "P30", "A5", "X1"});
    // The rows belong to all three descriptions: this one uses row 1 twice, the third uses none.
    Input("desc2InputField")->SetText("{1}/{1}");
    Input("desc3InputField")->SetText("无");
    Press("transformBtn");
    EXPECT_TRUE(editor->isShowProperty);
    EXPECT_EQ(Input("desc1InputField")->GetText(), "伤害12，加成30%，属性物攻，空。");
    EXPECT_EQ(Input("desc2InputField")->GetText(), "30%/30%");
    EXPECT_EQ(Input("desc3InputField")->GetText(), "无");
    // The filled text no longer tells where its placeholders were, so turning back depends on the
    // raw text having been kept.
    Press("transformBtn");
    EXPECT_FALSE(editor->isShowProperty);
    EXPECT_EQ(Input("desc1InputField")->GetText(), "伤害{0}，加成{1}，属性{2}，空{3}。");
    EXPECT_EQ(Input("desc2InputField")->GetText(), "{1}/{1}");
}

TEST_F(SkillEditorTest, ADescriptionWithoutPlaceholdersGivesNoRowsAndAnUnchangedPreview) {
    Input("desc1InputField")->SetText("普通攻击");
    Press("genBtn");
    EXPECT_TRUE(editor->itemList.empty());
    // The preview has to work with an empty row list too.
    Press("transformBtn");
    EXPECT_EQ(Input("desc1InputField")->GetText(), "普通攻击");
}

TEST_F(SkillEditorTest, TheEndRowsDoNotMoveAndTheOthersSwapWithTheirLabels) {
    MakeRows("{0}{1}{2}", {"F1", "F2", "F3"});
    // Up on the first row and down on the last have no neighbour to swap with, so the order stays.
    Press("itemContainer/item0/upBtn");
    Press("itemContainer/item2/downBtn");
    EXPECT_EQ(RowValues(), (std::vector<std::string>{"F1", "F2", "F3"}));
    // Swaps places 0 and 1, giving F2, F1, F3; the next press swaps places 1 and 2, giving F2, F3,
    // F1.
    Press("itemContainer/item0/downBtn");
    EXPECT_EQ(RowValues(), (std::vector<std::string>{"F2", "F1", "F3"}));
    Press("itemContainer/item2/upBtn");
    EXPECT_EQ(RowValues(), (std::vector<std::string>{"F2", "F3", "F1"}));
    // The labels and the drawing order follow the places.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(RowLabel(k), "{" + std::to_string(k) + "}");
        // The label is found by object name and the sibling index through itemList, so the two
        // ways to reach a row are both checked.
        EXPECT_EQ(editor->itemList[k]->GetTransform()->GetSiblingIndex(), k);
    }
}

TEST_F(SkillEditorTest, CopyThenLoadRestoresTheRows) {
    std::string copied;
    platform::Clipboard::SetBackend([&](std::string_view text) {
        copied = text;
        return true;
    });
    MakeRows("{0}{1}{2}", {"F12", "P30", "A5"});
    Press("copyBtn");
    // Each value is followed by a bar, the last one too, so loading has to cope with the empty
    // piece at the end.
    EXPECT_EQ(copied, "F12|P30|A5|");
    // Emptied first, so that the values read back can only come from the loaded text.
    for (int k = 0; k < 3; ++k) RowInput(k)->SetText("");
    Input("valueInputField")->SetText(copied);
    Press("genValueBtn");
    EXPECT_EQ(RowValues(), (std::vector<std::string>{"F12", "P30", "A5"}));
    // Fewer pieces than rows fill the first; more are ignored.
    Input("valueInputField")->SetText("D1");
    // One piece for three rows: row 0 becomes D1, the others keep P30 and A5.
    Press("genValueBtn");
    EXPECT_EQ(RowValues(), (std::vector<std::string>{"D1", "P30", "A5"}));
    Input("valueInputField")->SetText("F1|F2|F3|F4|F5");
    Press("genValueBtn");
    EXPECT_EQ(RowValues(), (std::vector<std::string>{"F1", "F2", "F3"}));
}

TEST(SkillEditorPreview, EachLetterAndEveryBadNumber) {
    struct Case {
        const char* value;
        const char* shown;
        int logLines;
    };
    // F passes its text on, so "F1.5" is fine, while D, A and T need a whole number: "D1.5" shows
    // "?1.5?" and logs. "Tab" reads as T with the bad number "ab". An unknown letter, a lone F and
    // an empty value show nothing and log nothing.
    const Case cases[] = {
        {"F12", "12", 0},   {"F1.5", "1.5", 0}, {"P30", "30%", 0},  {"A5", "物攻", 0}, {"D1", "物理", 0},
        {"D3", "真实", 0},  {"T1", "单体", 0},  {"T2", "群体", 0},  {"X1", "", 0},     {"", "", 0},
        {"F", "", 0},       {"A5x", "?5x?", 1}, {"D1.5", "?1.5?", 1}, {"Tab", "?ab?", 1}, {"A 5", "? 5?", 1},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the counts do not add up across cases.
        platform::LogCapture log;
        EXPECT_EQ(SkillConfigEditor::PreviewText(c.value), c.shown) << c.value;
        EXPECT_EQ(log.CountContaining("takes a whole number"), c.logLines) << c.value;
    }
}

TEST_F(SkillEditorTest, ABadRowValueIsShownBetweenQuestionMarksWithOneLogLine) {
    // Row 0 is used twice here and once in the second description, yet one log line is expected:
    // the report is per value, not per use.
    MakeRows("{0}，{0}，{1}", {"A5x", "F2"});
    Input("desc2InputField")->SetText("{0}");
    // Drops what loading the scene and making the rows logged, so the count covers the preview
    // alone.
    log.Clear();
    Press("transformBtn");
    EXPECT_EQ(Input("desc1InputField")->GetText(), "?5x?，?5x?，2");
    EXPECT_EQ(Input("desc2InputField")->GetText(), "?5x?");
    EXPECT_EQ(log.CountContaining("takes a whole number"), 1);
}

// ---- map points ----

class MapPointTest : public ::testing::Test {
protected:
    // Builds by hand the objects the generator works on and assigns its four references, which
    // must be set before GenBlackPoint is called.
    void SetUp() override {
        GameObject* root = GameObject::CreateUi("Map");
        gen = root->AddComponent<MapPointGenerator>();
        points = GameObject::CreateUi("container", root->GetTransform());
        markers = GameObject::CreateUi("blackPointContainer", root->GetTransform());
        GameObject* map = GameObject::CreateUi("chapterMapContainer", root->GetTransform());
        GameObject* road = GameObject::CreateUi("roadImg", root->GetTransform());
        road->GetRectTransform()->SetSizeDelta({640, 2000});
        gen->container = points->GetTransform();
        gen->blackPointContainer = markers->GetTransform();
        gen->chapterMapContainer = map->GetRectTransform();
        gen->roadImgRT = road->GetRectTransform();
    }
    // The points lie on y = 0, so the distance between neighbours is the difference of their x.
    // Points are appended to those already in the container.
    void Chain(std::initializer_list<float> xs) {
        for (float x : xs) GameObject::CreateUi("p", points->GetTransform())->GetRectTransform()->SetAnchoredPosition({x, 0});
    }
    // Skips inactive markers, so cleared ones that still wait for their removal do not count. The
    // order is that of the children.
    std::vector<float> MarkerXs() const {
        std::vector<float> xs;
        auto* t = markers->GetTransform();
        for (int i = 0; i < t->ChildCount(); ++i) {
            GameObject* m = t->GetChild(i)->GetGameObject();
            if (m->ActiveSelf()) xs.push_back(m->GetRectTransform()->AnchoredPosition().x);
        }
        return xs;
    }
    static void ExpectXs(const std::vector<float>& got, const std::vector<float>& want) {
        // Fatal, because the loop indexes got by the size of want.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.001f) << "marker " << i;
    }

    platform::LogCapture log;
    platform::TestHost host;
    MapPointGenerator* gen = nullptr;
    GameObject* points = nullptr;
    GameObject* markers = nullptr;
};

TEST_F(MapPointTest, MarkersAlongTheChainLeaveTheLastSegmentOutOfTheTotal) {
    struct Case {
        std::initializer_list<float> chain;
        std::vector<float> markers;
        float total;
    };
    // In the first case the four segments are 30 long and the last is left out, so the total is 90
    // and the spacing 90 / 2 - 0.01 = 44.99. That gives markers at 44.99 and 89.98, between one on
    // each end of the chain.
    const Case cases[] = {
        {{0, 30, 60, 90, 120}, {0, 44.99f, 89.98f, 120}, 90},
        // The second pass starts at 50.01, not below 49.99, and places none.
        {{0, 100, 150}, {0, 49.99f, 150}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        gen->ClearBlackPointAndMark();
        // Counts down, so the remaining indices stay valid even if a child leaves the list at
        // once.
        for (int i = points->GetTransform()->ChildCount() - 1; i >= 0; --i) platform::Destroy(points->GetTransform()->GetChild(i)->GetGameObject());
        // The old points must be gone before Chain appends the new ones, or both chains would be
        // measured as one.
        host.Step();
        Chain(c.chain);
        gen->pointNum = 4;
        gen->GenBlackPoint();
        EXPECT_FLOAT_EQ(gen->totalDistance, c.total);
        EXPECT_NEAR(gen->averageDistance, c.total / 2 - 0.01f, 1e-4f);
        ExpectXs(MarkerXs(), c.markers);
        EXPECT_EQ(gen->chapterMapContainer->SizeDelta().y, 2000) << "the map takes the road's size";
    }
}

TEST_F(MapPointTest, ASecondGenerationPlacesItsMarkersWhereTheFirstDid) {
    Chain({0, 30, 60, 90, 120});
    gen->pointNum = 4;
    gen->GenBlackPoint();
    // No clear in between: the markers pile up to eight, but the preset points and the total start
    // afresh, staying at 5 and 90 and not growing with each run.
    gen->GenBlackPoint();
    ExpectXs(MarkerXs(), {0, 44.99f, 89.98f, 120, 0, 44.99f, 89.98f, 120});
    EXPECT_EQ(gen->preSetPoint.size(), 5u);
    EXPECT_FLOAT_EQ(gen->totalDistance, 90);
}

TEST_F(MapPointTest, AnEmptyContainerOrTooFewMarkersPlaceNothingAndSaySo) {
    // No Chain call yet, so the container is empty.
    gen->GenBlackPoint();
    EXPECT_TRUE(MarkerXs().empty());
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "no preset points"), 1);
    Chain({0, 10});
    // The chain is valid now, which leaves the marker count as the only reason to refuse.
    gen->pointNum = 1;
    gen->GenBlackPoint();
    EXPECT_TRUE(MarkerXs().empty());
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "below 2"), 1);
}

TEST_F(MapPointTest, TheTwoClearsTakeTheMarkersOrOnlyTheirPictures) {
    Chain({0, 30, 60, 90, 120});
    gen->pointNum = 4;
    gen->GenBlackPoint();
    // Takes the Image components and leaves the objects, so the positions can still be read after
    // the step.
    gen->ClearBlackPointAndSaveMark();
    host.Step();
    ASSERT_EQ(MarkerXs().size(), 4u) << "the objects stay";
    // The argument true includes inactive objects, so a picture on a hidden marker would be found
    // as well.
    EXPECT_TRUE(markers->GetComponentsInChildren<platform::Image>(true).empty());
    gen->ClearBlackPointAndMark();
    EXPECT_TRUE(MarkerXs().empty()) << "gone from sight at once";
    host.Step();
    // The cleared markers were hidden at once but are children until the step; only then is the
    // container really empty.
    EXPECT_EQ(markers->GetTransform()->ChildCount(), 0);
}

TEST(DevScenes, TheMapSceneGeneratesAndClearsFromItsButtonsAndTheKeySceneStartsEmpty) {
    platform::LogCapture log;
    platform::TestHost host;
    ASSERT_TRUE(host.LoadScene("MapPointGenerator"));
    host.Step();
    // Clicks go through the scene's own button wiring, which the fixture tests above bypass by
    // calling the generator directly.
    ASSERT_TRUE(host.Click("Canvas/genBlackPointBtn"));
    auto* markers = host.GetEngine().FindByPath("Canvas/chapterMapContainer/blackPointContainer");
    auto* preset = host.GetEngine().FindByPath("Canvas/chapterMapContainer/container");
    ASSERT_TRUE(markers && preset);
    const int placed = markers->GetTransform()->ChildCount();
    // A lower bound only, so the scene's chain can be edited without breaking the test.
    EXPECT_GT(placed, 10);
    auto* first = markers->GetTransform()->GetChild(0)->GetGameObject()->GetRectTransform();
    auto* last = markers->GetTransform()->GetChild(placed - 1)->GetGameObject()->GetRectTransform();
    // The first marker sits on the first preset point and the last marker on the last one; each
    // end is compared in one coordinate.
    EXPECT_EQ(first->AnchoredPosition().x, preset->GetTransform()->GetChild(0)->GetGameObject()->GetRectTransform()->AnchoredPosition().x);
    const int n = preset->GetTransform()->ChildCount();
    EXPECT_EQ(last->AnchoredPosition().y, preset->GetTransform()->GetChild(n - 1)->GetGameObject()->GetRectTransform()->AnchoredPosition().y);
    ASSERT_TRUE(host.Click("Canvas/clearBlackPointAndMarkBtn"));
    EXPECT_EQ(markers->GetTransform()->ChildCount(), 0);

    ASSERT_TRUE(host.LoadScene("KeyTestHelper"));
    host.Step();
    auto* canvas = host.GetEngine().FindByPath("Canvas");
    ASSERT_NE(canvas, nullptr);
    auto* helper = canvas->GetComponent<KeyTestHelper>();
    ASSERT_NE(helper, nullptr);
    // No key action may be registered just from loading the scene.
    EXPECT_TRUE(helper->keyCodeActionMap.empty());
}

}  // namespace
}  // namespace game::test

/*
 * Checks the places that the interface gives to rectangles, the lines that text is broken into,
 * and the refusal of unusable sprite files. Layout tests spawn a named object on a canvas and
 * compare its rounded screen edges, with the origin at the bottom left of a 540 by 960 screen. The
 * text test reads the finished lines and font size instead.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

using Edges = std::array<int, 4>;

/// Left, bottom, right and top in screen pixels.
Edges EdgesOf(std::string_view name) {
    // Stays all zero when no visited object has the name. If several have it, the last one visited
    // wins, which lets the case table spawn one "Box" after another without removing the former.
    Edges edges{};
    Interface::Visit(Interface::Purpose::Hit, [&](GameObject& object, const Placement& placement) {
        if (object.Name() != name) return;
        const Rect rect = placement.ToScreen(placement.Area());
        const glm::ivec4 rounded(glm::round(Vec4(rect.min, rect.max)));
        edges = {rounded.x, rounded.y, rounded.z, rounded.w};
    });
    return edges;
}

// The child's JSON is pasted in as the canvas's first child, and that child is returned, not the
// canvas.
Ref<GameObject> SpawnOnCanvas(TestApp& app, const std::string& child) {
    return app.Spawn(R"({"components": {"Canvas": {}}, "children": [)" + child + "]}")->Children().front();
}

}  // namespace

TEST(InterfaceLayout, AnchorsPivotsAndPosesPlaceARectangle) {
    // A named anchor also sets the pivot: "TopRight" at (-10, -20) puts the top right corner at
    // (530, 940). On a stretched axis the size is added to the parent's, so -40 gives 540 - 40 =
    // 500. Margins run left, top, right, bottom. Scale and rotation work about the pivot, so the
    // last box, turned by 90 degrees, rises 100 and reaches 40 to the left of the centre.
    const std::tuple<std::string, std::string, Edges> cases[] = {
        {"", R"("size": [100, 40])", {220, 460, 320, 500}},
        {"", R"("anchor": "TopRight", "position": [-10, -20], "size": [100, 40])", {430, 900, 530, 940}},
        {"", R"("anchor": "StretchBottom", "size": [-40, 70])", {20, 0, 520, 70}},
        {"", R"("anchor": "Stretch", "margin": [1, 2, 3, 4])", {1, 4, 537, 958}},
        {"",
         R"("anchorMin": [0.5, 0.25], "anchorMax": [1, 0.25], "pivot": [0, 1], "size": [0, 40])",
         {270, 200, 540, 240}},
        {R"("scale": 2, "position": [5, 0, 0],)",
         R"("anchor": "Bottom", "size": [100, 40])",
         {175, 0, 375, 80}},
        {R"("rotation": [0, 0, 90],)", R"("pivot": [0, 0], "size": [100, 40])", {230, 480, 270, 580}},
    };
    TestApp app;
    for (const auto& [pose, rect, expected] : cases) {
        SpawnOnCanvas(app,
                      R"({"name": "Box", )" + pose + R"("components": {"RectTransform": {)" + rect + "}}}");
        EXPECT_EQ(EdgesOf("Box"), expected) << pose << rect;
    }
}

TEST(InterfaceLayout, TheAuthoredScreenFitsEveryWindow) {
    TestApp app;
    SpawnOnCanvas(app, R"({"name": "All", "components": {"RectTransform": {"size": [540, 960]}}})");
    // The smaller ratio sets the scale: 270 / 540 = 0.5 gives a height of 480, centred with (1000
    // - 480) / 2 = 260 left over below. No frame is run, so the placement must follow the new size
    // at once.
    app.App().screenSize = {270, 1000};
    EXPECT_EQ(EdgesOf("All"), (Edges{0, 260, 270, 740}));
    // Now the height decides: 480 / 960 = 0.5, and (2000 - 270) / 2 = 865 remains on either side.
    app.App().screenSize = {2000, 480};
    EXPECT_EQ(EdgesOf("All"), (Edges{865, 0, 1135, 480}));
}

TEST(InterfaceLayout, NestedLayoutsFitTheirContentInOneRebuild) {
    TestApp app;
    // Inside the padding the column is 200 wide, so two grid cells get (200 - 10) / 2 = 95 each.
    // Three cells make two rows, 20 + 10 + 20 = 50 high. With the 30 high row the column needs 10
    // + 50 + 5 + 30 + 10 = 105, and the inactive child adds neither height nor spacing.
    const Ref<GameObject> column = SpawnOnCanvas(app, R"({"name": "Column",
      "components": {"RectTransform": {"anchor": "TopLeft", "size": [220, 0]},
                     "VerticalLayout": {"padding": [10, 10, 10, 10], "spacing": 5, "fitHeight": true}},
      "children": [
        {"name": "Grid", "components": {"RectTransform": {}, "GridLayout": {"rowHeight": 20, "spacing": 10, "fitHeight": true}},
         "children": [{"components": {"RectTransform": {}}}, {"name": "Second", "components": {"RectTransform": {}}},
                      {"name": "Third", "components": {"RectTransform": {}}}]},
        {"name": "Hidden", "active": false, "components": {"RectTransform": {"size": [0, 500]}}},
        {"components": {"RectTransform": {"size": [0, 30]}, "HorizontalLayout": {}},
         "children": [{"components": {"RectTransform": {"size": [50, 0]}}},
                      {"name": "Growing", "components": {"RectTransform": {"grow": 1}}}]}]})");

    Layout::Rebuild(*column);
    EXPECT_EQ(EdgesOf("Column"), (Edges{0, 855, 220, 960}));
    EXPECT_EQ(EdgesOf("Second"), (Edges{115, 930, 210, 950}));
    EXPECT_EQ(EdgesOf("Third"), (Edges{10, 900, 105, 920}));
    // The growing child takes what the fixed 50 leaves of the row's 200.
    EXPECT_EQ(EdgesOf("Growing"), (Edges{60, 865, 210, 895}));

    column->FindDescendant("Grid")->SetActive(false);
    app.Step();
    // Without the grid and its spacing the row moves up to the padding, and an ordinary frame is
    // enough to bring this about.
    EXPECT_EQ(EdgesOf("Growing"), (Edges{60, 920, 210, 950}));
}

TEST(InterfaceText, WrapsAndShrinksToItsRectangleWithoutLosingALetter) {
    TestApp app;
    const Ref<Text> text = SpawnOnCanvas(app, R"({"components": {
        "RectTransform": {"size": [200, 70]}, "Text": {"fontSize": 40}}})")
                               ->GetComponent<Text>();

    text->SetText("Go");
    EXPECT_EQ(text->Lines().fontSize, 40);

    text->SetText("Следующий уровень");
    // Stops the test here if the text did not wrap, since the next line reads the second element.
    ASSERT_EQ(text->Lines().lines.size(), 2u);
    // The space at the break belongs to neither line.
    EXPECT_EQ(text->Lines().lines[1].text, "уровень");
    EXPECT_LT(text->Lines().fontSize, 40);
    EXPECT_LE(text->Lines().Width(), 200);

    // Only at the smallest size is a word broken, and then between characters.
    const std::string word = "Превысокомногорассмотрительствующий";
    text->SetText(word);
    EXPECT_EQ(text->Lines().fontSize, 20);
    EXPECT_LE(text->Lines().Width(), 200);
    std::string joined;
    for (const TextLayout::Line& line : text->Lines().lines) {
        // Each of these letters takes two bytes in UTF-8, so an odd length would mean a character
        // cut in half.
        EXPECT_EQ(line.text.size() % 2, 0u);
        joined += line.text;
    }
    EXPECT_EQ(joined, word);
}

TEST(InterfaceSprite, AFileThatIsNoPictureIsADataError) {
    TestApp app;
    // The last one is well-formed but has no area, which counts as an error as well.
    for (const std::string content : {"", "hello", "<svg", R"(<svg width="0" height="0"></svg>)"}) {
        // The contents differ in length, so each case loads a path of its own.
        const std::string path = fmt::format("sprites/Bad{}.svg", content.size());
        app.WriteData(path, content);
        EXPECT_THROW(Assets::Load<Sprite>(path), DataError) << content;
    }
}

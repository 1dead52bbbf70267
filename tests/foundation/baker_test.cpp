/*
 * Runs the built bake program on small source folders and checks the files it writes, its exit
 * status and its output. The fixture keeps one temporary folder for sources and one for results,
 * so a second bake in a test meets what the first one left.
 */
#include <filesystem>

#include "foundation/stage.h"

namespace farm {
namespace {

using testing::HasSubstr;

class Baker : public testing::Test {
protected:
    void sheet(const std::string& name, const std::string& content) const {
        writeFile(sources.path() + "/" + name, "<svg xmlns='http://www.w3.org/2000/svg'>\n" + content + "\n</svg>");
    }
    Outcome bake() const {
        return runCommand("'" + buildFolder() + "/bake' " + sources.path() + " " + baked.path() + " " FONT_FILE);
    }
    bool has(const std::string& name) const { return std::filesystem::exists(baked.path() + "/" + name); }

    TempFolder sources, baked;
};

TEST_F(Baker, CutsPicturesAndRedoesOnlyWhatChanged) {
    sheet("a.svg",
          "<g id='Dot' data-box='10 10 4 2' transform='translate(500)'><path d='M10 10h4v1h-4z' fill='red'/></g>");
    sheet("b.svg", "<g id='Gone' data-box='0 0 1 1'/>");
    writeFile(sources.path() + "/Bubble%10.plist", "<plist/>");
    ASSERT_EQ(bake().status, 0);
    const Image dot = decodePng(readFile(baked.path() + "/Dot.png"));
    EXPECT_EQ(dot.width, 4);
    // The path fills the upper of the box's two rows, and that is row 1 here: rows count from the
    // bottom, so row 0 stays clear.
    EXPECT_EQ(dot.at(0, 1), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(dot.at(0, 0), Pixel{});
    EXPECT_TRUE(has("Bubble\x10.plist") && has("ARCO for OSX.otf"));

    sheet("b.svg", "<g id='New' data-box='0 0 1 1'/>");
    // The four are two sheets, the plist and the font; b.svg alone has changed.
    EXPECT_THAT(bake().output, HasSubstr("cloverpatch: baked 1 of 4 files\n"));
    EXPECT_FALSE(has("Gone.png"));
}

TEST_F(Baker, RefusesFaultySourcesAndSaysWhere) {
    sheet("a.svg", "<g id='Twin' data-box='0 0 1 1'/>");
    for (const auto& [content, complaint] :
         std::map<std::string, std::string>{{"<g id='Twin' data-box='0 0 1 1'/>", "Twin.png is also made by"},
                                            {"<g id='A' data-box='0 0 1'/>", "b.svg:2: the data-box of A"},
                                            {"<use href='#lost'/>", "b.svg:2: nothing has the id lost"},
                                            {"<g>", "b.svg:3: "}}) {
        sheet("b.svg", content);
        const Outcome outcome = bake();
        EXPECT_NE(outcome.status, 0);
        EXPECT_THAT(outcome.output, testing::AllOf(testing::StartsWith("cloverpatch: "), HasSubstr(complaint)));
    }
    sheet("b.svg", "");
    writeFile(sources.path() + "/c.sounds", "\nnonsense\n");
    EXPECT_THAT(bake().output, HasSubstr("c.sounds:2: "));
}

}  // namespace
}  // namespace farm

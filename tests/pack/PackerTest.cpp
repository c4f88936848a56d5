/*
 * Checks the packer from its source folders to the files and the report it leaves. The fixture
 * writes one small source of several kinds, and each test builds, changes a source and builds
 * again, or compares pixels, bytes and messages. Most of them rest on the report: what was written
 * shows how far a change reaches, and what was removed shows which outputs lost their source. A
 * test about changes therefore needs a first complete build, or everything would count as new.
 */
#include "pack/PackFixture.h"

#include <pugixml.hpp>

using namespace testing;
namespace fs = std::filesystem;

namespace {

class Packer : public PackFixture {
protected:
    Packer() {
        writeKit("#f00");
        // This sheet and the kit both define a gradient called "paint", blue here and red there,
        // so a borrowed shape that looked up its paint in the wrong sheet would change colour. The
        // picture inside the moved group must still come out framed by its own 8 by 4 box.
        writeSheet("toys/ball.svg", R"svg(
            <linearGradient id="paint"><stop stop-color="#00f"/></linearGradient>
            <g transform="translate(50 50)">
              <svg id="ball.png" x="30" width="8" height="4">
                <use href="../kit.svg#tile"/>
                <rect x="4" width="4" height="4" fill="url(#paint)" opacity="0.5"/>
              </svg>
            </g>
            <svg id="dyed.png" width="4" height="4" data-hd="no"><use href="kit.svg#tile" data-palette="green"/></svg>
            <svg id="wall.jpg" width="16" height="16"><rect width="16" height="16" fill="#888"/></svg>)svg");
        writeSheet("doll.svg", R"(<rect id="body" width="10" height="10"/>)");
        // The key is written "#FF0000" while the kit says "#f00", so colours have to be matched by
        // value and not by spelling.
        write("palettes/dyes.json", R"({"green": {"#FF0000": "#0f0"}})");
        write("rigs/doll.json",
              R"({"skeleton": "doll", "sheet": "doll.svg", "origin": [0, 0], "slots": [{"name": "body"}]})");
        write("db/schema.sql", "create table toy (id integer);");
        write("db/a.sql", "insert into toy values (1);");
        write("files/data/note.txt", "hello");
    }

    // Called again by tests to change a colour that other sheets only borrow.
    void writeKit(const std::string& colour) {
        writeSheet("kit.svg",
                   "<linearGradient id='paint'><stop stop-color='" + colour +
                       "'/></linearGradient><rect id='tile' width='4' height='4' fill='url(#paint)'/>");
    }
};

TEST_F(Packer, RendersPicturesAtBothSizesWithWhatTheyBorrow) {
    build();
    EXPECT_EQ(picture("sd/ball.png").size(), std::pair(8, 4));
    EXPECT_EQ(picture("hd/ball.png").size(), std::pair(16, 8));
    EXPECT_EQ(picture("sd/ball.png").at(1, 1), 0xff0000ff) << "the kit's own gradient";
    // Pixel (15, 7) at double size lies in the right half, where blue is drawn at half opacity.
    // Straight alpha keeps the blue at ff beside an alpha of 80, where premultiplied alpha would
    // darken it to 80 as well.
    EXPECT_EQ(picture("hd/ball.png").at(15, 7), 0x0000ff80) << "this sheet's gradient, with straight alpha";
    EXPECT_EQ(picture("sd/dyed.png").at(1, 1), 0x00ff00ff);
    EXPECT_FALSE(fs::exists(packed_.path() + "hd/dyed.png"));
    EXPECT_EQ(picture("sd/wall.jpg").at(8, 8), 0x888888ff);
}

TEST_F(Packer, RebuildsOnlyWhatAChangeReaches) {
    build();
    // With no source changed, a second build must write nothing.
    EXPECT_THAT(build().written, IsEmpty());

    writeKit("#ff0");
    // Only pictures that use the tile are drawn again. The wall shares a sheet with them but
    // borrows nothing, so it is left out, and the dyed picture exists in one size only.
    EXPECT_THAT(build().written, ElementsAre("hd/ball.png", "sd/ball.png", "sd/dyed.png"));

    writeSheet("doll.svg", R"(<rect id="body" width="12" height="10"/>)");
    EXPECT_THAT(build().written, AllOf(SizeIs(4), Each(HasSubstr("/doll/"))));

    write("db/b.sql", "update toy set id = 2;");
    // An output that has vanished must be made again although its source is the same.
    fs::remove(packed_.path() + "data/note.txt");
    EXPECT_THAT(build().written, ElementsAre("data/note.txt", "velmira.db"));
}

TEST_F(Packer, RemovesFilesWhoseSourceIsGoneButNotWhileItIsBroken) {
    build();
    write("art/toys/ball.svg", "<svg");
    // A sheet that cannot be read says nothing about which pictures it still holds, so removal has
    // to wait until it is readable or gone.
    EXPECT_THAT(tryBuild().removed, IsEmpty());

    fs::remove(sources_.path() + "art/toys/ball.svg");
    // The five are the ball and the wall in both sizes, and the dyed picture in one.
    EXPECT_THAT(build().removed, SizeIs(5));
    EXPECT_FALSE(fs::exists(packed_.path() + "sd/ball.png"));
}

TEST_F(Packer, UndoingAChangeMadeDuringAFailedBuildBringsTheOldPictureBack) {
    build();
    // The broken file makes the build fail as a whole, yet the yellow ball is still written, as
    // the next check shows.
    write("particles/bad.json", "{");
    writeKit("#ff0");
    EXPECT_THAT(tryBuild().written, Contains("sd/ball.png"));

    fs::remove(sources_.path() + "particles/bad.json");
    // The sources now equal those of the last good build. A packer that compared them only with
    // that build would see no change and leave the yellow picture in place.
    writeKit("#f00");
    build();
    EXPECT_EQ(picture("sd/ball.png").at(1, 1), 0xff0000ff);
}

TEST_F(Packer, MakesTheSameBytesEveryTime) {
    write("sound/a.abc", "X:1\nM:none\nL:1/16\nK:C\n%%MIDI program 12\nceg\n");
    // Noise, reverb and speech are the steps where chance could slip in, so they are all mixed
    // into one file.
    write("sound/a.json", R"({"all.mp3": {"sox": "reverb", "mix": [
        {"tune": "a.abc#1"}, {"say": "Hi", "voice": [200, 30, 1]}, {"synth": "0.2 pinknoise"}]}})");
    const support::TempDir other;
    // Both folders start empty, so each file is really made twice and none is carried over from an
    // earlier build.
    pack::packContent(sources_.path(), other.path());
    const pack::Report report = build();
    EXPECT_THAT(report.written, IsSupersetOf({"all.mp3", "velmira.db"}));
    for (const std::string& file : report.written)
        EXPECT_TRUE(pack::readFile(packed_.path() + file) == pack::readFile(other.path() + file)) << file;
}

TEST_F(Packer, AParticleEffectInheritsAndIsFilledIn) {
    write("particles/fx.json", R"({
        "defaults": {"texture": "star.png", "life": [2, 0.5]},
        "first.plist": {"rate": 10, "startColor": "#f00"},
        "second.plist": {"like": "first.plist", "rate": 20}})");
    build();
    pugi::xml_document list;
    ASSERT_TRUE(list.load_file((packed_.path() + "data/second.plist").c_str()));
    // None of these values is written in the second effect itself. Its rate of 20 replaces the
    // inherited 10, and a longest life of 2 + 0.5 seconds then gives room for 20 * 2.5 = 50
    // particles. The end colour follows the inherited start colour, with full alpha added.
    const std::pair<std::string, std::string> expected[] = {{"texture", "star.png"},
                                                            {"lifeVariance", "0.5"},
                                                            {"maxParticles", "50"},
                                                            {"duration", "-1"},
                                                            {"endColor", "#ff0000ff"}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(list.select_node(("//key[.='" + key + "']").c_str()).node().next_sibling().child_value(),
                  value);
}

TEST_F(Packer, ABadSourceIsNamedWithWhatIsWrong) {
    // The line break puts the inserted text on the second line, which is where the ":2:" in the
    // complaints comes from.
    const auto sheet = [](const std::string& inside) {
        return "<svg>\n<svg id='new.png' width='4' height='4'>" + inside + "</svg></svg>";
    };
    // Supplies a header that is valid, so that the added part alone can be at fault.
    const auto rig = [](const std::string& more) {
        return R"({"skeleton": "new", "sheet": "doll.svg", "origin": [0, 0], )" + more + "}";
    };
    const struct {
        std::string file, text, complaint;
    } cases[] = {
        {"art/bad.svg", sheet("<g>"), "bad.svg:2: Start-end tags mismatch"},
        {"art/bad.svg", sheet("<use href='kit.svg#nothing'/>"), "bad.svg:2: there is no \"kit.svg#nothing\""},
        {"art/bad.svg", sheet("<g id='a'><use href='#a'/></g>"), "refers to itself"},
        {"art/bad.svg", sheet("<g data-palette='mauve'/>"), "no palette \"mauve\""},
        {"art/bad.svg", "<svg><svg id='new.png' width='4'/></svg>", "height must be a whole number"},
        {"art/bad.svg", "<svg><svg id='../../new.png' width='4' height='4'/></svg>", "not a plain name"},
        {"files/sd/ball.png", "", "sd/ball.png is also made by"},
        {"rigs/bad.json", rig(R"("slots": [{"name": "arm"}])"), "slots[0]: there is no part \"arm\""},
        {"rigs/bad.json", rig(R"("bones": {"a": ["b", 0, 0], "b": ["a", 0, 0]})"), "its own ancestor"},
        {"rigs/bad.json", rig(R"("include": ["bad.json"])"), "includes itself"},
        {"rigs/bad.json", rig(R"("animations": {"go": {"leg.move": "0: 0 0"}})"), "no bone \"leg\""},
        {"rigs/bad.json", rig(R"("animations": {"go": {"root.scale": "1: 1, 0: 2"}})"), "out of order"},
        {"particles/bad.json", R"({"a.plist": {"texture": "a", "burst": 1, "sped": 1}})",
         "unknown key \"sped\""},
        {"db/bad.sql", "select 1;\ninsert into nowhere values (1);", "bad.sql:2: no such table"},
        {"sound/bad.json", R"({"a.mp3": {"synth": "0.1 sine 440", "sox": "gain 40"}})", "clipped"},
    };
    // The good sources are built first, which proves that each error below comes from the one file
    // added.
    build();
    for (const auto& [file, text, complaint] : cases) {
        write(file, text);
        // Exactly one error is allowed, so a fault must not set off further complaints about what
        // depends on it.
        EXPECT_THAT(tryBuild().errors, ElementsAre(AllOf(HasSubstr(file), HasSubstr(complaint))));
        // Removed again, or the next case would report two faults.
        fs::remove(sources_.path() + file);
    }
}

} // namespace

/*
 * Checks how a jointed figure drawn in sheets becomes a skeleton, an atlas and loose pictures. The
 * fixture writes the sheets and a rig that includes shared bones and animations, and the helpers
 * follow an attachment to its atlas region and on to a pixel on its page. Expected numbers can be
 * worked out from the drawing: sheets count y downwards, while the skeleton counts it upwards from
 * each bone's pivot. Every test builds first, since the helpers read only packed files.
 */
#include "base/Json.h"
#include "pack/PackFixture.h"

using namespace testing;
using pack::Json;

namespace {

class Rig : public PackFixture {
protected:
    // The group is moved by (100, 100), so on the sheet the body covers x 90 to 110 and y 60 to
    // 100, and the head x 85 to 115 and y 30 to 60. The positions and pixels expected in the tests
    // follow from these boxes.
    Rig() {
        writeSheet("doll.svg", R"svg(
            <g transform="translate(100 100)" fill="#111">
              <rect id="body" x="-10" y="-40" width="20" height="40" fill="#00f"/>
              <g id="head">
                <rect x="-15" y="-70" width="30" height="30" fill="#f00"/>
                <rect id="open" x="-5" y="-60" width="10" height="6"/>
                <rect id="shut" x="-5" y="-56" width="10" height="2" display="none"/>
              </g>
            </g>)svg");
        writeSheet("hats.svg",
                   R"(<rect id="hat_7" width="10" height="10" fill="#ff0"/><g id="hat_7_brim"/>)");
        writeSheet("props.svg", R"(<rect id="stick" x="300" y="-20" width="98" height="38" fill="#0ff"/>)");
        // The head is listed before its parent, and "?tail" names a bone that does not exist. Both
        // must be accepted: parents are put first, and the question mark makes a target optional.
        write("rigs/shared.json", R"({
            "bones": {"head": ["body", 100, 60], "body": ["root", 100, 90]},
            "animations": {"nod": {"length": 2,
                "head,?tail.rotate": "0: 0, 1: 30 step, 2: 0 linear",
                "body.move": "wave 0 0 to 0 8 x2",
                "eyes.show": "0.5: shut, 1: -"}}})");
        write("rigs/doll.json", R"svg({
            "skeleton": "{who}", "names": {"who": "doll"}, "include": ["shared.json"],
            "sheet": "doll.svg", "origin": [100, 100],
            "slots": [
                {"name": "body", "frame": [90, 60, 20, 40], "mesh": {"grid": [1, 2], "bones": ["body", "head"]}},
                {"name": "head"},
                {"name": "eyes", "bone": "head", "parts": ["open", "shut"]},
                {"name": "hat", "bone": "head", "frame": [80, 10, 40, 20], "blank": true}],
            "skins": {"plain": {}, "green": {"palette": {"#f00": "#0f0"}}},
            "pictures": [
                {"file": "{who}/{skin}/head.png", "slot": "head"},
                {"file": "hat/0.png", "slot": "hat"},
                {"file": "hat/{n}.png", "slot": "hat", "part": "hats.svg#hat_{n}", "transform": "translate(110 20)"},
                {"file": "stick.png", "slot": "hat", "part": "props.svg#stick", "transform": "rotate(90)",
                 "icon": {"file": "stick_icon.png", "size": 50}},
                {"file": "outline.png", "figure": true, "frame": [80, 20, 40, 80], "silhouette": "#fff"}]})svg");
    }

    Json packed(const std::string& name) const { return Json::load(packed_.path() + name); }

    // Returned by value, because the atlas it is found in lives only as long as this call.
    Json regionOf(const Json& attachment) const {
        const Json atlas = packed("skeleton/doll/skeleton.atlas");
        for (const Json& region : atlas.items("regions")) {
            if (region["name"].text() == attachment["region"].text())
                return region;
        }
        throw std::runtime_error("the attachment has no region");
    }

    // Coordinates count from the region's top left corner, and negative ones reach the border just
    // outside it.
    uint32_t atlasPixel(const Json& attachment, int x, int y) const {
        const Json region = regionOf(attachment);
        const Json page =
            packed("skeleton/doll/skeleton.atlas")["pages"].items().at(size_t(region["page"].number()));
        return picture("sd/" + page["picture"].text())
            .at(int(region["x"].number()) + x, int(region["y"].number()) + y);
    }

    static std::vector<double> numbers(const Json& object, std::initializer_list<const char*> keys) {
        std::vector<double> values;
        for (const char* key : keys)
            values.push_back(object[key].number());
        return values;
    }
};

TEST_F(Rig, PlacesPartsByTheirInkAndBonesByTheirPivots) {
    build();
    const Json skeleton = packed("skeleton/doll/skeleton.json");
    const Json& headBone = skeleton["bones"].items().at(2);
    EXPECT_EQ(headBone["parent"].text(), "body");
    // The head's pivot is at y = 60 and the body's at 90, so the head sits 90 - 60 = 30 above its
    // parent.
    EXPECT_THAT(numbers(headBone, {"x", "y"}), ElementsAre(0, 30));

    const Json& drawn = skeleton["skins"]["default"];
    // The ink is 30 by 30 around (100, 45), which is 15 above the pivot at y = 60. A border of one
    // pixel on every side makes it 32 by 32.
    EXPECT_THAT(numbers(drawn["head"]["head"], {"x", "y", "width", "height"}), ElementsAre(0, 15, 32, 32));
    // With the border, pixel (16, 13) is (100, 42) on the sheet, in the middle of the open eye. It
    // is red because the eyes have a slot of their own.
    EXPECT_EQ(atlasPixel(drawn["head"]["head"], 16, 13), 0xff0000ff) << "the eyes are left out of the head";
    EXPECT_EQ(atlasPixel(drawn["eyes"]["shut"], 5, 2), 0x111111ff)
        << "a hidden part is drawn, in its group's style";
    EXPECT_EQ(atlasPixel(drawn["body"]["body"], -1, -1), 0x0000ffff)
        << "a cut edge is repeated against seams";
    // A blank slot keeps its region for the size but takes no room on a page.
    EXPECT_EQ(regionOf(drawn["hat"]["hat"]).find("page"), nullptr);

    // The two bones share the top left corner, at their joint; the bottom left one follows the body.
    const Json::List& weights = drawn["body"]["body"]["weights"].items();
    // Each entry holds a bone's index, the corner as that bone sees it, and a weight. The corner
    // at (90, 60) lies 10 left of the body's pivot at (100, 90) and 30 above it. Corners run row
    // by row, two in each, so number 4 is the bottom left one at (90, 100).
    EXPECT_THAT(weights.at(0).items().at(0).numbers(), ElementsAre(1, -10, 30, DoubleEq(0.5)));
    EXPECT_THAT(weights.at(4).items().at(0).numbers(), ElementsAre(1, -10, -10, Gt(0.9)));
}

TEST_F(Rig, SkinsHoldOnlyWhatDiffers) {
    build();
    const Json skins = packed("skeleton/doll/skeleton.json")["skins"];
    // The palette changes red alone, and only the head is red.
    EXPECT_THAT(skins["green"].members(), SizeIs(1));
    EXPECT_EQ(atlasPixel(skins["green"]["head"]["head"], 3, 3), 0x00ff00ff);
    // The plain head has an entry of its own, but it points to the same place on the same page, so
    // the picture is not stored twice.
    EXPECT_EQ(numbers(regionOf(skins["plain"]["head"]["head"]), {"page", "x", "y"}),
              numbers(regionOf(skins["default"]["head"]["head"]), {"page", "x", "y"}));
}

TEST_F(Rig, LoosePicturesFitTheirSlots) {
    // The two are the blank "0" and the "7" taken from "hat_7". The name "hat_7_brim" fits the
    // pattern's start but must not give a picture.
    EXPECT_THAT(build().written, Contains(StartsWith("sd/hat/")).Times(2));
    EXPECT_EQ(picture("sd/doll/green/head.png").size(), std::pair(32, 32));
    EXPECT_EQ(picture("sd/doll/green/head.png").at(3, 3), 0x00ff00ff);
    EXPECT_EQ(picture("sd/hat/0.png").size(), std::pair(40, 20));
    // The hat is moved to (110, 20) and the frame starts at (80, 10), so its first pixel is (30,
    // 10) and the one diagonally before it is clear.
    EXPECT_EQ(picture("sd/hat/7.png").at(30, 10), 0xffff00ff);
    EXPECT_EQ(picture("sd/hat/7.png").at(29, 9), 0);
    EXPECT_EQ(picture("sd/outline.png").at(20, 70), 0xffffffff);
    // This is (86, 90) on the sheet, left of the body, which starts at x = 90.
    EXPECT_EQ(picture("sd/outline.png").at(6, 70), 0);

    writeSheet("hats.svg", R"(<rect id="hat_7" width="10" height="10" fill="#ff0"/><g id="hat_8"/>)");
    // The new part draws nothing and still gets its picture, while the untouched hat is not
    // written again.
    EXPECT_THAT(build().written, ElementsAre("hd/hat/8.png", "sd/hat/8.png"));
}

TEST_F(Rig, AnIconIsFilledByItsPartAsDrawn) {
    build();
    const auto icon = picture("sd/stick_icon.png");
    EXPECT_EQ(icon.size(), std::pair(50, 50));
    // The stick is 98 by 38. Fitted to 48 across, with a pixel free on either side, it is about
    // 18.6 high and covers y from 15.7 to 34.3.
    for (const auto& [x, y] : {std::pair(1, 16), std::pair(48, 33)})
        EXPECT_EQ(icon.at(x, y), 0x00ffffff);
    // These rows lie just above and below it. A stick turned by its 90 degrees would cover them.
    for (const int y : {14, 35})
        EXPECT_EQ(icon.at(25, y), 0) << "it keeps its shape, and is not turned as it is on the figure";
}

TEST_F(Rig, KeysTurnClockwiseAndEaseOnArrival) {
    build();
    const Json nod = packed("skeleton/doll/skeleton.json")["animations"]["nod"];
    const Json::List& turn = nod["bones"]["head"]["rotate"].items();
    // In the source, "step" stands at the key that is arrived at, but the skeleton keeps a curve
    // at the key that is left. The word at second 1 therefore shows up on key 0.
    EXPECT_EQ(turn.at(0)["curve"].text(), "stepped");
    EXPECT_THAT(turn.at(1)["value"].numbers(), ElementsAre(-30));
    EXPECT_EQ(turn.at(1).find("curve"), nullptr);

    const Json::List& bob = nod["bones"]["body"]["translate"].items();
    // Two waves fill the 2 seconds, so the first crest comes a quarter of the way through the
    // keys, at 0.5.
    const Json& crest = bob.at(bob.size() / 4);
    EXPECT_EQ(crest["time"].number(), 0.5);
    EXPECT_THAT(crest["value"].numbers(), ElementsAre(0, 8));
    EXPECT_THAT(bob.back()["value"].numbers(), ElementsAre(0, 0));
}

TEST_F(Rig, AnArmaturesBonesTakeOverTheirSlots) {
    // Replaces the fixture's rig under the same name, while the shared bones and animations stay
    // as they are.
    write("rigs/doll.json",
          R"({"armature": "toys/doll.ExportJson", "include": ["shared.json"], "sheet": "doll.svg",
        "origin": [100, 100], "slots": [{"name": "body"}, {"name": "eyes", "bone": "head", "parts": ["open", "shut"]}]})");
    build();
    const Json armature = packed("data/toys/doll.ExportJson")["armatures"].items().at(0);
    EXPECT_EQ(armature["name"].text(), "doll");
    const Json& shut = armature["bones"].items().at(2)["displays"].items().at(1);
    // The closed eye's ink is 10 by 2, and the one-pixel border makes it 12 by 4.
    EXPECT_EQ(picture("sd/" + shut["picture"].text()).size(), std::pair(12, 4));
    const Json::List& keys = armature["movements"].items().at(0)["bones"]["head"]["display"].items();
    // The keys written for the slot "eyes" end up on the bone "head". "shut" is the second part
    // and so has index 1, and "-" hides them all with -1.
    EXPECT_EQ(keys.at(0)["index"].number(), 1);
    EXPECT_EQ(keys.at(1)["index"].number(), -1);
}

} // namespace

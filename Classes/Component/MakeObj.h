// Composes a picture, the cake, from the rows of a table: each row is one layer, showing a numbered picture.
#pragma once

#include "Prelude.h"
#include "scene/Node.h"

namespace velmira {

class ObjVo;

/// It only reads the table, so every new composer starts from the same picture.
class MakeObj final : public Node {
public:
    static MakeObj* create() { return createAndInit<MakeObj>(); }

    /// The table, and the folder that holds a folder of pictures for each row.
    PROPERTY(std::string, Name, name_);
    PROPERTY(Vec2, MakeObjPoint, makeObjPoint_);

    /// Shows every row that has a picture selected.
    void onDisplay();
    /// Shows the row, in place of whatever its id showed before.
    void addObj(const ObjVo* row);
    /// Shows another picture for the row with that id, if there is one.
    void changeSkin(int id, int number);
    void hideObj(int id, bool visible);
    /// Lays a card's sticker on the composer's point. It goes when it is dropped off the card round that
    /// point.
    void addSticker(int number);

private:
    std::string pictureOf(const ObjVo& row) const;
};

} // namespace velmira

// The kinds of row that DataManager hands out. content/db/schema.sql says what the columns mean.
#pragma once

#include "framework/OptState.h"
#include "framework/Record.h"

namespace velmira {

/// A slot of the cake.
class ObjVo final : public Record {
public:
    using Record::Record;
    COLUMN(int, Iid, id);
    COLUMN(int, Pagenum, pagenum);
    COLUMN(std::string, Name, name);
    COLUMN(int, Initdo, initdo);
    COLUMN(int, IsNo, isno);
    COLUMN(int, SelNum, selnum);
    COLUMN(int, X, x);
    COLUMN(int, Y, y);
    COLUMN(int, Level, level);
};

/// A row of a tool table, as a category of options.
class Clothes final : public Record {
public:
    using Record::Record;
    COLUMN(int, Iid, id);
    COLUMN(std::string, Name, name);
    COLUMN(int, Initdo, initdo);
    COLUMN(int, IsNo, isno);
    COLUMN(int, IconCount, iconcount);
    COLUMN(int, FreeCount, freecount);
    COLUMN(int, PageNum, pagenum);
    COLUMN(int, SelNum, selnum);
    COLUMN(int, IsSel, issel);
    COLUMN(std::string, ItemSound, itemsound);
    // Not loaded.
    PROPERTY(int, Pagenum, sparePagenum_);
    PROPERTY(int, Level, level_);
    PROPERTY(int, X, x_);
    PROPERTY(int, Y, y_);
};

/// An option of a chooser.
class DressOpt final : public Record {
public:
    using Record::Record;
    COLUMN(int, Iid, id);
    COLUMN(std::string, Name, name);
    COLUMN(int, Num, num);
    COLUMN(int, State, state);
    COLUMN(int, Coin, coin);
    // Not loaded.
    PROPERTY(std::string, UnlockTime, unlockTime_);

    OptState optState() const { return static_cast<OptState>(state_); }
};

/// A row of a tool table, as a tool with its sounds.
class MakeTool final : public Record {
public:
    using Record::Record;
    COLUMN(int, Iid, id);
    COLUMN(int, Pagenum, pagenum);
    COLUMN(std::string, Name, name);
    COLUMN(std::string, IconName, iconname);
    COLUMN(int, IconStyle, iconstyle);
    COLUMN(int, DoType, dotype);
    COLUMN(int, IsLock, islock);
    COLUMN(int, Rotate, rotate);
    COLUMN(float, Ax, ax);
    COLUMN(float, Ay, ay);
    COLUMN(float, Px, px);
    COLUMN(float, Py, py);
    COLUMN(int, SelNum, selnum);
    COLUMN(std::string, Pen, pen);
    COLUMN(std::string, PickSound, picksound);
    COLUMN(std::string, UseSound, usesound);
    COLUMN(std::string, Sound1, sound1);
    COLUMN(std::string, Sound2, sound2);
    COLUMN(std::string, Sound3, sound3);
};

/// A grooming tool.
class SpaTool final : public Record {
public:
    using Record::Record;
    COLUMN(int, Iid, id);
    COLUMN(int, Pagenum, pagenum);
    COLUMN(std::string, Name, name);
    COLUMN(std::string, OptName, optname);
    COLUMN(int, DoType, dotype);
    COLUMN(float, Ax, ax);
    COLUMN(float, Ay, ay);
    COLUMN(float, Px, px);
    COLUMN(float, Py, py);
    COLUMN(float, Psqx, psqx);
    COLUMN(float, Psqy, psqy);
    COLUMN(int, Rotate, rotate);
    COLUMN(int, IconStyle, iconstyle);
    COLUMN(std::string, Pen, pen);
    COLUMN(std::string, PickSound, picksound);
    COLUMN(std::string, UseSound, usesound);
    COLUMN(std::string, Sound1, sound1);
    COLUMN(std::string, Sound2, sound2);
    COLUMN(std::string, Sound3, sound3);
};

/// One rectangle of a rub area.
class Block final : public Record {
public:
    using Record::Record;
    COLUMN(int, Iid, id);
    COLUMN(std::string, Name, name);
    COLUMN(int, X, x);
    COLUMN(int, Y, y);
    COLUMN(int, W, w);
    COLUMN(int, H, h);
    COLUMN(float, Percent, percent);
    COLUMN(int, Ok, ok);
};

/// A row of cardcolor.
class PenColor final : public Record {
public:
    using Record::Record;
    COLUMN(int, Iid, id);
    COLUMN(float, R, r);
    COLUMN(float, G, g);
    COLUMN(float, B, b);
};

/// A rocket.
class FireworkVo final : public Record {
public:
    using Record::Record;
    COLUMN(int, Iid, id);
    COLUMN(int, No, no);
    COLUMN(int, Num, num);
    COLUMN(float, Sec, sec);
};

/// A burst.
class FireworkPSQ final : public Record {
public:
    using Record::Record;
    COLUMN(int, Iid, id);
    COLUMN(std::string, Psq1, psq1);
    COLUMN(std::string, Psq2, psq2);
    COLUMN(std::string, Psq3, psq3);
};

/// A gift and its box.
class GiftVo final : public Record {
public:
    using Record::Record;
    COLUMN(int, Iid, id);
    COLUMN(float, Boxx, boxx);
    COLUMN(float, Boxy, boxy);
    COLUMN(float, Shaderx, shaderx);
    COLUMN(float, Shadery, shadery);
    COLUMN(float, Giftx, giftx);
    COLUMN(float, Gifty, gifty);
    COLUMN(int, Level, level);
    COLUMN(int, Ispng, ispng);
    COLUMN(int, Isok, isok);
    COLUMN(int, Coin, coin);
};

/// A pet's saved look.
class ModelVo final : public Record {
public:
    using Record::Record;
    COLUMN(int, Iid, id);
    COLUMN(std::string, Name, name);
    COLUMN(std::string, SkinName, skinname);
    COLUMN(int, Hair, hair);
    COLUMN(int, Tail, tail);
    COLUMN(int, Tailwear, tailwear);
    COLUMN(int, Necklace, necklace);
    COLUMN(int, Headwear, headwear);
};

/// A row of a tool table, as an icon of the category bar.
class IconBar final : public Record {
public:
    using Record::Record;
    COLUMN(int, Iid, id);
    COLUMN(int, Pagenum, pagenum);
    COLUMN(std::string, Name, name);
    COLUMN(int, Initdo, initdo);
    COLUMN(int, IsNo, isno);
    COLUMN(int, IconCount, iconcount);
    COLUMN(int, FreeCount, freecount);
    COLUMN(int, SelNum, selnum);
};

/// A piece of an armature pet.
class Model final : public Record {
public:
    using Record::Record;
    COLUMN(int, Iid, id);
    COLUMN(std::string, Name, name);
    COLUMN(int, Initdo, initdo);
    COLUMN(int, Val1, val1);
};

/// A step of a grooming tool.
class SpaOpt final : public Record {
public:
    using Record::Record;
    COLUMN(int, Iid, id);
    COLUMN(std::string, OptName, optname);
    COLUMN(std::string, Usename, usename);
    COLUMN(int, DoType, dotype);
    COLUMN(float, Px, px);
    COLUMN(float, Py, py);
    COLUMN(int, Nextopt, nextopt);
    COLUMN(int, Val1, val1);
};

/// A photo of a dressed pet.
class DressPhoto final : public Record {
public:
    using Record::Record;
    COLUMN(int, Iid, id);
    COLUMN(std::string, Name, name);
};

/// A point of a route on the map.
class MapData final : public Record {
public:
    using Record::Record;
    COLUMN(int, Iid, id);
    COLUMN(int, Num, num);
    COLUMN(int, X, x);
    COLUMN(int, Y, y);
    COLUMN(int, Direction, direction);
};

} // namespace velmira

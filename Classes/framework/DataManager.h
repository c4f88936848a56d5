// The game's way to the content database. It runs complete SQL texts, which are never made of outside input.
#pragma once

#include "framework/Records.h"

#include <functional>

namespace velmira {

/// A statement that fails is printed, and gives 0 or the rows read so far.
class DataManager final {
public:
    static DataManager* getInstance();

    /// The first column of the first row.
    int number(const std::string& sql);

    /// Each returns the number of rows changed.
    int update(const std::string& sql);
    int insert(const std::string& sql) { return update(sql); }
    int remove(const std::string& sql) { return update(sql); }

    /// One new record for each row, in the statement's order.
    template <class T>
    RefVector<T> query(const std::string& sql) {
        RefVector<T> records;
        forEachRow(sql, [&records](const SqlCursor& row) { records.push_back(Record::fromRow<T>(row)); });
        return records;
    }

    RefVector<Clothes> queryClothes(const std::string& sql) { return query<Clothes>(sql); }
    RefVector<DressOpt> queryDressOpt(const std::string& sql) { return query<DressOpt>(sql); }
    RefVector<MakeTool> queryMakeTool(const std::string& sql) { return query<MakeTool>(sql); }
    RefVector<SpaTool> querySpaTool(const std::string& sql) { return query<SpaTool>(sql); }
    RefVector<ObjVo> queryObj(const std::string& sql) { return query<ObjVo>(sql); }
    RefVector<Block> queryBlock(const std::string& sql) { return query<Block>(sql); }
    RefVector<PenColor> queryPenColor(const std::string& sql) { return query<PenColor>(sql); }
    RefVector<FireworkVo> queryFirework(const std::string& sql) { return query<FireworkVo>(sql); }
    RefVector<FireworkPSQ> queryFireworkPSQ(const std::string& sql) { return query<FireworkPSQ>(sql); }
    RefVector<GiftVo> queryGift(const std::string& sql) { return query<GiftVo>(sql); }
    RefVector<ModelVo> queryPetModel(const std::string& sql) { return query<ModelVo>(sql); }
    RefVector<IconBar> queryIconBar(const std::string& sql) { return query<IconBar>(sql); }
    RefVector<Model> queryModel(const std::string& sql) { return query<Model>(sql); }
    RefVector<SpaOpt> querySpaOpt(const std::string& sql) { return query<SpaOpt>(sql); }
    RefVector<DressPhoto> queryDressPhotoAll(const std::string& sql) { return query<DressPhoto>(sql); }
    RefVector<MapData> queryMap(const std::string& sql) { return query<MapData>(sql); }

    /// The integer columns x and y of each row.
    std::vector<Vec2> queryMapPoint(const std::string& sql);

private:
    void forEachRow(const std::string& sql, const std::function<void(const SqlCursor&)>& read);
};

} // namespace velmira

// Tables of rows, points, flags and pictures that scenes keep by id. An absent id gives null, (0, 0) or
// false.
#pragma once

#include "Prelude.h"

namespace engine {
class RenderTexture;
}

namespace velmira {

class IconBar;
class MakeTool;

class CacheManager final {
public:
    static CacheManager* getInstance();

    /// The key under which an id is kept.
    static std::string getName(int id);

    /// Keeps the row under its own id.
    void setMapIconBar(IconBar* row);
    IconBar* getMapIconBar(int id) const;
    void clearMapIconName() { iconBars_.clear(); }

    /// Replaces the tools with the rows of the table `<prefix>tool`.
    void setToolData(std::string_view prefix);
    MakeTool* getToolData(int id) const;

    void setToolPoint(int id, Vec2 point) { toolPoints_[getName(id)] = point; }
    Vec2 getToolPoint(int id) const;
    void setToolOk(int id, bool done) { toolsDone_[getName(id)] = done; }
    bool getToolOk(int id) const;
    void setPaddingPoint(int id, Vec2 point) { paddingPoints_[getName(id)] = point; }
    Vec2 getPaddingPoint(int id) const;
    void setPSQPoint(int id, Vec2 point) { effectPoints_[getName(id)] = point; }
    Vec2 getPSQPoint(int id) const;
    void setMapNailTexture(int id, RenderTexture* texture);
    RenderTexture* getMapNailTexture(int id) const;

    /// Empties the icon bars, tools, tool points and padding points.
    void cleanUIData();
    void cleanNailData() { textures_.clear(); }
    /// Both of those. The done flags and the effect points stay.
    void cleanAllData();

private:
    RefMap<IconBar> iconBars_;
    RefMap<MakeTool> tools_;
    std::map<std::string, Vec2> toolPoints_;
    std::map<std::string, bool> toolsDone_;
    std::map<std::string, Vec2> paddingPoints_;
    std::map<std::string, Vec2> effectPoints_;
    RefMap<RenderTexture> textures_;
};

} // namespace velmira

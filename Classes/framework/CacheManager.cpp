/*
 * Keeps what scenes look up by id in one shared object. Setters write under the text key from
 * `getName`, and getters read through `lookUp`, which answers an unknown id with an empty value.
 * The clean methods empty only some of the tables, so done flags and effect points last until they
 * are overwritten.
 */
#include "framework/CacheManager.h"

#include "core/Singleton.h"
#include "framework/DataManager.h"
#include "scene/RenderTexture.h"

#include <fmt/core.h>

namespace velmira {
namespace {

template <class Table>
typename Table::mapped_type lookUp(const Table& table, int id) {
    // Uses `find` rather than `[]`, so that asking for an unknown id adds no entry.
    const auto entry = table.find(CacheManager::getName(id));
    return entry == table.end() ? typename Table::mapped_type{} : entry->second;
}

} // namespace

CacheManager* CacheManager::getInstance() {
    return &immortal<CacheManager>();
}

std::string CacheManager::getName(int id) {
    // Id 7 becomes "n7".
    return fmt::format("n{}", id);
}

void CacheManager::setMapIconBar(IconBar* row) {
    iconBars_[getName(row->getIid())] = row;
}

IconBar* CacheManager::getMapIconBar(int id) const {
    return lookUp(iconBars_, id);
}

void CacheManager::setToolData(std::string_view prefix) {
    // Cleared first, so that no tool of the previous table lingers when the new one has fewer rows
    // or none.
    tools_.clear();
    for (const auto& row :
         DataManager::getInstance()->queryMakeTool(fmt::format("select * from {}tool", prefix)))
        tools_[getName(row->getIid())] = row;
}

MakeTool* CacheManager::getToolData(int id) const {
    return lookUp(tools_, id);
}

Vec2 CacheManager::getToolPoint(int id) const {
    return lookUp(toolPoints_, id);
}

bool CacheManager::getToolOk(int id) const {
    return lookUp(toolsDone_, id);
}

Vec2 CacheManager::getPaddingPoint(int id) const {
    return lookUp(paddingPoints_, id);
}

Vec2 CacheManager::getPSQPoint(int id) const {
    return lookUp(effectPoints_, id);
}

void CacheManager::setMapNailTexture(int id, RenderTexture* texture) {
    textures_[getName(id)] = texture;
}

RenderTexture* CacheManager::getMapNailTexture(int id) const {
    return lookUp(textures_, id);
}

void CacheManager::cleanUIData() {
    iconBars_.clear();
    tools_.clear();
    toolPoints_.clear();
    paddingPoints_.clear();
}

void CacheManager::cleanAllData() {
    cleanUIData();
    cleanNailData();
}

} // namespace velmira

#pragma once
// The marker on each city of a war map: the city id (a row of the city table) that the drawn object stands
// for. A map layout puts one on every child of its "All_City" container, and the map ties the child to its
// city by it:
//
//   <Button key="City_101" ...><Component type="CityIndex" index="101"/></Button>
//   { "type": "CityIndex", "fields": { "index": "101" } }          (in an object template)
//   if (auto marker = child->getComponent<CityIndex>()) bind(child, marker->index());

#include <cstdint>
#include <string_view>

#include "engine/assets/TemplateInstance.h"
#include "engine/core/Component.h"
#include "engine/layout/LayoutLoader.h"

class CityIndex : public engine::Cloneable<CityIndex>,
                  public engine::layout::LayoutSettings,
                  public engine::StoredFields {
  public:
    int32_t index() const { return _index; }
    // Takes `index`, a whole number.
    bool setLayoutAttribute(std::string_view name, std::string_view value) override;
    void readFields(const engine::TemplateComponent& stored) override;

  private:
    int32_t _index = 0;
};

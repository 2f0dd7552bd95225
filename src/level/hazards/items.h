#pragma once

#include "engine/scene/component.h"

namespace vantry {

class BombItem;

/// Something that a blast reaches.
class IExplodeReceiver {
public:
    virtual ~IExplodeReceiver() = default;
    virtual void OnExplodedAt(BombItem* bomb) = 0;
};

/// Something that can say whether it sets off a bomb.
class IBombTrigger {
public:
    virtual ~IBombTrigger() = default;
    virtual bool IsBombTriggering() const = 0;
};

/// Marks a loose thing in a level.
class IItem {
public:
    virtual ~IItem() = default;
};

/// Marks a part of a level's map.
class IMapObject {
public:
    virtual ~IMapObject() = default;
};

/// Marks a stone that breaks what it falls on.
class IFallingStone {
public:
    virtual ~IFallingStone() = default;
};

/// Marks what a falling weight breaks.
class IDieByFallingStone {
public:
    virtual ~IDieByFallingStone() = default;
};

/// The base of the loose things that trip levers.
class BaseItem : public Component, public IItem, public IMapObject {};

}  // namespace vantry

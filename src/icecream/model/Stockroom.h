#pragma once

#include "icecream/model/AgeingStock.h"
#include "icecream/model/data/Product.h"

namespace brenlow {

/// The stock that all places share. Anyone may look; the model, which stands on it, buys and uses.
class Stockroom {
public:
    struct Shelf {
        AgeingStock stock;
        /// The unit price of the quantity last priced.
        double quotedUnitCost = 0;
    };

    /// Flavour and cones keep, so they stay in one bucket and are never aged.
    struct Shelves {
        Shelf milk, eggs, flavour, cones;
    };

    int stockMilk() const { return _shelves.milk.stock.count(); }
    int stockEggs() const { return _shelves.eggs.stock.count(); }
    int stockFlavour() const { return _shelves.flavour.stock.count(); }
    int stockCones() const { return _shelves.cones.stock.count(); }

    double stockValueMilk() const { return _shelves.milk.stock.value(); }
    double stockValueEggs() const { return _shelves.eggs.stock.value(); }
    double stockValueFlavour() const { return _shelves.flavour.stock.value(); }
    double stockValueCones() const { return _shelves.cones.stock.value(); }

    double stockUnitCostMilk() const { return _shelves.milk.quotedUnitCost; }
    double stockUnitCostEggs() const { return _shelves.eggs.quotedUnitCost; }
    double stockUnitCostFlavour() const { return _shelves.flavour.quotedUnitCost; }
    double stockUnitCostCones() const { return _shelves.cones.quotedUnitCost; }

    /// Throws for anything but the four stock ids of `G`.
    const Shelf& shelf(std::string_view item) const;
    double calculateAverageUnitCost(std::string_view item) const {
        return shelf(item).stock.averageUnitCost();
    }
    double totalStockValue() const;

    bool hasIngredientsFor(const Product& product, int tubs = 1) const;
    /// At the average cost of what is in stock now.
    double tubCost(const Product& product) const;
    /// Its share of a tub, and the cone itself.
    double coneCost(const Product& product) const;

protected:
    void shelve(std::string_view item, int units, double cost, bool hasFridge);
    void quote(std::string_view item, double unitCost);
    void takeIngredients(const Product& product);
    /// Ages the milk and the eggs by a night and returns the value of what spoiled.
    double ageOvernight();

    Shelves _shelves;
};

} // namespace brenlow

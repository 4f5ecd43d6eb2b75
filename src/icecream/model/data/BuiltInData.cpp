#include "icecream/model/data/BuiltInData.h"

#include "icecream/model/Model.h"
#include "icecream/model/data/UIPositions.h"

namespace brenlow {

namespace {

/// Owns the layout table, and sees that the registry does not point into a run that has ended.
struct Registry : Singleton<Registry> {
    Registry() = default;
    ~Registry() {
        G::model = nullptr;
        G::pos = nullptr;
        G::assetManager = nullptr;
        G::assetLoader = nullptr;
        G::debugScreen = nullptr;
        G::previousLocation.clear();
    }

    UIPositions positions;
};

} // namespace

Model& loadBuiltInData() {
    Model& model = Model::inst();
    G::model = &model;
    G::pos = &Registry::inst().positions;
    G::pos->setData(embedded::positionsCSV());
    model.setVars(embedded::settingCSV());
    model.setXML_EN(Copy(embedded::copyXML_EN()));
    model.setXML_IT(Copy(embedded::copyXML_IT()));
    model.setXML(model.xmlCopy_EN());
    return model;
}

} // namespace brenlow

#include "icecream/screens/MenusTest.h"

#include "icecream/screens/frame/NavScreen.h"
#include "icecream/screens/frame/TopBarScreen.h"
#include "icecream/screens/frame/CashCounterScreen.h"
#include "icecream/screens/frame/NewsScreen.h"
#include "icecream/screens/frame/PopupScreen.h"
#include "icecream/screens/frame/OptionsScreen.h"
#include "icecream/screens/planning/StoreScreen.h"
#include "icecream/screens/planning/ProductScreen.h"
#include "icecream/screens/planning/PlaceScreen.h"
#include "icecream/screens/planning/StaffScreen.h"
#include "icecream/screens/planning/PromotionScreen.h"
#include "icecream/screens/planning/UpgradesScreen.h"
#include "platform/sdl/SdlGraphics.h"
#include "icecream/model/data/BuiltInData.h"
#include "icecream/services/AssetLoader.h"
#include "zq/loading/ZqAssetManager.h"
#include "zq/common/ZqGlobals.h"
#include "zq/display/screenmanager/ZqScreenManager.h"

namespace brenlow {

MenusTest::MenusTest(bool inItalian) {
runtime().install<GraphicsDevice>(std::make_shared<SdlGraphics>()); auto& st=runtime().install(std::make_shared<Stage>(Point{480,320}));
ZqGlobals::init(st); ZqGlobals::measure(); auto& m=loadBuiltInData(); if(inItalian) m.setXML(m.xmlCopy_IT());
G::assetManager=&ZqAssetManager::inst(); G::assetManager->init(1); AssetLoader l; l.loadInitialAssets(1); advance(9000); G::assetManager->registerAllFonts();
GameClocks::reset(); m.startGame(); auto& s=ZqScreenManager::inst(); s.init(st); for(auto n:{"stockbar","menus","nav","top"}) s.addScreenGroup(n);
s.addScreen(std::make_shared<TopBarScreen>(),{.group="stockbar"}); s.addScreen(std::make_shared<CashCounterScreen>(),{.group="top"}); auto np=std::make_shared<NavScreen>(); auto nav=np.get(); s.addScreen(np,{.group="nav"});
runtime().signalFrame.add(*this,[](double t){ if(!GameClocks::isPaused) GameClocks::animationClock().advanceTime(t);});
m.signal_onRefusal.add(*this,[](auto r){PopupScreen::show(r);}); nav->signal_Start.add(*this,[]{G::model->makePayments();});
#define S(X,L) nav->signal_##X.add(*this,[nav]{ZqScreenManager::inst().addScreen(std::make_shared<X##Screen>(),{.group="menus"}); nav->selectButton(L);});
S(News,"NEWS") S(Store,"STORE") S(Product,"PRODUCT") S(Place,"PLACE") S(Staff,"STAFF") S(Promotion,"PROMOTION") S(Upgrades,"UPGRADES") S(Options,"")
nav->signal_News.dispatch(); settle();
}

void MenusTest::open(std::string_view label) {
    tap(label);
    settle();
}

void MenusTest::tap(std::string_view path, int times) {
    for (; times > 0; --times)
        hold(path, 0);
}

void MenusTest::hold(std::string_view path, double milliseconds) {
    const Point point = centreOf(path);
    mainStage().beginTouch(0, point);
    advance(milliseconds);
    mainStage().endTouch(0, point);
}

bool MenusTest::isShown(const DisplayObject& object) {
    return object.isVisible() && (!object.parent() || isShown(*object.parent()));
}

DisplayObject& MenusTest::findBelow(const Sprite& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (DisplayObject* each : all<DisplayObject>(root))
        if (each->name() == path.substr(0, slash))
            return slash == path.npos ? *each : findBelow(dynamic_cast<Sprite&>(*each), path.substr(slash + 1));
    throw std::runtime_error(concat("Nothing on the stage is named ", path));
}

} // namespace brenlow

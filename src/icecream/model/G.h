#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace brenlow {

class AssetLoader;
class DebugScreen;
class Model;
class UIPositions;
class ZqAssetManager;

} // namespace brenlow

/// The objects, names and values that more than one part of the game shares.
namespace brenlow::G {

// The registry. Start-up fills the slots; they are emptied when the run ends.
inline Model* model = nullptr;
inline UIPositions* pos = nullptr;
inline ZqAssetManager* assetManager = nullptr;
inline AssetLoader* assetLoader = nullptr;
inline DebugScreen* debugScreen = nullptr;
/// The place whose scene atlas was loaded last.
inline std::string previousLocation;

// Places.
inline constexpr char LOCATION_CORVESSI[] = "corvessi";
inline constexpr char LOCATION_LONDON[] = "london";
inline constexpr char LOCATION_LOSANGELES[] = "losangeles";
inline constexpr char LOCATION_MADRID[] = "madrid";
inline constexpr char LOCATION_PIAZZA_DUOMO[] = "piazza_duomo";
inline constexpr char LOCATION_MILANO_NAVIGILI[] = "milan_navigli";
inline constexpr char LOCATION_MOSCOW[] = "moscow";
inline constexpr char LOCATION_MUMBAI[] = "mumbai";
inline constexpr char LOCATION_MUNICH[] = "munich";
inline constexpr char LOCATION_NEW_YORK[] = "new_york";
inline constexpr char LOCATION_PARIS[] = "paris";
inline constexpr char LOCATION_RIO[] = "rio_de_janeiro";
inline constexpr char LOCATION_SHANGHAI[] = "shanghai";
inline constexpr char LOCATION_SYDNEY[] = "sydney";
inline constexpr char LOCATION_TOKYO[] = "tokyo";

// Staff.
inline constexpr char STAFF_CASHIER[] = "cashier";
inline constexpr char STAFF_ASSISTANT[] = "assistant";
inline constexpr char STAFF_ENTERTAINER[] = "entertainer";

// Upgrades.
inline constexpr char UPGRADE_FAST_ICECREAM_MAKER[] = "fast_icecream_maker";
inline constexpr char UPGRADE_CASH_MATIC[] = "cash_matic";
inline constexpr char UPGRADE_SUPER_FRIDGE[] = "super_fridge";
inline constexpr char UPGRADE_ICECREAM_VAN[] = "icecream_van";
inline constexpr char UPGRADE_SWEETS_DISPENSER[] = "sweets_dispenser";
inline constexpr char UPGRADE_SUPER_STEREO[] = "super_stereo";
inline constexpr char UPGRADE_ICECREAM_DISPENSER[] = "icecream_dispenser";
inline constexpr char UPGRADE_SUN_COVER[] = "sun_cover";

// Promotions.
inline constexpr char ADVERTISING_FACEBOOK[] = "facebook";
inline constexpr char ADVERTISING_TWITTER[] = "twitter";
inline constexpr char ADVERTISING_POSTERS[] = "posters";
inline constexpr char ADVERTISING_LOCAL_NEWSPAPER[] = "local_newspaper";
inline constexpr char ADVERTISING_LOCAL_TV[] = "local_tv";
inline constexpr char ADVERTISING_NATIONAL_NEWSPAPER[] = "national_newspaper";
inline constexpr char ADVERTISING_NATIONAL_TV[] = "national_tv";

// Weather.
inline constexpr char WEATHER_SUN[] = "sun";
inline constexpr char WEATHER_CLOUD[] = "cloud";
inline constexpr char WEATHER_RAIN[] = "rain";
inline constexpr char WEATHER_SNOW[] = "snow";

// Stock.
inline constexpr char MILK[] = "milk";
inline constexpr char EGGS[] = "eggs";
inline constexpr char FLAVOUR[] = "flavour";
inline constexpr char CONE[] = "cones";
/// The step in which stock is bought.
inline constexpr int STOCK_INCREMENT = 5;
/// The fewest steps of the stock panel that buy at least this many units.
inline constexpr int stockStepsFor(int units) {
    return (units + STOCK_INCREMENT - 1) / STOCK_INCREMENT;
}

// The nav bars' buttons.
inline constexpr char LBL_NEWS[] = "NEWS";
inline constexpr char LBL_STORE[] = "STORE";
inline constexpr char LBL_PRODUCT[] = "PRODUCT";
inline constexpr char LBL_PLACE[] = "PLACE";
inline constexpr char LBL_UPGRADES[] = "UPGRADES";
inline constexpr char LBL_REPORTS[] = "REPORTS";
inline constexpr char LBL_OPTIONS[] = "OPTIONS";
inline constexpr char LBL_SCORES[] = "SCORES";
inline constexpr char LBL_STAFF[] = "STAFF";
inline constexpr char LBL_PROMOTION[] = "PROMOTION";
inline constexpr char LBL_START[] = "START";

// Keys of the settings text: values.
inline constexpr char STARTING_BALANCE[] = "starting_balance";
inline constexpr char STARTING_CONE_PRICE[] = "starting_cone_price";
inline constexpr char STARTING_RECIPE_FLAVOUR[] = "starting_recipe_flavour";
inline constexpr char STARTING_RECIPE_EGGS[] = "starting_recipe_eggs";
inline constexpr char STARTING_RECIPE_MILK[] = "starting_recipe_milk";
inline constexpr char STARTING_CONES_PER_TUB[] = "starting_cones_per_tub";
inline constexpr char MAX_PRICE[] = "max_price";
inline constexpr char MAX_TUBS[] = "max_cones_per_tub";
inline constexpr char TOTAL_DAYS[] = "total_days";
inline constexpr char TIME_TO_PAY_CUSTOMER[] = "time_to_pay_customer";
inline constexpr char TIME_TO_SERVE_CUSTOMER[] = "time_to_serve_customer";
inline constexpr char TIME_TO_MAKE_ICECREAMS[] = "time_to_make_icecreams";
inline constexpr char DAY_DURATION[] = "day_duration";
inline constexpr char POPULARITY_BOOST_HAPPY[] = "popularity_boost_happy";
inline constexpr char POPULARITY_BOOST_SAD[] = "popularity_boost_sad";

// Keys of the settings text: sections.
inline constexpr char LOCATION[] = "location";
inline constexpr char UPGRADES[] = "upgrades";
inline constexpr char STAFF[] = "staff";
inline constexpr char WEATHER[] = "weather";
inline constexpr char NEWS[] = "news";
inline constexpr char EVENT[] = "event";
inline constexpr char STOCK[] = "stock";
inline constexpr char ADVERTISING[] = "advertising";
inline constexpr char PLAYER_OVERCHARGING[] = "player_overcharging";

// Bitmap fonts. The number is the size at which each is drawn.
inline constexpr char FONT_PROXIMANOVACONB_10[] = "proximaNovaConB_10";
inline constexpr char FONT_PROXIMANOVACONB_15[] = "proximaNovaConB_15";
inline constexpr char FONT_PROXIMANOVACONB_18[] = "proximaNovaConB_18";
inline constexpr char FONT_PROXIMANOVACONB_20[] = "proximaNovaConB_20";
inline constexpr char FONT_PROXIMANOVACONB_N_10[] = "proximaNovaConB_N_10";
inline constexpr char FONT_PROXIMANOVACONB_N_18[] = "proximaNovaConB_N_18";
inline constexpr char FONT_PROXIMANOVACONB_N_20[] = "proximaNovaConB_N_20";

// Texture atlases.
inline constexpr char ATLAS_SPLASH[] = "splash_screen";
inline constexpr char ATLAS_UI[] = "ui";
inline constexpr char ATLAS_UI_INGAME[] = "ingame_ui";
inline constexpr char ATLAS_SELLER[] = "sellerstall";
inline constexpr char ATLAS_CUSTOMERS[] = "customers";

// Text colours.
inline constexpr std::uint32_t TEXT_COLOR_BROWN = 0x382C2E;
inline constexpr std::uint32_t TEXT_COLOR_RED = 0xCF1837;
inline constexpr std::uint32_t TEXT_COLOR_WHITE = 0xFFFFFF;

// The street. Lanes count from the front, and the queue stands in lane 1.
/// Each lane's distance from the bottom of the stage, and the scale of a figure in it.
inline constexpr std::array<double, 4> LANES = {22, 40, 52, 70};
inline constexpr std::array<double, 4> SCALES = {0.94, 0.86, 0.78, 0.55};
/// The same where the far lane lies deep in the picture.
inline constexpr std::array<double, 4> LANES2 = {22, 40, 52, 123};
inline constexpr std::array<double, 4> SCALES2 = {0.94, 0.86, 0.78, 0.34};
/// From the stall's x to the head of the queue.
inline constexpr int QUEUE_OFFSET = 110;
inline constexpr int QUEUE_SPACING = 25;
inline constexpr char RIGHT[] = "right";
inline constexpr char LEFT[] = "left";
/// Pixels a second, for a figure at scale 1.
inline constexpr double CHARACTER_SPEED = 60;
/// Frames a second of the figures and the stall.
inline constexpr int ANIMATION_RATE = 12;
inline constexpr double BACKGROUND_VOLUME = 0.4;

// Saving, and build switches.
inline constexpr double SAVE_DATA_VERSION = 0.2;
inline constexpr bool SAVING_ENABLED = true;
inline constexpr bool LOADING_ENABLED = true;
inline constexpr bool FORCE_CLEAR_SAVE_DATA = false;
inline constexpr bool IGNORE_LEVEL_REQUIREMENTS = true;

/// A page or file on the sponsor's server. The deployment says where it is.
struct Remote {
    const char* key;

    /// Empty when the deployment names none.
    std::string address() const;
};

inline constexpr Remote URL_BANNER_A{"url_banner_a"};
inline constexpr Remote URL_BANNER_B{"url_banner_b"};
inline constexpr Remote URL_BANNER_CLICK_A{"url_banner_click_a"};
inline constexpr Remote URL_BANNER_CLICK_B{"url_banner_click_b"};
inline constexpr Remote URL_HOW{"url_how"};
inline constexpr Remote URL_TRAILER{"url_trailer"};
inline constexpr Remote URL_INFO{"url_info"};
inline constexpr Remote URL_TICKER{"url_ticker"};

/// Compares settings records by their order cell: negative when `a` comes first, 0 for a tie.
template <class Record>
int sortByOrder(const Record& a, const Record& b) {
    return (a.order > b.order) - (a.order < b.order);
}

/// The order of the carousels. It is the order of the rows, which their entries in the copy follow too.
template <class Record>
int sortArr(const Record& a, const Record& b) {
    return a.id - b.id;
}

} // namespace brenlow::G

#pragma once

#include "harness/TestRuntime.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Stage.h"
#include "platform/sdl/SdlGraphics.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace brenlow {

/// An empty stage of 200 by 100, and pictures and a font that need no files.
class StageTest : public testing::Test, public TestRuntime {
protected:
    StageTest() { runtime().install<GraphicsDevice>(graphics); }

    static Texture plain(int width, int height, Color color = 0xFFFFFF) {
        const auto bitmap = std::make_shared<Bitmap>(width, height);
        std::ranges::fill(bitmap->pixels, Rgba::of(color));
        return Texture::fromBitmap(bitmap, 1);
    }

    /// "test": at size 10 every glyph is 10 wide and a line 10 high; "AV" is kerned by -4.
    static void registerFont() {
        std::string text = R"(<font><info size="10"/><common lineHeight="10"/><chars>)";
        for (const char32_t code : std::u32string_view(U" ?AVab€…"))
            text += R"(<char width="8" height="8" xadvance="10" id=")" +
                    std::to_string(static_cast<int>(code)) + "\"/>";
        text += R"(</chars><kernings><kerning first="65" second="86" amount="-4"/></kernings></font>)";
        pugi::xml_document description;
        description.load_string(text.c_str());
        FontRegistry::inst().add("test",
                                 std::make_shared<BitmapFont>(plain(8, 8), description.first_child()));
    }

    void tapAt(Point point) {
        stage.beginTouch(0, point);
        stage.endTouch(0, point);
    }

    std::shared_ptr<SdlGraphics> graphics = std::make_shared<SdlGraphics>();
    Stage& stage = runtime().install(std::make_shared<Stage>(Point{200, 100}));
};

} // namespace brenlow

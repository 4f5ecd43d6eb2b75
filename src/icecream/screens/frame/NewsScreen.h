#pragma once

#include "icecream/screens/controls/PanelScreen.h"

namespace brenlow {

/// Today's story and the weather of every place. It is only for reading.
class NewsScreen : public PanelScreen {
public:
    NewsScreen() { setTouchable(false); }

    void init() override;
    void transitionIn() override;
    void transitionOut() override;

private:
    void buildStory();
    void buildWeather();

    std::shared_ptr<Image> _clipping;
    std::shared_ptr<TextField> _titleText;
    std::shared_ptr<TextField> _descText;
    std::shared_ptr<Sprite> _weatherPanel;
};

} // namespace brenlow

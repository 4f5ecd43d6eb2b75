#pragma once

#include "icecream/screens/controls/PanelFrame.h"

namespace brenlow {

/// A bare board with a title and a paragraph, and room below them for a picture and menu buttons.
class MessageBoard {
public:
    /// The centre of the lowest button.
    static constexpr double kCloseY = 220;

    MessageBoard(std::string_view title, std::string_view message, double topOffset = 0);

    const std::shared_ptr<Sprite>& panel() const { return _panel; }
    /// Centres a picture across the board, standing just above the lowest button.
    void addPicture(std::string_view name) const;
    std::shared_ptr<Button> addButton(std::string_view copyPath, double centreY) const;

private:
    ArtKit _art;
    std::shared_ptr<Sprite> _panel;
};

} // namespace brenlow

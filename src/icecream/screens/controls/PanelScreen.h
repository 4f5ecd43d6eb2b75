#pragma once

#include "icecream/screens/controls/Labels.h"
#include "icecream/screens/controls/Motions.h"
#include "icecream/screens/controls/PanelFrame.h"
#include "icecream/screens/controls/Placing.h"
#include "zq/display/screenmanager/ZqAbstractScreen.h"

namespace brenlow {

/// A screen that is one framed panel: the board, its heading, and the way that it comes and goes.
class PanelScreen : public ZqAbstractScreen {
protected:
    explicit PanelScreen(const std::string& atlasName = G::ATLAS_UI) : _art(atlasName) {}

    /// Makes `_panel`, centred across the stage with its top at `top`.
    void buildPanel(const FrameShape& shape, double top);
    /// Makes `_nameText` in a box that stands at `at`.
    void addHeading(std::string_view text, Point at, double width = 100);
    /// Makes `_nameText`, centred across the panel.
    void addCentredHeading(std::string_view text, double top);
    /// Makes `_iconImage`: the picture, with its top-left corner at `at`, on a medallion.
    void addIcon(std::string_view picture, Point at);

    /// Pops the panel in together with `motions`, then reports the entry complete.
    void playEntry(std::vector<Motion> motions);
    /// Shrinks the panel while `fading` fades and `motions` play, then calls `onLeft`. A second call is
    /// ignored.
    void playExit(const Children& fading, std::vector<Motion> motions = {});
    /// Reports the exit complete.
    virtual void onLeft() { transitionOutComplete(); }
    Motion headingIn() const;
    Motion iconIn(double delay = 0.08) const;

    ArtKit _art;
    std::shared_ptr<Sprite> _panel;
    std::shared_ptr<TextField> _nameText;
    std::shared_ptr<Sprite> _iconImage;

private:
    AnimationHandle _entry;
    bool _isLeaving = false;
};

} // namespace brenlow

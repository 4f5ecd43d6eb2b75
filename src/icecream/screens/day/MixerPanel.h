#pragma once

#include "icecream/screens/controls/ArtKit.h"
#include "platform/display/TextField.h"

namespace brenlow {

class SimulationData;

/// One place's tab on the mixer: its weather, its name and six live counters. A press flips its arrow and
/// raises `Event::TRIGGERED`.
class MixerPanel : public Sprite {
public:
    /// `id` is the record's index among today's.
    MixerPanel(const SimulationData& data, bool primary, int id);

    void refreshLayout();
    /// Whether the mixer works on this place.
    bool isSelected() const { return _isSelected; }
    void setSelected(bool selected);
    /// Turns the arrow back to "opens".
    void showDownState();

    const SimulationData& data() const { return _data; }
    bool primary() const { return _primary; }
    int id() const { return _id; }

private:
    void showArrow();

    const SimulationData& _data;
    bool _primary;
    int _id;
    bool _isSelected;
    bool _closesMixer = false;
    bool _isHovered = false;

    ArtKit _art{G::ATLAS_UI_INGAME};
    std::shared_ptr<Button> _button;
    std::shared_ptr<Image> _arrow;
    std::vector<std::shared_ptr<TextField>> _counters;
};

} // namespace brenlow
